// The server over real loopback sockets, in a thread of its own: the join, a player who
// leaves in the middle of a hand, bad frames, a client that stops reading, script mode.
#include <gtest/gtest.h>

#include <sstream>
#include <thread>

#include "support/TestClient.h"
#include "table_server/ClientMirror.h"
#include "table_server/Script.h"
#include "table_server/TableServer.h"

namespace {

using tabletest::TestClient;

table::TableConfig Table(int computers, int games) {
    table::TableConfig c;
    c.values = table::DefaultFanValues();
    c.computers = computers;
    c.startAtOnce = true;
    c.games = games;
    // Nobody waits long for a silent client.
    c.timeouts.startMs = c.timeouts.sheetMs = c.timeouts.turnMs = c.timeouts.claimMs = 50;
    return c;
}

// The server runs in its own thread until its games are over (or the test stops it).
struct RunningServer {
    explicit RunningServer(const table::TableConfig& config, table::TableServer::Limits limits = {})
        : server(config, nullptr, diag, limits) {
        std::string error;
        EXPECT_TRUE(server.Listen(0, error)) << error;
        thread = std::thread([this] { server.Run(); });
    }
    ~RunningServer() { Join(); }
    void Join() {
        if (!thread.joinable()) return;
        server.Stop();
        thread.join();
    }
    int Port() { return server.Port(); }

    std::ostringstream diag;
    table::TableServer server;
    std::thread thread;
};

// Joins and asks for its own record, as a client does.
void Join(TestClient& c, const std::string& uid) {
    ASSERT_TRUE(c.Hello(uid));
    ASSERT_TRUE(c.Send("107 0 join"));
    ASSERT_TRUE(c.Send("112 " + uid + " 2 1 2"));
}

TEST(LoopbackServer, JoinAnswerComesInOrder) {
    RunningServer s(Table(3, 1));
    TestClient c;
    ASSERT_TRUE(c.Connect(s.Port()));
    Join(c, "u1");
    std::vector<std::string> codes;
    for (int i = 0; i < 6; ++i) codes.push_back(c.Next().value_or("").substr(0, 3));
    EXPECT_EQ(codes, (std::vector<std::string>{"162", "149", "163", "157", "173", "164"}));
    TestClient again;
    ASSERT_TRUE(again.Connect(s.Port()));
    ASSERT_TRUE(again.Send("HELLO JoinSession u1 twice"));
    EXPECT_EQ(again.Next(), std::optional<std::string>("REFUSE 100")) << "the uid is at the table";
}

TEST(LoopbackServer, PlayerLeavingMidHandIsReplacedAndTheGameEnds) {
    RunningServer s(Table(3, 1));
    TestClient player, watcher;
    ASSERT_TRUE(player.Connect(s.Port()));
    Join(player, "p");
    ASSERT_TRUE(player.Until("183"));  // the hand is under way
    ASSERT_TRUE(watcher.Connect(s.Port()));
    Join(watcher, "w");
    EXPECT_EQ(watcher.Next(), std::optional<std::string>("162 1"));
    player.Close();
    EXPECT_EQ(watcher.Until("159"), std::optional<std::string>("159 p 1"));
    EXPECT_TRUE(watcher.Until("155")) << "the game is played to its end";
    EXPECT_TRUE(watcher.Until("209"));
    watcher.Send("144 209");
    s.thread.join();
    EXPECT_EQ(s.server.Engine().GamesPlayed(), 1);
}

// Four clients keep their own state of the hand from what arrives on the wire; whenever the
// server reveals a client's hand at the end of a hand, it is the hand that client holds.
TEST(LoopbackServer, EveryClientsHandIsTheOneTheServerReveals) {
    table::TableConfig config = Table(0, 1);
    config.timeouts.turnMs = config.timeouts.claimMs = 5000;  // the seats play automatically
    RunningServer s(config);
    struct Result {
        int hands = 0, mismatches = 0;
        std::string first;
    } results[4];
    std::vector<std::thread> clients;
    for (int i = 0; i < 4; ++i)
        clients.emplace_back([&, i] {
            TestClient c;
            const std::string uid = "c" + std::to_string(i);
            table::ClientMirror mirror(uid);
            if (!c.Connect(s.Port())) return;
            Join(c, uid);
            while (auto m = c.Next()) {
                if (m->rfind("192 " + std::to_string(mirror.Rule().GetMySeat()) + " ", 0) == 0) {
                    std::vector<TileCode> revealed;
                    std::istringstream in(m->substr(4));
                    int seat = 0, n = 0;
                    in >> seat >> n;
                    for (int t; in >> t;) revealed.push_back(t);
                    std::vector<TileCode> held = mirror.Rule().GetHand(seat);
                    // A winner on another seat's tile is shown holding it.
                    if (revealed.size() == held.size() + 1) InsertTileSorted(held, mirror.ClaimTile());
                    ++results[i].hands;
                    if (revealed != held && results[i].mismatches++ == 0) results[i].first = *m;
                }
                mirror.Apply(*m);
                if (m->rfind("153 ", 0) == 0) c.Send("136");
                if (m->rfind("180 ", 0) == 0) c.Send("120");
                if (m->rfind("199 ", 0) == 0) c.Send("134");
                if (*m == "209") c.Send("144 209");
            }
        });
    for (std::thread& t : clients) t.join();
    s.thread.join();
    EXPECT_EQ(s.server.Engine().GamesPlayed(), 1);
    for (const Result& r : results) {
        EXPECT_GE(r.hands, 16);
        EXPECT_EQ(r.mismatches, 0) << r.first;
    }
}

TEST(LoopbackServer, BadFramesAreRefusedAndTheClientGoesOn) {
    RunningServer s(Table(3, 1));
    TestClient c;
    ASSERT_TRUE(c.Connect(s.Port()));
    ASSERT_TRUE(c.Hello("u1"));
    const std::string big(5000, 'x');
    std::string frame = wire::FrameText(big);
    ASSERT_TRUE(c.SendRaw(frame));
    ASSERT_TRUE(c.SendRaw(std::string("\x03\x00\x00\x00" "abc", 7)));  // no closing NUL
    ASSERT_TRUE(c.Send("107 0 join"));
    EXPECT_EQ(c.Next(), std::optional<std::string>("162 0"));
    s.Join();
    EXPECT_NE(s.diag.str().find("over the limit"), std::string::npos) << s.diag.str();
    EXPECT_NE(s.diag.str().find("without its closing NUL"), std::string::npos);
}

TEST(LoopbackServer, ClientThatStopsReadingIsDroppedAndReplaced) {
    table::TableConfig config = Table(3, 1);
    config.timeouts.startMs = config.timeouts.sheetMs = config.timeouts.turnMs = config.timeouts.claimMs = 0;
    table::TableServer::Limits limits;
    limits.queueBytes = 4096;
    limits.socketBuffer = 4096;
    RunningServer s(config, limits);
    TestClient silent;
    ASSERT_TRUE(silent.Connect(s.Port(), 2048));
    Join(silent, "quiet");
    // It never reads: its seat is played by the time limits, then by the computer once its
    // queue is full, and the game ends.
    s.thread.join();
    EXPECT_EQ(s.server.Engine().GamesPlayed(), 1);
    EXPECT_NE(s.diag.str().find("dropped #1/quiet: it stopped reading"), std::string::npos) << s.diag.str();
}

TEST(LoopbackScript, PlaysItsLinesAndNamesTheLineThatFails) {
    struct Case {
        const char* script;
        int status;
        const char* report;
    } cases[] = {
        {"timeout 5000\nsend 162 0\nexpect 107 0 *\nignore 141\nsend 173 1 2\nexpect 112 u1 32 *\nsleep 5\n", 0, ""},
        {"send 162 0\n# the client answers 107\nexpect 108\n", 1, ":3: expected '108', got '107 0 join'"},
        // The client leaves with its keep-alive unread: the closing sleep ends with it.
        {"send 162 0\nexpect 107 0 *\nsleep 3600000\n", 0, ""},
        // Raw bytes go out as they stand: one frame ("162 0" and its NUL) over two lines.
        {"sendraw 060000003136\nsendraw 32203000\nexpect 107 0 *\n", 0, ""},
    };
    for (const Case& c : cases) {
        std::vector<table::ScriptLine> script;
        std::string error;
        ASSERT_TRUE(table::ParseScript(c.script, script, error)) << error;
        table::Listener listener;
        ASSERT_TRUE(listener.Open(0, error)) << error;
        std::ostringstream report;
        int status = -1;
        std::thread runner([&] { status = table::RunScript(script, "t.script", listener, nullptr, report); });
        TestClient client;
        ASSERT_TRUE(client.Connect(listener.Port()));
        ASSERT_TRUE(client.Hello("u1"));
        EXPECT_EQ(client.Next(), std::optional<std::string>("162 0"));
        client.Send("107 0 join");
        client.Send("141");
        if (std::string(c.script).find("173") != std::string::npos) {
            EXPECT_EQ(client.Next(), std::optional<std::string>("173 1 2"));
            client.Send("112 u1 32 1 2");
        }
        if (std::string(c.script).find("3600000") != std::string::npos) client.Close();
        runner.join();
        EXPECT_EQ(status, c.status) << report.str();
        EXPECT_NE(report.str().find(c.report), std::string::npos) << report.str();
    }
}

TEST(LoopbackScript, RawBytesMustBeHex) {
    std::vector<table::ScriptLine> script;
    std::string error;
    for (const char* bad : {"sendraw\n", "sendraw 0\n", "sendraw 0g\n"}) {
        EXPECT_FALSE(table::ParseScript(bad, script, error)) << bad;
        EXPECT_NE(error.find("sendraw needs bytes in hex"), std::string::npos) << error;
    }
}

}  // namespace
