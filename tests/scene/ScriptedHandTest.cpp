// One hand end to end: the real `kova --headless` (driven clock, keys from its script) started
// by the lobby stand-in, against the table server in script mode, which checks every request
// the client sends, in order and exactly. The hand: the seat draw, the dice, the deal and the
// sort, the dealer's discard, the own draw and discard (Space), two more discards, and the
// own win on the dealer's 4m (key 6), which carries the client's own fan counts. Pictures
// taken on the way show the river as it stands.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>
#include <vector>

#include "frame/CMainFrame.h"
#include "platform/Bitmap.h"
#include "scene/PosTable.h"
#include "support/ChildProcess.h"
#include "support/Files.h"
#include "support/TempDir.h"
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

bool InTable(int step, bool directX) {
    const CMainFrame::StartupSteps& all = CMainFrame::GetStartupSteps();
    for (const auto& s : directX ? all.initDirectX : all.initialize)
        if (s.step == step) return true;
    return false;
}

// Whether river place k of the picture shows a tile rather than the cloth: a tile's face is
// mostly light, the cloth has no light pixel.
bool RiverShowsTile(const platform::Bitmap& b, const t_HePaiPos& river, int k) {
    const RECT r = river[k].FaceRect();
    int light = 0, all = 0;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x, ++all) {
            const uint32_t p = b.At(x, y);
            light += (p >> 16 & 0xFF) > 150 && (p >> 8 & 0xFF) > 150 && (p & 0xFF) > 150;
        }
    return all > 0 && light * 3 >= all;
}

TEST(ScriptedHand, TheRequestsOfAWholeHandAreExactlyTheScripts) {
    const std::string set = KOVA_GAME_DIR;
    if (!testsupport::Exists(set + "/resource/kova0001.wad")) GTEST_SKIP() << "the default resource set is not built";
    if (!InTable(5, false) || !InTable(24, true))
        GTEST_SKIP() << "the session's and the panels' steps are not in the start-up table yet";
    testsupport::TempDir root("scene-hand");
    ASSERT_EQ(::mkdir((root / "lobby").c_str(), 0700), 0);
    ASSERT_EQ(::mkdir((root / "hall").c_str(), 0755), 0);
    ASSERT_EQ(::mkdir((root / "hall/kova").c_str(), 0755), 0);
    ASSERT_EQ(::symlink((set + "/resource").c_str(), (root / "hall/kova/resource").c_str()), 0);
    ASSERT_EQ(::symlink((set + "/sound").c_str(), (root / "hall/kova/sound").c_str()), 0);
    testsupport::WriteFile(root / "hall/env.ini", testsupport::ReadFile(set + "/../env.ini"));
    testsupport::WriteFile(root / "server.txt", kServerScript);
    testsupport::WriteFile(root / "client.txt", kClientScript);
    testsupport::SetEnv lobbyDir("KOVA_LOBBY_DIR", root / "lobby"), config("XDG_CONFIG_HOME", root / "config");

    testsupport::ChildProcess server({KOVA_TABLE_SERVER_PROGRAM, "--port", "0", "--script", root / "server.txt"});
    const std::string port = server.ReadLine(10000);
    ASSERT_FALSE(port.empty());
    testsupport::ChildProcess lobby({KOVA_LOBBY_PROGRAM, "--alive", "0", "--game", KOVA_PROGRAM, "--game-dir",
                                     root / "hall/kova", "--uid", "player", "--nickname", "player", "--kind",
                                     "JoinSession", "--host", "127.0.0.1", "--port", port, "--", "--headless",
                                     "--transcript", "-", "--script", root / "client.txt", "--boxes", "yes"});
    std::vector<std::string> lines;
    for (std::string line = lobby.ReadLine(60000); !line.empty(); line = lobby.ReadLine(60000)) {
        lines.push_back(line);
        if (line.rfind("exit", 0) == 0) break;
    }
    EXPECT_EQ(server.Finish(30000), 0) << "the server's script failed: it names the line in its report";
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "exit 0");
    int pictures = 0, boxes = 0;
    for (const std::string& l : lines) pictures += l == "screenshot", boxes += l.rfind("box", 0) == 0;
    EXPECT_EQ(pictures, 3);
    EXPECT_EQ(boxes, 1);  // the leave question when the window closes during the game

    // The river at the chosen points, placed by the set's own river table.
    GLResource art((set + "/resource/kova0001.wad").c_str());
    t_HePaiPos river;
    ASSERT_TRUE(river.Load(art.ExtractStream("resource\\ph.ini")));
    platform::Bitmap shot[3];
    for (int i = 0; i < 3; ++i)
        ASSERT_EQ(platform::LoadImageFile(root / ("hall/Picture/KOVA000" + std::to_string(i) + ".bmp"), &shot[i]),
                  platform::BitmapError::None);
    EXPECT_TRUE(RiverShowsTile(shot[0], river, 0));   // after the opening: the dealer's 9m
    EXPECT_FALSE(RiverShowsTile(shot[0], river, 1));
    EXPECT_TRUE(RiverShowsTile(shot[1], river, 1));   // then the own 1s
    EXPECT_TRUE(RiverShowsTile(shot[2], river, 3));   // 9m 1s 5s N: the 4m went to the winner
    EXPECT_FALSE(RiverShowsTile(shot[2], river, 4));
}

}  // namespace

#endif
