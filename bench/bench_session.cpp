// The table session's hot paths: a server message from its bytes to the handler (copy,
// tokenise, check, gate, route), and a request's round trip through the session library
// stand-in and a loopback table server that answers each request with one message.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

#include "frame/CMainFrame.h"
#include "platform/MessageLoop.h"
#include "platform/MessageQueue.h"
#include "platform/TcpSocket.h"
#include "session/QORApi.h"
#include "session/SessionLog.h"
#include "support/ChildProcess.h"
#include "wire/WireFrame.h"

namespace {

void BM_ServerMessageToHandler(benchmark::State& state) {
    SetSessionLogSink([](const std::string&) {});
    CMainFrame frame;
    frame.SetAutoDelete(false);
    frame.m_SessionRoutes = SessionRoutes();
    long handled = 0;
    frame.m_SessionRoutes.DropTile = [&](CMainFrame&, int) { ++handled; };
    frame.m_SessionRoutes.CurrentSeat = [&](CMainFrame&, int, int) { ++handled; };
    frame.m_SessionRoutes.MenQian = [&](CMainFrame&, int, int, const int*) { ++handled; };
    frame.m_SessionRoutes.Bonus = [&](CMainFrame&, int, const int*, int) { ++handled; };
    frame.m_fPlayerTypeKnown.Set();
    std::string bonus = "198 12";
    for (int i = 0; i < 72; ++i) bonus += " 0";
    bonus += " 1";
    const std::string messages[] = {"183 132", "181 2 183", "193 1 2 1 8 9 10 3 68 69 70 71", bonus};
    size_t i = 0;
    for (auto _ : state) {
        const std::string& m = messages[i++ % 4];
        frame.SessionEvent(m.c_str(), static_cast<int>(m.size() + 1));
    }
    benchmark::DoNotOptimize(handled);
    state.SetItemsProcessed(state.iterations());
    SetSessionLogSink(nullptr);
}
BENCHMARK(BM_ServerMessageToHandler);

// The binding as the frame uses it, counting the data events (chat lines apart).
class CountingCore final : public CQORCore {
public:
    void OnSessionCreated() override {}
    void OnSessionJoined() override { joined = true; }
    void OnDisconnect() override {}
    void OnSessionFail() override {}
    void OnSessionData() override {
        ++data;
        if (std::strncmp(GetData(), "172 ", 4) == 0) ++chats;
    }
    bool joined = false;
    long data = 0;
    long chats = 0;
};

// Joins the table at `port` through the stand-in, then times a chat request until a data event
// (a chat line when `chat`) has come back for it.
void RoundTrips(benchmark::State& state, const std::string& port, const char* join, bool chat) {
    setenv("KOVA_QOR_PORT", port.c_str(), 1);
    setenv("KOVA_QOR_UID", "bench", 1);
    setenv("KOVA_QOR_HOST", "127.0.0.1", 1);
    SetQORApiLibraryName(STANDIN_DIR "/QORAPI.DLL");
    platform::MessageQueue& queue = platform::MessageQueue::ForThisThread();
    platform::Window frame(queue, "KovaBench", "frame");
    {
        CountingCore core;
        core.Start(frame, "kova0001", "TQORZone", "QORZone");
        core.EnterSession(101, 15);
        platform::MessageLoop loop(queue);
        while (!core.joined) loop.PumpMessage();
        if (join) core.SendToServer(join, static_cast<int>(std::strlen(join) + 1));
        long& answers = chat ? core.chats : core.data;
        for (auto _ : state) {
            const long before = answers;
            core.SendToServer("118 ping", 9);
            while (answers == before) loop.PumpMessage();
        }
        state.SetItemsProcessed(state.iterations());
    }
    SetQORApiLibraryName(nullptr);
}

void BM_LoopbackRoundTrip(benchmark::State& state) {
    platform::TcpSocket listener;
    listener.Listen("127.0.0.1", 0, 1);

    // The table server: answers the greeting, then every request with one chat message.
    std::atomic<bool> stop{false};
    std::thread server([&] {
        platform::TcpSocket client;
        if (!listener.Accept(client, 10000)) return;
        wire::FrameDecoder decoder(8192);
        std::string payload, out;
        char chunk[4096];
        bool greeted = false;
        while (!stop) {
            const long n = client.Receive(chunk, sizeof chunk, 50);
            if (n == platform::TcpSocket::kTimeout) continue;
            if (n <= 0) break;
            decoder.Feed(chunk, static_cast<size_t>(n));
            out.clear();
            while (decoder.Next(payload) == wire::FrameDecoder::Result::Frame) {
                out += wire::FrameText(greeted ? "172 bench pong" : "WELCOME");
                greeted = true;
            }
            if (!out.empty()) client.SendAll(out.data(), out.size(), 5000);
        }
    });

    RoundTrips(state, std::to_string(listener.LocalPort()), nullptr, false);
    stop = true;
    server.join();
}
BENCHMARK(BM_LoopbackRoundTrip)->UseRealTime();

#ifdef TABLE_SERVER
// The same through the table server stand-in: a chat line, relayed back by the table.
void BM_TableServerChatRoundTrip(benchmark::State& state) {
    testsupport::ChildProcess server({TABLE_SERVER, "--port", "0", "--computers", "0"});
    const std::string port = server.ReadLine(10000);
    if (port.empty()) {
        state.SkipWithError("the table server did not start");
        return;
    }
    RoundTrips(state, port, "107 0 bench", true);
}
BENCHMARK(BM_TableServerChatRoundTrip)->UseRealTime();
#endif

}  // namespace
