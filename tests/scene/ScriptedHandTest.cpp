// One hand end to end: the real `kova --headless` (driven clock, keys from its script) started
// by the lobby stand-in, against the table server in script mode, which checks every request
// the client sends, in order and exactly. The hand: the seat draw, the dice, the deal and the
// sort, the dealer's discard, the own draw and discard (Space), two more discards, and the
// own win on the dealer's 4m (key 6), which carries the client's own fan counts. Pictures
// taken on the way show the river as it stands.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RealTable.h"
#include "scene/PosTable.h"
#include "widgets/GLResource.h"

#ifdef KOVA_TABLE_SERVER_PROGRAM

namespace {

// What the server plays: every expect is a request the client must send next.
const char* kServerScript = R"(timeout 10000
ignore 141
ignore 114 *
ignore 112 *
ignore 144 *
expect 107 0 *
send 162 0
send 149 0 1 30 1 100 15 20 1 0 kova - 1 1
send 163 player
send 157 1 0 3 player player cpu-1 C1 cpu-2 C2 cpu-3 C3
send 153 1 30
expect 140 0
send 173 1 1 1 1 1 3 16 16 16 16 8 8 4 2 5 1 16 8 4 4 2 2 1 1 1 8 8 2 1 1 1 1 1 1 1 1 1 1 2 2 2 1 8 4 1 1 4 2 3 1 2 16 16 4 2 2 4 2 1 2 2 2 2 1 1 1 1 1 1 1 1 8 1 2 0 0 0 0 0
send 175 6 6 4 3 4 4 1
send 176 cpu-2 player cpu-1 cpu-3
send 178 0
send 180 8 12 84 88 92 156 160 164 256 257 258 264 265
send 213
expect 212
expect 119
expect 120
send 179
send 181 0
send 183 36
send 181 1
expect 121
send 182 132
expect 122 132
send 183 132
send 181 2
send 183 148
send 181 3
send 183 268
send 181 0
send 183 16
expect 131 -0000100000000000000000000000000000100000000000000000000000000001000000000000000
send 196 1
sleep 2000
send 155
sleep 500
)";

// What the player does: a picture after the opening, Space to discard the drawn tile, a
// picture, 6 (the win's button), a picture, then the window is closed.
const char* kClientScript = R"(startup
passes 30000
screenshot
passes 3000
key Space
passes 3000
screenshot
key 6
passes 3000
screenshot
passes 3000
close
)";

TEST(ScriptedHand, TheRequestsOfAWholeHandAreExactlyTheScripts) {
    if (const std::string why = scenetest::RealTable::Missing(); !why.empty()) GTEST_SKIP() << why;
    scenetest::RealTable table("scene-hand");
    const std::vector<std::string> lines = table.Play(kServerScript, kClientScript, "player");
    EXPECT_EQ(table.ServerExit(), 0) << "the server's script failed: it names the line in its report";
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "exit 0");
    int pictures = 0, boxes = 0;
    for (const std::string& l : lines) pictures += l == "screenshot", boxes += l.rfind("box", 0) == 0;
    EXPECT_EQ(pictures, 3);
    EXPECT_EQ(boxes, 1);  // the leave question when the window closes during the game

    // The river at the chosen points, placed by the set's own river table.
    GLResource art((table.GameDir() + "/resource/kova0001.wad").c_str());
    t_HePaiPos river;
    ASSERT_TRUE(river.Load(art.ExtractStream("resource\\ph.ini")));
    platform::Bitmap shot[3];
    for (int i = 0; i < 3; ++i) shot[i] = table.Shot(i);
    EXPECT_TRUE(scenetest::ShowsFace(shot[0], river[0]));   // after the opening: the dealer's 9m
    EXPECT_FALSE(scenetest::ShowsFace(shot[0], river[1]));
    EXPECT_TRUE(scenetest::ShowsFace(shot[1], river[1]));   // then the own 1s
    EXPECT_TRUE(scenetest::ShowsFace(shot[2], river[3]));   // 9m 1s 5s N: the 4m went to the winner
    EXPECT_FALSE(scenetest::ShowsFace(shot[2], river[4]));
}

// The same hand for the player who opened the table: it sends its own settings and fan
// values (106) and keeps them, so the server sends no SC_SCORE; its win must still be offered.
// (When the join came before the last start-up step, that step once cleared the values: the
// order is up to the loopback's timing here, FrameTest.FanValuesFilledBeforeTheLastStepSurviveIt
// pins it.)
TEST(ScriptedHand, TheOwnersWinIsOfferedOnItsOwnFanValues) {
    if (const std::string why = scenetest::RealTable::Missing(); !why.empty()) GTEST_SKIP() << why;
    std::string script = kServerScript;
    script.replace(script.find("ignore 141\n"), 11, "ignore 141\nignore 105 *\nignore 106 *\n");
    const size_t score = script.find("send 173 ");
    script.erase(score, script.find('\n', score) + 1 - score);
    scenetest::RealTable table("scene-owner");
    const std::vector<std::string> lines = table.Play(script, kClientScript, "player", "ServerSession");
    EXPECT_EQ(table.ServerExit(), 0) << "the server's script failed: no win request came";
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "exit 0");
}

}  // namespace

#endif
