// The lobby failing the client in the middle of a game: gone (its windows taken down, or the
// process killed), the client closes at its next watch without asking, with a failure status,
// and writes its settings; hung (its window stops answering), the client waits for one
// request's bounded time, then plays on without what it asked for.
#include <signal.h>

#include <string>
#include <vector>

#include "HallRun.h"

namespace {

using faults::HallRun;

class LobbyFaults : public HallRun {};

TEST_F(LobbyFaults, GoneMidHand) {
    const struct {
        const char* name;
        int signal;
        int lobbyStatus;  // the lobby's own exit: the game's status, or killed
    } cases[] = {
        {"its windows taken down", SIGUSR1, 1},
        {"killed", SIGKILL, 128},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteSettings("[Setting]\nPicture=0\n");
        ASSERT_TRUE(StartTable({"--computers", "3", "--seed", "5"}));
        Options o;
        o.onLine = [&](const std::string& line) {
            if (line == "mid-hand") ::kill(lobby->Pid(), c.signal);
        };
        const auto lines = Play("startup\nawait dealing 2000000\nlog mid-hand\npasses 2000000\nlog still running\nclose\n", o);
        ASSERT_TRUE(Has(lines, "mid-hand")) << testing::PrintToString(lines);
        EXPECT_FALSE(Has(lines, "still running"));
        EXPECT_FALSE(Has(lines, "box")) << testing::PrintToString(lines);
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.back(), "exit 1");
        EXPECT_EQ(lobbyStatus, c.lobbyStatus);
        const std::string settings = Settings();
        EXPECT_NE(settings.find("picture=0"), std::string::npos) << settings;
        EXPECT_NE(settings.find("bgm=1"), std::string::npos) << "every setting written at the close: " << settings;
        server.reset();
    }
}

// The lobby's windows stop answering in the middle of the game: at the emotion texts the
// client asks for at each player's record, or at the table's command text it asks for at the
// join. Each request runs out once (the link's bound), the client asks that window nothing
// more where it would ask again, and plays on. (Asking every emotion slot of every record
// froze it far longer than the table gives a client for its deal.)
TEST_F(LobbyFaults, HungMidGame) {
    const struct {
        const char* code;
        int unanswered;  // requests that ran out
    } cases[] = {
        {"30", 1},
        {"102", 2},  // the command text, then the first emotion text: both windows hang
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        ASSERT_TRUE(StartTable({"--computers", "3", "--seed", "5"}));
        Options o;
        o.lobby = {"--hang-on", c.code};
        o.lobbyHangs = true;
        const auto lines =
            Play("startup\nawait dealing 2000000\nlog dealt\nawait discard 2000000\nlog played on\nclose\n", o);
        EXPECT_TRUE(Has(lines, std::string("kova-lobby: request ") + c.code + ": not answering"))
            << testing::PrintToString(lines);
        EXPECT_EQ(Count(lines, "lobby link: no answer in time"), c.unanswered) << testing::PrintToString(lines);
        EXPECT_TRUE(Has(lines, "played on")) << testing::PrintToString(lines);
        EXPECT_FALSE(Has(lines, "await")) << testing::PrintToString(lines);
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.back(), "exit 0");
        server.reset();
    }
}

}  // namespace
