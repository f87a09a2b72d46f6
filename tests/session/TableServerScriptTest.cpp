// The whole road of the session: the main frame binds the session library stand-in, joins the
// table server stand-in (script mode, which checks every request the client sends), and the
// server's messages reach the scene's and the panels' entry points.
#include <chrono>
#include <thread>

#include "SessionFrameFixture.h"
#include "support/ChildProcess.h"

#ifdef TABLE_SERVER

namespace {

class TableServerScriptTest : public SessionFrameTest {
protected:
    TableServerScriptTest() {
        SetQORApiLibraryName(STANDIN_DIR "/QORAPI.DLL");
        frame->m_SessionRoutes = SessionRoutes();  // no art here: the handlers are recorded
        Record(frame->m_SessionRoutes.DropTile, "DropTile");
        Record(frame->m_SessionRoutes.CurrentSeat, "CurrentSeat");
        Record(frame->m_SessionRoutes.ServerInfo, "ServerInfo");
        Record(frame->m_SessionRoutes.StartGame, "StartGame");
        Record(frame->m_SessionRoutes.EndGame, "EndGame");
    }
    // Handles what the library posts until `done`, or gives up after a bound no working run
    // comes near.
    template <class Done>
    bool PumpUntil(Done done) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done() && std::chrono::steady_clock::now() < end) {
            if (h.PumpReady() == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }
};

TEST_F(TableServerScriptTest, JoinsAndAnswersAsTheScriptExpects) {
    testsupport::WriteFile(hall / "script.txt",
                           "timeout 10000\n"
                           "expect 107 0 join me\n"
                           "send 162 0\n"
                           "send 149 0 1 6 1 100 15 20 1 0 Table Zone 0\n"
                           "send 163 tester\n"
                           "send 153\n"
                           "expect 140 0\n"
                           "send 174 0 0 0 0 0 1\n"
                           "send 180 4 8 12 16 20 24 28 32 36 68 72 76 80\n"
                           "expect 212\n"
                           "send 181 2\n"
                           "send 183 132\n"
                           "send 169 you are out\n"
                           "expect 144 169\n"
                           "send 209 1 bye\n"
                           "expect 144 209\n"
                           // Comes only when every expect above passed.
                           "send 155\n");
    testsupport::ChildProcess server({TABLE_SERVER, "--port", "0", "--script", hall / "script.txt"});
    const std::string port = server.ReadLine(10000);
    ASSERT_FALSE(port.empty());
    testsupport::SetEnv portVar("KOVA_QOR_PORT", port), uid("KOVA_QOR_UID", "tester"),
        host("KOVA_QOR_HOST", "127.0.0.1"), kind("KOVA_QOR_KIND", "JoinSession");
    RuleWindow("match");
    std::snprintf(frame->m_szJoinText, sizeof frame->m_szJoinText, "%s", "join me");
    ASSERT_EQ(frame->InitQORApi(), 0);
    EXPECT_TRUE(PumpUntil([&] { return !calls.empty() && calls.back() == "EndGame"; }));
    server.WaitExit();
    EXPECT_EQ(calls,
              (std::vector<std::string>{"ServerInfo", "StartGame", "CurrentSeat 2 181", "DropTile 132", "EndGame"}));
    EXPECT_STREQ(frame->m_szChief, "tester");
    EXPECT_TRUE(frame->m_fRemoved.IsSet());
    EXPECT_EQ(frame->m_bShowDisconnect, 0);
}

}  // namespace

#endif
