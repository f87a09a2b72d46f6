// Server messages the scene cannot follow are dropped whole, each with one line in the error
// log: nothing changes, nothing is written out of bounds (this runs under the sanitizers too).
#include <gtest/gtest.h>

#include <functional>

#include "SceneFrame.h"
#include "support/Files.h"

namespace {

using scenetest::SceneFrame;
using scenetest::Tile;
using scenetest::Tiles;

// Counts how often the phrase stands in ErrMsg.TXT of the working directory. The log may already
// hold entries from earlier cases, so a single count means little: callers take one before the
// message and one after and compare the two.
int DroppedLines() {
    const std::string log = testsupport::ReadFile("ErrMsg.TXT");
    int n = 0;
    for (size_t at = log.find("server message dropped"); at != std::string::npos;
         at = log.find("server message dropped", at + 1))
        ++n;
    return n;
}

// What the table shows and holds, compared before and after a bad message.
struct Snapshot {
    // Sizes and counts only, so a tile exchanged for another without a change of number would
    // still compare equal.
    size_t hand, wall;
    int river, used, melds, flowers, wallShown;
    bool operator==(const Snapshot& o) const {
        return hand == o.hand && wall == o.wall && river == o.river && used == o.used && melds == o.melds &&
               flowers == o.flowers && wallShown == o.wallShown;
    }
};

// The hand is that of seat 0 whatever pos is; pos picks only the hand, meld and flower controls. A
// case aimed at seat 1 therefore watches position 1 for the tiles shown there.
Snapshot Take(CMainFrame& f, int pos) {
    return {f.m_Rule.GetHand(0).size(), f.m_Rule.GetWall().size(), f.m_HePaiCtrl.GetCount(),
            f.m_ShouPaiCtrl[pos].m_nUsed, f.m_MingPaiCtrl[pos].m_nCount, f.m_HuaPaiCtrl[pos].GetCount(),
            f.m_BiPaiCtrl.GetCount()};
}

struct Hostile {
    const char* what;
    std::function<void(CMainFrame&)> message;
    int watch;  // the screen position whose controls must stay as they were
};

TEST(HostileMessages, AreDroppedWithOneLineEach) {
    // Holds 15 values in spite of its name, so a count of 15 stays inside the array and it is the
    // count that has to be refused. The throw from position -1 borrows it as dice.
    static const int fourteen[15] = {4, 8, 12, 16, 20, 24, 28, 32, 36, 68, 72, 76, 80, 84, 88};
    static const int badDice[3] = {0, 7, 3};
    static const int menqian[5 * 4] = {1, 4, 5, 6, 1, 8, 9, 10, 1, 12, 13, 14, 1, 16, 17, 18, 1, 20, 21, 22};
    static const int badMeldType[5] = {9, 4, 5, 6, 7};
    // Nine entries, one more than a flower row has places; the last repeats the first.
    static const int flowers[9] = {512, 516, 520, 524, 576, 580, 584, 588, 512};
    const Hostile cases[] = {
        {"a seat outside 0 to 3", [](CMainFrame& f) { f.CurrentSeat(9, 181); }, 0},
        {"a negative seat", [](CMainFrame& f) { f.HuPai(-1, 0); }, 0},
        {"a discard that names no face", [](CMainFrame& f) { f.DropTile(4096); }, 0},
        {"a discard of tile 0", [](CMainFrame& f) { f.DropTile(0); }, 0},
        {"a draw that names no face", [](CMainFrame& f) { f.DrawTile(1000); }, 0},
        {"more than 14 tiles restated", [](CMainFrame& f) { f.ShouNei(1, 15, fourteen); }, 1},
        {"a deal of 15", [](CMainFrame& f) { f.DealTile(15, fourteen); }, 0},
        {"more than eight flowers", [](CMainFrame& f) { f.HuaPai(1, 9, flowers); }, 1},
        {"a fifth meld restated", [](CMainFrame& f) { f.MenQian(1, 5, menqian); }, 1},
        {"a meld of no type", [](CMainFrame& f) { f.MenQian(1, 1, badMeldType); }, 1},
        {"dice outside 1 to 6", [](CMainFrame& f) { f.RollDice(0, badDice); }, 0},
        {"stored dice outside 1 to 6", [](CMainFrame& f) { f.StoreDice(3, badDice, 0); }, 0},
        {"a throw from no position", [](CMainFrame& f) { f.RollDice(-1, fourteen); }, 0},
        {"a fan item 200 as the reason of a drawn hand", [](CMainFrame& f) { f.HeJu(200, 0); }, 0},
        {"a chow of nothing", [](CMainFrame& f) { f.m_Rule.SetCurrentSeat(1), f.ChiPai(Tile("2m"), Tile("3m")); }, 1},
        {"a restored river of 85", [](CMainFrame& f) { f.RestoreTable(9, 0, 80, 85, fourteen, 0); }, 0},
        {"a restored wall of 200", [](CMainFrame& f) { f.RestoreTable(9, 0, 200, 0, fourteen, 0); }, 0},
        {"a ready hand of state 7", [](CMainFrame& f) { f.TingPai(7); }, 0},
    };
    // A fresh frame for each case keeps one message from hiding or causing the effect of the next.
    for (const Hostile& c : cases) {
        SCOPED_TRACE(c.what);
        SceneFrame t;
        CMainFrame& f = *t.frame;
        t.Seat(0, 0);
        std::vector<int> hand = Tiles("1m 2m 3m 4p 5p 6p 7s 8s 9s E E/1 W W/1");
        f.m_Rule.SetHand(0, int(hand.size()), hand.data());
        const Snapshot before = Take(f, c.watch);
        // Taken after the seating and the hand are set up, so that only lines written by the
        // message itself are counted.
        const int lines = DroppedLines();
        c.message(f);
        EXPECT_TRUE(Take(f, c.watch) == before);
        // The chow without a discard must also change nothing, but it is expected to add no line;
        // the other cases add exactly one.
        EXPECT_EQ(DroppedLines(), lines + (std::string(c.what) == "a chow of nothing" ? 0 : 1));
        EXPECT_TRUE(t.headless.BoxTexts().empty());
    }
}

// Sends more discards and flowers than there are places: of 90 discards the river keeps 84, so the
// last six must be refused, and of nine flowers the row keeps eight.
TEST(HostileMessages, TheRiverAndTheFlowerRowsStopAtTheirPlaces) {
    SceneFrame t;
    CMainFrame& f = *t.frame;
    t.Seat(0, 0);
    f.m_Rule.SetCurrentSeat(2);
    for (int i = 0; i < 90; ++i) {
        // Emptied each round, so the rule's hand for seat 2 plays no part in whether a discard is
        // taken; the CurrentSeat call below gives the turn back to the same seat.
        f.m_Rule.GetHand(2).clear();
        f.DropTile(Tile("5s", i % 4));
        f.CurrentSeat(2, 181);
    }
    EXPECT_EQ(f.m_HePaiCtrl.GetCount(), 84);
    const std::vector<int> flowers = Tiles("h1 h2 h3 h4 k1 k2 k3 k4 h1/1");
    for (int flower : flowers) f.BuHua(flower);
    EXPECT_EQ(f.m_HuaPaiCtrl[2].GetCount(), 8);
    // The rule's own list has to stop at eight together with the row on the screen, or the two
    // would disagree about the seat's flowers.
    EXPECT_EQ(f.m_Rule.GetFlowers(2).size(), 8u);
}

// Calls claims and a win that cannot be carried out and checks that the river, the claimer's tiles
// and its melds keep their counts. A claim that shortened the river first and found the error
// later would fail here.
TEST(HostileMessages, ClaimsAndWinsCheckBeforeTheyShortenAnything) {
    SceneFrame t;
    CMainFrame& f = *t.frame;
    t.Seat(0, 0);
    f.m_Rule.SetCurrentSeat(1);
    // No discard to claim: the river and the claimer's hand stay.
    const int used = f.m_ShouPaiCtrl[1].m_nUsed;
    f.PengPai(Tile("C"), Tile("C", 1));
    f.MingGang(Tile("C"), Tile("C", 1), Tile("C", 2));
    EXPECT_EQ(f.m_HePaiCtrl.GetCount(), 0);
    EXPECT_EQ(f.m_ShouPaiCtrl[1].m_nUsed, used);
    EXPECT_EQ(f.m_MingPaiCtrl[1].m_nCount, 0);
    // A win on a discard with none: the river stays.
    f.HuPai(1, 0);
    EXPECT_EQ(f.m_HePaiCtrl.GetCount(), 0);
    // Four melds, then a fifth: refused before the river is touched.
    for (int k = 0; k < 4; ++k) {
        f.m_Rule.SetCurrentSeat(2);
        // The claimed copy and the two from the hand always differ: for k = 3, copy 3 is discarded
        // and copies 0 and 1 claim it. The seat is switched around the discard because both calls
        // act for the current seat.
        f.DropTile(Tile("9p", k));
        f.m_Rule.SetCurrentSeat(1);
        f.PengPai(Tile("9p", (k + 1) % 4), Tile("9p", (k + 2) % 4));
    }
    EXPECT_EQ(f.m_MingPaiCtrl[1].m_nCount, 4);
    // Four pungs at three slots each take 12 of the 14 slots, which leaves 2.
    EXPECT_EQ(f.m_ShouPaiCtrl[1].m_nUsed, 2);
    f.m_Rule.SetCurrentSeat(2);
    f.DropTile(Tile("8p"));
    // Read after the discard, so 8p is already in the count; a refused claim that still took the
    // tile away would show as one less.
    const int river = f.m_HePaiCtrl.GetCount();
    f.m_Rule.SetCurrentSeat(1);
    f.PengPai(Tile("8p", 1), Tile("8p", 2));
    EXPECT_EQ(f.m_HePaiCtrl.GetCount(), river);
    EXPECT_EQ(f.m_MingPaiCtrl[1].m_nCount, 4);
    EXPECT_EQ(f.m_ShouPaiCtrl[1].m_nUsed, 2);
}

}  // namespace
