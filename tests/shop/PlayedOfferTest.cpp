// The offer in a played hand: the real `kova --headless` (driven clock) started by the lobby
// stand-in, against the table server in script mode, which checks every request the client
// sends, in order and exactly. After the seat draw, the deal and the sort the token menu opens
// with the server's three crystals. When nobody buys, the countdown ends the selection (146);
// a player who clicks a buy button and confirms sends the purchase and the end of the
// selection at once (145 id, 146). Either way the server's end of the selection is answered
// with the sort end (120). Pictures taken on the way show the menu on the table.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>
#include <vector>

#include "frame/CMainFrame.h"
#include "platform/Bitmap.h"
#include "shop/ShopTexts.h"
#include "support/ChildProcess.h"
#include "support/Files.h"
#include "support/TempDir.h"

#if defined(KOVA_PROGRAM) && defined(KOVA_GAME_DIR)

namespace {

// The scene's opening of a new cycle, with the shop's messages: the item list at the join and
// every seat's token after the deal; then what the client does with the offer.
const char* const kOpeningScript =
    "timeout 20000\n"
    "ignore 141\n"
    "ignore 114 *\n"
    "ignore 112 *\n"
    "ignore 144 *\n"
    "expect 107 0 *\n"
    "send 162 0\n"
    "send 149 0 1 30 1 100 15 20 1 0 kova - 1 1\n"
    "send 163 player\n"
    "send 157 1 0 3 player player cpu-1 C1 cpu-2 C2 cpu-3 C3\n"
    "send 164 player 0 1 1 5000\n"
    "send 215 0 3 3 紅水晶 11 2 100 藍水晶 12 3 200 紫水晶 13 4 300\n"
    "send 153 1 30\n"
    "expect 140 0\n"
    "send 175 6 6 4 3 4 4 1\n"
    "send 176 cpu-2 player cpu-1 cpu-3\n"
    "send 178 0\n"
    "send 180 8 12 84 88 92 156 160 164 256 257 258 264 265\n"
    "send 213\n"
    "expect 212\n"
    "expect 119\n"
    "send 214 cpu-2 0 0 0 3 player 0 0 0 3 cpu-1 12 3 200 2 cpu-3 0 0 0 3\n";

// Nobody buys: the time-out ends the selection.
const char* const kNoPurchaseScript =
    "expect 146\n"
    "send 217\n"
    "expect 120\n"
    "send 155\n";

// The player buys the blue crystal (id 12): the server sells it and shows the token.
const char* const kPurchaseScript =
    "expect 145 12\n"
    "expect 146\n"
    "send 216 145 0 1\n"
    "send 218 1\n"
    "send 214 cpu-2 0 0 0 3 player 12 3 200 2 cpu-1 12 3 200 2 cpu-3 0 0 0 3\n"
    "send 217\n"
    "expect 120\n"
    "send 155\n";

// Screen points of the default set's shop: the menu's second buy button and the
// confirmation's OK (their places in tokenmenu.ini and buyconf.ini, centred).
const POINT kSecondBuy{shop::MENU_X + 145 + 8 + 40, shop::MENU_Y + 40 + 104 + 14};
const POINT kConfirmOk{shop::CONF_X + 30 + 40, shop::CONF_Y + 108 + 14};

bool InTable(int step, bool directX) {
    const CMainFrame::StartupSteps& all = CMainFrame::GetStartupSteps();
    for (const auto& s : directX ? all.initDirectX : all.initialize)
        if (s.step == step) return true;
    return false;
}

// The menu's dark panel where the cloth would be green.
bool ShowsTheMenu(const platform::Bitmap& b) {
    for (POINT p : {POINT{215, 300}, POINT{400, 300}}) {
        const uint32_t c = b.At(p.x, p.y);
        if ((c & 0xFF) <= (c >> 8 & 0xFF)) return false;
    }
    return true;
}

// A hall folder on the default set, the lobby stand-in starting kova --headless with a
// client script, and the table server running the opening followed by `rest`.
class PlayedOffer : public ::testing::Test {
protected:
    void SetUp() override {
        if (!testsupport::Exists(set + "/resource/kova0002.wad")) GTEST_SKIP() << "the default resource set is not built";
        if (!InTable(5, false) || !InTable(24, true))
            GTEST_SKIP() << "the session's and the panels' steps are not in the start-up table yet";
        ASSERT_EQ(::mkdir((root / "lobby").c_str(), 0700), 0);
        ASSERT_EQ(::mkdir((root / "hall").c_str(), 0755), 0);
        ASSERT_EQ(::mkdir((root / "hall/kova").c_str(), 0755), 0);
        ASSERT_EQ(::symlink((set + "/resource").c_str(), (root / "hall/kova/resource").c_str()), 0);
        ASSERT_EQ(::symlink((set + "/sound").c_str(), (root / "hall/kova/sound").c_str()), 0);
        testsupport::WriteFile(root / "hall/env.ini", testsupport::ReadFile(set + "/../env.ini"));
    }

    // Plays it: the client's transcript into `lines`; every line of the server's script must pass.
    void Play(const std::string& rest, const std::string& client) {
        testsupport::WriteFile(root / "server.txt", std::string(kOpeningScript) + rest);
        testsupport::WriteFile(root / "client.txt", client);
        testsupport::SetEnv lobbyDir("KOVA_LOBBY_DIR", root / "lobby"), config("XDG_CONFIG_HOME", root / "config");
        testsupport::ChildProcess server({TABLE_SERVER, "--port", "0", "--script", root / "server.txt"});
        const std::string port = server.ReadLine(10000);
        ASSERT_FALSE(port.empty());
        testsupport::ChildProcess lobby({KOVA_LOBBY_PROGRAM, "--alive", "0", "--game", KOVA_PROGRAM, "--game-dir",
                                         root / "hall/kova", "--uid", "player", "--nickname", "player", "--kind",
                                         "JoinSession", "--host", "127.0.0.1", "--port", port, "--", "--headless",
                                         "--transcript", "-", "--script", root / "client.txt", "--boxes", "yes"});
        for (std::string line = lobby.ReadLine(60000); !line.empty(); line = lobby.ReadLine(60000)) {
            lines.push_back(line);
            if (line.rfind("exit", 0) == 0) break;
        }
        // The script mode names the first line that failed; it says nothing when all passed.
        for (std::string line = server.ReadLine(20000); !line.empty(); line = server.ReadLine(20000))
            ADD_FAILURE() << line;
        EXPECT_TRUE(server.WaitExit());
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.back(), "exit 0");
        // The only box: the server going once its script is over.
        // (The transcript is UTF-8.)
        for (const std::string& l : lines) {
            if (l.rfind("box", 0) == 0) {
                EXPECT_NE(l.find(u8"與伺服器中斷連線。"), std::string::npos) << l;
            }
            EXPECT_NE(l.rfind("await", 0), 0u) << l;  // a wait that ran out
        }
    }

    // The n-th screenshot of the run.
    platform::Bitmap Shot(int i) {
        platform::Bitmap shot;
        const std::string name = root / ("hall/Picture/KOVA" + std::string(i < 10 ? "000" : "00") + std::to_string(i) + ".bmp");
        EXPECT_EQ(platform::LoadImageFile(name, &shot), platform::BitmapError::None) << name;
        return shot;
    }

    const std::string set = KOVA_GAME_DIR;
    testsupport::TempDir root{"shop-offer"};
    std::vector<std::string> lines;
};

TEST_F(PlayedOffer, TheMenuOpensAfterTheSortAndTheSelectionEndsAsTheServerExpects) {
    // A picture during the deal, then from the menu's opening pictures 1.5 s apart until
    // after its ten seconds. The pictures follow the game's state, not a count of passes:
    // on a loaded machine the server's answers come later in the driven time. (A picture is
    // of the frame rendered last, so a few passes go by before each.)
    std::string client = "startup\nawait dealing 60000\npasses 100\nscreenshot\nawait offer 60000\npasses 100\n";
    for (int i = 0; i < 8; ++i) client += "screenshot\npasses 1500\n";
    client += "await !playing 60000\nclose\n";  // the server's end of the game came
    Play(kNoPurchaseScript, client);

    // None during the deal; from its opening the menu stays ten seconds (the countdown runs on
    // the client's clock): seven pictures, 0.1 s to 9.1 s, and gone at 10.6 s.
    EXPECT_FALSE(ShowsTheMenu(Shot(0)));
    for (int i = 1; i <= 7; ++i) EXPECT_TRUE(ShowsTheMenu(Shot(i))) << i;
    EXPECT_FALSE(ShowsTheMenu(Shot(8)));
}

// The player clicks in the middle of the offer's ten seconds, as a player would, with the
// mouse.
TEST_F(PlayedOffer, AClickOnABuyButtonAndOnOkSendsThePurchaseAsTheServerExpects) {
    auto click = [](POINT p) { return "click " + std::to_string(p.x) + " " + std::to_string(p.y) + "\n"; };
    // After OK the menu stays until the server's answers have come, the last of them ending
    // the game (a loaded machine may take a while over them); the picture is of the frame
    // rendered last, so a few passes go by before it.
    Play(kPurchaseScript, "startup\nawait offer 60000\npasses 5000\nscreenshot\n" + click(kSecondBuy) +
                              "passes 100\nscreenshot\n" + click(kConfirmOk) +
                              "await !playing 60000\npasses 100\nscreenshot\nclose\n");
    const platform::Bitmap menu = Shot(0), confirmation = Shot(1), after = Shot(2);
    EXPECT_TRUE(ShowsTheMenu(menu)) << "the click came before or after the offer";
    // The confirmation over the menu, then both gone once the server ended the selection.
    int changed = 0;
    for (int y = shop::CONF_Y; y < shop::CONF_Y + 150; y += 5)
        for (int x = shop::CONF_X; x < shop::CONF_X + 248; x += 5) changed += menu.At(x, y) != confirmation.At(x, y);
    EXPECT_GT(changed, 500);
    EXPECT_FALSE(ShowsTheMenu(after));
}

}  // namespace

#endif
