// Messages per second a client absorbs when its table floods it: this program is the table
// (loopback, the wire framing of hall/wire); the real kova, started by the lobby stand-in,
// joins it through the session library stand-in. After the join answer the table sends a
// run of chat lines as fast as the socket takes them, then SC_EXIT, which the client answers
// at once (its acknowledgement "144 209"): every message before it has been handled by then.
#include <benchmark/benchmark.h>

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <vector>

#include "FiguresRun.h"
#include "support/Files.h"
#include "support/TempDir.h"
#include "wire/WireFrame.h"

namespace {

using Clock = std::chrono::steady_clock;

// One loopback connection of the table's side.
class Peer {
public:
    Peer() : listener_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        sockaddr_in at{};
        at.sin_family = AF_INET;
        at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof at;
        if (::bind(listener_, reinterpret_cast<sockaddr*>(&at), size) != 0 || ::listen(listener_, 1) != 0 ||
            ::getsockname(listener_, reinterpret_cast<sockaddr*>(&at), &size) != 0)
            return;
        port_ = ntohs(at.sin_port);
    }
    ~Peer() {
        if (conn_ >= 0) ::close(conn_);
        ::close(listener_);
    }
    int Port() const { return port_; }
    bool Accept(int timeoutMs) {
        pollfd p{listener_, POLLIN, 0};
        if (::poll(&p, 1, timeoutMs) <= 0) return false;
        conn_ = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        return conn_ >= 0;
    }
    // The next frame's text that starts with `prefix` (others are passed over).
    bool Expect(const std::string& prefix, int timeoutMs) {
        const auto end = Clock::now() + std::chrono::milliseconds(timeoutMs);
        for (std::string text;;) {
            while (decoder_.Next(text) == wire::FrameDecoder::Result::Frame)
                if (text.compare(0, prefix.size(), prefix) == 0) return true;
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count();
            pollfd p{conn_, POLLIN, 0};
            if (left <= 0 || ::poll(&p, 1, int(left)) <= 0) return false;
            char buffer[4096];
            const ssize_t n = ::recv(conn_, buffer, sizeof buffer, 0);
            if (n <= 0) return false;
            decoder_.Feed(buffer, size_t(n));
        }
    }
    bool Send(const std::string& bytes) {
        for (size_t sent = 0; sent < bytes.size();) {
            const ssize_t n = ::send(conn_, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) return false;
            sent += size_t(n);
        }
        return true;
    }

private:
    int listener_;
    int conn_ = -1;
    int port_ = 0;
    wire::FrameDecoder decoder_{4096};
};

std::string Frames(const std::vector<std::string>& texts) {
    std::string bytes;
    for (const auto& t : texts) bytes += wire::FrameText(t);
    return bytes;
}

// What the table server stand-in answers a joiner of a table with three computer players.
const std::vector<std::string> kJoinAnswer = {
    "162 0", "149 0 1 6 1 100 15 0 1 0 Kova - 1 1", "163 bench", "157 1 0 3 bench bench cpu-1 c1 cpu-2 c2 cpu-3 c3",
    "173 0 0 0 1 1 3 24 16 0 16 8 8 4 0 5 0 16 8 4 4 2 2 1 1 1 8 8 2 1 1 1 0 0 0 0 0 0 0 0 0 0 1 2 0 0 0 0 0 0 0 0 "
    "16 8 4 0 0 0 2 0 2 2 2 2 1 1 1 1 1 1 1 1 8 1 2 0 0 0 0 0"};

void BM_FloodedClientAbsorbs(benchmark::State& state) {
    const int count = int(state.range(0));
    if (!figures::DefaultSetBuilt()) return state.SkipWithError("the default resource set is not built");
    for (auto _ : state) {
        testsupport::TempDir run("bench-flood");
        testsupport::WriteFile(run / "script.txt", "startup\n");
        Peer table;
        if (table.Port() == 0) return state.SkipWithError("no loopback port");
        figures::Client client(run / "c", std::to_string(table.Port()),
                               {"bench", false, {"--headless", "--real-time", "--transcript", "-", "--script", run / "script.txt"}});
        if (!table.Accept(20000) || !table.Expect("HELLO", 10000) || !table.Send(Frames({"WELCOME"})) ||
            !table.Expect("107", 10000) || !table.Send(Frames(kJoinAnswer)))
            return state.SkipWithError("the client did not join");
        if (!client.WaitFor("started", 30000)) return state.SkipWithError("kova did not finish its start-up");
        std::vector<std::string> flood;
        for (int i = 0; i < count; ++i) flood.push_back("172 bench flood line " + std::to_string(i));
        flood.push_back("209");
        const std::string bytes = Frames(flood);
        const auto start = Clock::now();
        if (!table.Send(bytes) || !table.Expect("144 209", 120000)) return state.SkipWithError("no answer to SC_EXIT");
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        state.SetIterationTime(seconds);
        state.counters["messages_per_s"] = double(count + 1) / seconds;
        state.counters["bytes"] = double(bytes.size());
    }
    state.SetLabel("chat lines, headless kova on the real clock");
}
BENCHMARK(BM_FloodedClientAbsorbs)->Arg(1000)->Arg(20000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
