// A watcher through two hands of a computer game: the table engine plays a table of the owner
// (on automatic play) and three computer players with a watcher joined before the start; what
// the watcher was sent becomes a server script, played to the real `kova --headless` joining
// as that watcher. The script checks every request the watcher makes (the seat draw's deal
// end and end, each sort end, each score sheet's end), nothing is dropped, and the last
// picture shows the hand as it ended: the river, the hands lying, the melds and the flowers.
// At a table that raises the stake, the second hand shows the raise and goes on.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "RealTable.h"
#include "support/Files.h"
#include "support/WatchedGame.h"
#include "table_server/MessageText.h"
#include "table_server/TableEngine.h"
#include "widgets/GLResource.h"

namespace {

int Code(const std::string& m) { return std::atoi(m.c_str()); }

std::vector<int> Numbers(const std::string& m) {
    std::istringstream in(m);
    std::vector<int> out;
    for (int v; in >> v;) out.push_back(v);
    return out;
}

testsupport::WatchedGame PlayTwoHands(uint64_t seed, int riseTenths = 0) {
    table::TableConfig config;
    config.values = table::DefaultFanValues();
    config.seed = seed;
    config.riseTenths = riseTenths;
    return testsupport::PlayWatchedGame(config, 2);
}

// The server's script: the watcher's messages as they were sent, each answer the watcher
// owes awaited where the server would wait for it.
std::string ScriptOf(const std::vector<std::string>& messages) {
    std::string s = "timeout 30000\nignore 141\nignore 114 *\nignore 112 *\nexpect 107 0 *\n";
    bool newCycle = false;
    for (const std::string& m : messages) {
        s += "send " + m + "\n";
        const int code = Code(m);
        if (code == table::SC_ASSIGNSEAT) newCycle = true;
        if (code == table::SC_DEALTILE) s += newCycle ? "expect 212\n" : "expect 120\n";
        if (code == table::SC_ANIMESEAT) s += "expect 119\nexpect 120\n";
        if (code == table::SC_MONEY) s += "expect 134\n";
        if (code == table::SC_DEALTILE) newCycle = false;
    }
    return s + "sleep 60000\n";  // until the watcher leaves
}

// A picture of the first hand's score sheet, and one of the table once the second hand's
// sheet has closed.
const char* const kClientScript =
    "startup\nawait score\npasses 100\nscreenshot\nawait !score\nawait score\nawait !score\npasses 100\n"
    "screenshot\nclose\n";

template <class Table>
Table Load(GLResource& art, const char* file) {
    Table t;
    EXPECT_TRUE(t.Load(art.ExtractStream(file))) << file;
    return t;
}

TEST(WatchedHand, AWatcherSeesTwoComputerHandsPlayedOutFromTheOwnersSeat) {
    if (const std::string why = scenetest::RealTable::Missing(); !why.empty()) GTEST_SKIP() << why;
    const testsupport::WatchedGame game = PlayTwoHands(4);
    ASSERT_EQ(game.ends.size(), 2u);
    int owner = -1, flowers = 0, melds = 0, wins = 0;
    std::vector<int> handSizes(4, 0);
    for (const std::string& m : game.messages) {
        const int code = Code(m);
        if (code == table::SC_ASSIGNSEAT) {
            std::istringstream in(m);
            std::string f;
            in >> f;
            for (int s = 0; in >> f; ++s)
                if (f == "player") owner = s;
        }
        flowers += code == table::SC_BUHUA;
        melds += code >= table::SC_CHIPAI && code <= table::SC_BUGANG;
        wins += code == table::SC_HUPAI;
        if (code == table::SC_DEALTILE) {
            EXPECT_EQ(m, "180") << "a watcher's deal carries no tiles";
        }
        if (code == table::SC_SHOUNEI) handSizes.at(size_t(Numbers(m).at(1))) = Numbers(m).at(2);
    }
    ASSERT_GE(owner, 0);
    ASSERT_GT(flowers, 0);
    ASSERT_GT(melds, 0);
    ASSERT_GT(wins, 0) << "the seed plays no win: choose another";

    scenetest::RealTable table("scene-watched");
    if (const char* dump = std::getenv("KOVA_SCENE_DUMP")) testsupport::WriteFile(dump + std::string("/watched_server.txt"), ScriptOf(game.messages));
    const int pictures = 2;
    const std::vector<std::string> lines = table.Play(ScriptOf(game.messages), kClientScript, "watcher");
    EXPECT_EQ(table.ServerExit(), 0) << "the server's script failed: it names the line in its report";
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "exit 0");
    for (const std::string& l : lines) EXPECT_EQ(l.find("dropped"), std::string::npos) << l;
    EXPECT_EQ(table.ErrorLog().find("dropped"), std::string::npos) << table.ErrorLog();
    if (const char* dump = std::getenv("KOVA_SCENE_DUMP"))
        for (int i = 0; i < pictures; ++i) {
            char name[32];
            std::snprintf(name, sizeof name, "/watched_%d.bmp", i);
            testsupport::WriteFile(dump + std::string(name),
                                   testsupport::ReadFile(table.root / ("hall/Picture/KOVA000" + std::to_string(i) + ".bmp")));
        }

    // The second hand as it ended, placed by the set's own position tables.
    GLResource art((table.GameDir() + "/resource/kova0001.wad").c_str());
    const platform::Bitmap last = table.Shot(pictures - 1);
    const auto river = Load<t_HePaiPos>(art, "resource\\ph.ini");
    const size_t inRiver = game.rivers.back();
    for (size_t k = 0; k < inRiver && k < 84; ++k) EXPECT_TRUE(scenetest::ShowsFace(last, river[int(k)])) << "river " << k;
    if (inRiver < 84) {
        EXPECT_FALSE(scenetest::ShowsFace(last, river[int(inRiver)]));
    }
    const char* lying[] = {"resource\\pdf.ini", "resource\\prf.ini", "resource\\ptf.ini", "resource\\plf.ini"};
    const char* rows[] = {"resource\\pfd.ini", "resource\\pfr.ini", "resource\\pft.ini", "resource\\pfl.ini"};
    const char* meldRows[] = {"resource\\pmd.ini", "resource\\pmr.ini", "resource\\pmt.ini", "resource\\pml.ini"};
    for (int seat = 0; seat < 4; ++seat) {
        SCOPED_TRACE("seat " + std::to_string(seat));
        const int pos = (seat - owner + 4) % 4;  // the owner's seat at the bottom
        const SeatTiles& tiles = game.ends.back()[size_t(seat)];
        const int used = 14 - 3 * int(tiles.melds.size());
        const auto hand = Load<t_HandPos>(art, lying[pos]);
        for (int i = 0; i < handSizes[size_t(seat)]; ++i)
            EXPECT_TRUE(scenetest::ShowsFace(last, hand[used - 1 - i])) << "hand place " << used - 1 - i;
        const auto flowerRow = Load<t_HuaPaiPos>(art, rows[pos]);
        for (size_t i = 0; i < tiles.flowers.size(); ++i)
            EXPECT_TRUE(scenetest::ShowsFace(last, flowerRow[int(i)])) << "flower " << i;
        const auto meldRow = Load<t_MingPaiPos>(art, meldRows[pos]);
        for (size_t k = 0; k < tiles.melds.size(); ++k)
            if (tiles.melds[k].type != MELD_ANGANG) {
                EXPECT_TRUE(scenetest::ShowsFace(last, meldRow[int(4 * k)])) << "meld " << k;
            }
    }
}

// Whether most of the rectangle is the dark red of the raise-stake banner and badge.
bool MostlyRed(const platform::Bitmap& b, int x, int y, int w, int h) {
    int red = 0;
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i) {
            const uint32_t p = b.At(i, j);
            red += (p >> 16 & 0xFF) > 80 && (p >> 8 & 0xFF) < 60 && (p & 0xFF) < 60;
        }
    return red * 3 >= w * h;
}

// Where a sprite script puts its first frame: "strip x y w h frames".
void ScriptRect(GLResource& art, const char* file, int rect[4]) {
    std::istringstream in(art.ExtractStream(file));
    std::string strip;
    in >> strip >> rect[0] >> rect[1] >> rect[2] >> rect[3];
    EXPECT_FALSE(in.fail()) << file;
}

// The second hand is played at twice the stake (its dealer kept the deal): the watcher is told
// before the red dice, the congratulation plays as the deal starts with the multiple hidden,
// then the multiple stays on the table, and the hand goes on to its end.
TEST(WatchedHand, TheRaisedStakeShowsItsCongratulationThenTheHandGoesOn) {
    if (const std::string why = scenetest::RealTable::Missing(); !why.empty()) GTEST_SKIP() << why;
    const testsupport::WatchedGame game = PlayTwoHands(1, 20);
    std::vector<std::string> opening;
    for (const std::string& m : game.messages)
        if (Code(m) == table::SC_RISESTAKE || Code(m) == table::SC_DICE) opening.push_back(m);
    ASSERT_EQ(opening.size(), 3u) << "seed 1 raises the second hand";
    EXPECT_EQ(opening[0].back(), '0') << "the seat draw's dice are not red";
    EXPECT_EQ(opening[1], "210 2");
    EXPECT_EQ(opening[2].back(), '1') << "the raised hand's dice are red";

    scenetest::RealTable table("scene-raised");
    // The first hand's sheet, then a second into the second hand's deal, then its sheet.
    const char* client =
        "startup\nawait score\nawait !score\nawait dealing\npasses 1000\nscreenshot\nawait score\npasses 100\n"
        "screenshot\nawait !score\nclose\n";
    const std::vector<std::string> lines = table.Play(ScriptOf(game.messages), client, "watcher");
    EXPECT_EQ(table.ServerExit(), 0) << "the server's script failed: it names the line in its report";
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "exit 0");
    for (const std::string& l : lines) EXPECT_EQ(l.find("dropped"), std::string::npos) << l;

    GLResource sprites((table.GameDir() + "/resource/kova0002.wad").c_str());
    int banner[4], badge[4];
    ScriptRect(sprites, "resource\\cong2.ini", banner);
    ScriptRect(sprites, "resource\\mult2.ini", badge);
    const platform::Bitmap dealing = table.Shot(0), ended = table.Shot(1);
    // The banner bobs a few pixels: its middle band is looked at.
    EXPECT_TRUE(MostlyRed(dealing, banner[0], banner[1] + 8, banner[2], banner[3] - 16)) << "the congratulation";
    EXPECT_FALSE(MostlyRed(dealing, badge[0], badge[1], badge[2], badge[3])) << "the multiple waits";
    EXPECT_FALSE(MostlyRed(ended, banner[0], banner[1] + 8, banner[2], banner[3] - 16));
    EXPECT_TRUE(MostlyRed(ended, badge[0], badge[1], badge[2], badge[3])) << "the multiple stays";
    if (const char* dump = std::getenv("KOVA_SCENE_DUMP"))
        for (int i = 0; i < 2; ++i)
            testsupport::WriteFile(dump + std::string("/raised_") + std::to_string(i) + ".bmp",
                                   testsupport::ReadFile(table.root / ("hall/Picture/KOVA000" + std::to_string(i) + ".bmp")));
}

}  // namespace
