/*
 * Checks requests between windows of two processes, with a peer program started as the second
 * process and sockets in a temporary directory. The fixture owns the link and a requester window,
 * whose handler records each answer and whether it came while a request was still running. The
 * tests find the peer's window, send it data and look at the result, which is empty when the
 * request fails. They also cover peers that are killed, stay silent or exit, and raw bytes written
 * straight to the peer's socket. A peer must have printed "ready" before its window is looked for.
 */
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "LobbyPeer.h"
#include "platform/LobbyFrame.h"
#include "platform/LobbyLink.h"
#include "platform/MessageLoop.h"

using namespace platform;

namespace {

class LobbyLinkTest : public ::testing::Test {
protected:
    // The link is built from the directory's path, so dir has to be declared before link. Members
    // are destroyed in reverse order, which ends the link before its directory is removed.
    LobbyLinkTest() : link(dir.Path()), requester("KovaTest", "Requester") {
        requester.ReplaceHandler([this](Window&, UINT m, WPARAM w, LPARAM l) -> LRESULT {
            if (m == WM_COPYDATA) {
                auto* cds = reinterpret_cast<const COPYDATASTRUCT*>(l);
                // The text is read up to its zero byte, so the data must carry one. The inRequest
                // flag is stored now because it drops as soon as the call returns.
                answers.push_back(Answer{static_cast<WindowId>(w), cds->dwData,
                                         std::string(static_cast<const char*>(cds->lpData)), inRequest});
                log.push_back("answer");
            } else if (m == WM_USER) {
                log.push_back("posted");
            }
            return 0;
        });
    }

    // Waits until the peer reports itself ready, then returns its window, or 0 if none is found.
    // It uses EXPECT since ASSERT can't be used in a function that returns a value; callers check
    // for 0 themselves.
    WindowId StartPeer(LobbyPeer& peer) {
        EXPECT_EQ(peer.ReadLine(), "ready");
        return link.FindWindow("TQORZone", "QORZone");
    }

    std::optional<LRESULT> Request(WindowId target, ULONG_PTR code, const std::string& data) {
        inRequest = true;
        // The extra byte sends the closing zero along, so an empty string still travels as one
        // byte.
        auto result = link.SendCopyData(target, requester, code, data.c_str(), static_cast<DWORD>(data.size() + 1));
        inRequest = false;
        return result;
    }

    struct Answer {
        WindowId from;
        ULONG_PTR code;
        std::string data;
        bool duringRequest;
    };
    TempSocketDir dir;
    LobbyLink link;
    Window requester;
    std::vector<Answer> answers;
    std::vector<std::string> log;
    bool inRequest = false;
};

TEST_F(LobbyLinkTest, AnswerArrivesDuringTheRequestAndPostedMessagesWait) {
    LobbyPeer peer(dir.Path(), "answer");
    WindowId lobby = StartPeer(peer);
    ASSERT_NE(lobby, 0u);
    // Queued before the request, yet it must not be handled while the request waits: it shows up
    // in the log only after the pump below.
    requester.Post(WM_USER);
    auto result = Request(lobby, 12, "hello");
    ASSERT_TRUE(result.has_value());
    // The answering peer returns 100 plus the code: 12 gives 112, and 27 gives 127 below.
    EXPECT_EQ(*result, 112);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].code, 12u);
    EXPECT_EQ(answers[0].data, "answer:12:hello");
    EXPECT_TRUE(answers[0].duringRequest);
    EXPECT_EQ(answers[0].from, lobby);  // the receiver answered the window that asked
    EXPECT_EQ(log, std::vector<std::string>{"answer"});
    MessageLoop().PumpReady();
    EXPECT_EQ(log, (std::vector<std::string>{"answer", "posted"}));
    // A second request finds the same window again.
    EXPECT_EQ(link.FindWindow("TQORZone", "QORZone"), lobby);
    EXPECT_EQ(Request(lobby, 27, ""), 127);
}

TEST_F(LobbyLinkTest, MissingWindowIsNotFoundAndGetsNothing) {
    EXPECT_EQ(link.FindWindow("TQORZone", "QORZone"), 0u);
    LobbyPeer peer(dir.Path(), "answer");
    ASSERT_EQ(peer.ReadLine(), "ready");
    EXPECT_EQ(link.FindWindow("TQORZone", "Other title"), 0u);
    EXPECT_EQ(link.FindWindow("Other class", "QORZone"), 0u);
    // A null class matches on the title alone.
    EXPECT_NE(link.FindWindow(nullptr, "QORZone"), 0u);
    EXPECT_FALSE(Request(0x7777777, 12, "").has_value());
}

TEST_F(LobbyLinkTest, WindowOfAnEndedProcessIsGone) {
    LobbyPeer peer(dir.Path(), "answer");
    WindowId lobby = StartPeer(peer);
    ASSERT_NE(lobby, 0u);
    EXPECT_TRUE(link.IsWindow(lobby));
    peer.Kill();  // leaves its socket file behind, as a crash does
    EXPECT_FALSE(link.IsWindow(lobby));
    // The socket file left in the directory is not enough to make a window: no living process
    // answers there.
    EXPECT_EQ(link.FindWindow("TQORZone", "QORZone"), 0u);
    EXPECT_FALSE(Request(lobby, 12, "").has_value());
}

TEST_F(LobbyLinkTest, ReceiverThatNeverAnswersFailsAfterTheTimeout) {
    LobbyPeer peer(dir.Path(), "silent");
    WindowId lobby = StartPeer(peer);
    ASSERT_NE(lobby, 0u);
    link.SetTimeout(300);
    auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(Request(lobby, 12, "").has_value());
    // The bound is far above the timeout set, so a slow machine passes while a request that
    // ignores the timeout fails.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    EXPECT_TRUE(answers.empty());
}

TEST_F(LobbyLinkTest, ReceiverThatExitsWhileAskedFails) {
    LobbyPeer peer(dir.Path(), "exit");
    WindowId lobby = StartPeer(peer);
    ASSERT_NE(lobby, 0u);
    EXPECT_FALSE(Request(lobby, 12, "").has_value());
    // Confirms that the peer really ended, rather than just leaving the request unanswered.
    EXPECT_TRUE(peer.WaitExit());
}

// Raw bytes to the peer's socket: the reply, or empty when the peer dropped the connection.
std::string RawExchange(const std::string& path, const std::string& bytes) {
    int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    // Copies at most one byte less than the field into a zeroed address, so the path keeps its
    // closing zero.
    std::strncpy(addr.sun_path, path.c_str(), sizeof addr.sun_path - 1);
    if (connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
        close(fd);
        // Not empty, so a failed connect can't pass for a frame the peer dropped.
        return "no connection";
    }
    // Without MSG_NOSIGNAL, a peer that has already closed the connection would end the test
    // program with SIGPIPE.
    send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    // Closes only the sending half: the peer sees the end of the input and need not wait for the
    // rest of a truncated frame, while the reply can still be read.
    shutdown(fd, SHUT_WR);
    std::string reply;
    char chunk[256];
    ssize_t n;
    while ((n = recv(fd, chunk, sizeof chunk, 0)) > 0) reply.append(chunk, static_cast<size_t>(n));
    close(fd);
    return reply;
}

TEST_F(LobbyLinkTest, BadFramesAreDroppedAndTheReceiverGoesOn) {
    LobbyPeer peer(dir.Path(), "answer");
    WindowId lobby = StartPeer(peer);
    ASSERT_NE(lobby, 0u);
    std::string name;
    // The peer's socket file starts with "w", its process number and a dash. For process 41 that
    // is "w41-", and the dash keeps "w412-" from matching. Here rfind from position 0 tests only
    // the start of the name.
    for (const auto& e : std::filesystem::directory_iterator(dir.Path()))
        if (e.path().filename().string().rfind("w" + std::to_string(peer.Pid()) + "-", 0) == 0) name = e.path().string();
    ASSERT_FALSE(name.empty());

    lobby::Frame spoofed(lobby::FrameType::CopyData);
    spoofed.sender = "w1-1";  // claims a window of another process
    std::string oversized = lobby::EncodeFrame(lobby::Frame(lobby::FrameType::Query));
    // Bytes 4 to 7 hold the length, so this frame announces 0x7F7F7F7F bytes, about two billion.
    // The truncated case below announces 16 there and brings 5; its explicit size of 8 keeps the
    // zero bytes in the string.
    oversized[4] = oversized[5] = oversized[6] = oversized[7] = '\x7F';
    const std::string cases[] = {
        "garbage that is no frame",
        std::string("KW\x01\x03\x10\x00\x00\x00", 8) + "short",  // truncated
        oversized,
        lobby::EncodeFrame(spoofed),
    };
    for (const std::string& bytes : cases) EXPECT_EQ(RawExchange(name, bytes), "") << bytes;
    // One peer received all the bad frames in turn, and the same process still answers a proper
    // request with 100 + 22.
    EXPECT_EQ(Request(lobby, 22, "still there"), 122);
}

}  // namespace

namespace {

// A program that ends while its runtime's lobby link is still reading a request ends cleanly:
// the link's teardown answered requests through a queue that needs the live runtime, which
// was already gone (it aborted, now and then, at the close of kova or its lobby).
TEST(LobbyLinkEnd, TheRuntimeEndsWhileARequestIsBeingRead) {
    TempSocketDir dir;
    LobbyPeer peer(dir.Path(), "end");
    ASSERT_EQ(peer.ReadLine(), "ready");
    std::string name;
    for (const auto& e : std::filesystem::directory_iterator(dir.Path()))
        if (e.path().filename().string().rfind("w" + std::to_string(peer.Pid()) + "-", 0) == 0) name = e.path().string();
    ASSERT_FALSE(name.empty());
    int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    std::strncpy(addr.sun_path, name.c_str(), sizeof addr.sun_path - 1);
    ASSERT_EQ(connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    ASSERT_EQ(send(fd, "KW", 2, MSG_NOSIGNAL), 2);  // the start of a frame: the rest never comes
    // Connections are taken in order: once a later one is answered, the first is being read.
    EXPECT_NE(RawExchange(name, lobby::EncodeFrame(lobby::Frame(lobby::FrameType::Query))), "");
    // The half-sent connection stays open until the peer has ended; closing it sooner would finish
    // the very read that must still be pending. An exit code of 0 rules out an abort.
    EXPECT_EQ(peer.Finish(10000), 0);
    close(fd);
}

}  // namespace
