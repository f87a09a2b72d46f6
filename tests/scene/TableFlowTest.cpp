// A hand opened on screen: the dice thrown and settled, the deal from the front of the wall,
// the sort and CS_SORTEND; and a first turn that arrives before the animations are over.
#include <gtest/gtest.h>

#include <functional>

#include "SceneFrame.h"

namespace {

using scenetest::SceneFrame;
using scenetest::Tiles;

// The own seat 0 deals: 14 tiles, dice 3 4 5 (total 12).
void OpenHand(SceneFrame& t) {
    CMainFrame& f = *t.frame;
    t.Seat(0, 0);
    const int dice[3] = {3, 4, 5};
    f.StoreDice(3, dice, 0);
    f.MenFeng(0);
    const std::vector<int> deal = Tiles("9m 1m 2m 3m 5p 5p/1 5p/2 E S W N C F P");
    f.StoreDealtTiles(14, deal.data());
    f.DealTile(14, deal.data());
    f.RollDice(f.ConvertPos(f.m_Rule.GetDealer()), dice);
    f.TakeDealFromWallList();
}

int Shown(const t_ShouPaiCtrl& c) {
    int n = 0;
    for (const t_TileSlot& s : c.m_Slots) n += (!s.m_pStand.empty() && s.m_pStand->IsActive()) ? 1 : 0;
    return n;
}

TEST(TableFlow, DiceThenDealThenSortThenReady) {
    SceneFrame t;
    CMainFrame& f = *t.frame;
    t.Sent();
    OpenHand(t);
    EXPECT_TRUE(f.m_fDiceRolling.IsSet());
    EXPECT_EQ(f.m_BiPaiCtrl.GetCount(), 136);
    EXPECT_EQ(f.m_Rule.GetWall().size(), 136u - 53u);
    // 16 throw frames, then the three dice settle half a second apart.
    EXPECT_LT(t.PlayUntil([&] { return f.m_fDiceRolling.IsClear() && f.m_fDiceReveal.IsClear(); }, 3000), 3000u);
    EXPECT_TRUE(f.m_pDice[0][2]->IsActive());
    EXPECT_EQ(f.m_pDice[0][2]->GetFrame(), 4);
    // A second later (timer 107) the dice go and the deal begins.
    const DWORD wait = t.PlayUntil([&] { return f.m_fDealing.IsSet(); }, 2000);
    EXPECT_GE(wait, 960u);
    EXPECT_LE(wait, 1040u);
    EXPECT_FALSE(f.m_pDice[0][2]->IsActive());
    t.Play(2400);  // six deal steps of 400 ms: laps 0 and part of 1
    EXPECT_GT(Shown(f.m_ShouPaiCtrl[2]), 0);
    EXPECT_LT(f.m_BiPaiCtrl.GetCount(), 136);
    // Sixteen deal steps in all, then the two sort steps.
    EXPECT_LT(t.PlayUntil([&] { return f.m_fDealing.IsClear() && f.m_fSorting.IsClear(); }, 6000), 6000u);
    EXPECT_EQ(f.m_BiPaiCtrl.GetCount(), 136 - 53);  // the screen's wall agrees with the state's
    EXPECT_EQ(t.Sent(), std::vector<std::string>{"120"});
    EXPECT_TRUE(f.m_fSorting.IsClear());
    // Sorted and standing: the dealer's fourteenth tile in the drawn-tile place.
    const t_ShouPaiCtrl& own = f.m_ShouPaiCtrl[0];
    EXPECT_EQ(Shown(own), 14);
    EXPECT_EQ(own.m_nDrawn, 1);
    EXPECT_EQ(own.m_nStandKind[13], KindOf(scenetest::Tile("1m")));
    EXPECT_EQ(own.m_nStandKind[0], KindOf(scenetest::Tile("P")));
    t.Dump("after_deal");
}

TEST(TableFlow, AnEarlyFirstTurnFinishesEveryOpeningAnimation) {
    for (DWORD after : {100u, 1000u, 2500u, 4000u, 9800u}) {  // throwing, settling, waiting, dealing, sorting
        SCOPED_TRACE(after);
        SceneFrame t;
        CMainFrame& f = *t.frame;
        t.Sent();
        OpenHand(t);
        t.Play(after);
        f.m_Rule.SetBuHuaEnd();
        f.CurrentSeat(0, CMainFrame::REASON_TURN);
        EXPECT_TRUE(f.m_fDiceRolling.IsClear() && f.m_fDiceReveal.IsClear());
        EXPECT_TRUE(f.m_fDealing.IsClear() && f.m_fSorting.IsClear());
        EXPECT_EQ(f.m_BiPaiCtrl.GetCount(), 136 - 53);
        EXPECT_EQ(t.Sent(), std::vector<std::string>{"120"});
        EXPECT_TRUE(f.m_fMustDiscard.IsSet());  // the dealer's first turn
        t.Play(6000);  // nothing of the opening comes back over the live hand
        EXPECT_EQ(f.m_BiPaiCtrl.GetCount(), 136 - 53);
        EXPECT_TRUE(t.Sent().empty());
        EXPECT_TRUE(f.m_fDealing.IsClear());
    }
}

// The soak check: a hand in play agrees with its state; each kind of drift is named.
TEST(TableFlow, TheTableIsComparedWithTheStateOfTheHand) {
    struct Case {
        const char* what;
        std::function<void(CMainFrame&)> drift;
        const char* named;  // "" when they still agree
    } cases[] = {
        {"as dealt", [](CMainFrame&) {}, ""},
        {"a wall tile gone", [](CMainFrame& f) { f.m_Rule.GetWall().pop_back(); },
         "the wall shows 83, the state holds 82"},
        {"a meld not drawn",
         [](CMainFrame& f) { f.m_Rule.GetMelds(2).push_back(MeldRecord(MELD_PENG, 4, 5, 6)); },
         "seat 2's melds shows 0, the state holds 1"},
        {"a tile off the own hand", [](CMainFrame& f) { f.m_Rule.GetHand(0).pop_back(); },
         "the own hand shows 14, the state holds 13"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SceneFrame t;
        CMainFrame& f = *t.frame;
        OpenHand(t);
        EXPECT_EQ(f.SceneMismatch(), "");  // nothing to compare while the dice roll
        t.FinishOpening();
        f.m_Rule.SetBuHuaEnd();
        f.LayOwnHand();
        f.CurrentSeat(0, CMainFrame::REASON_TURN);
        c.drift(f);
        EXPECT_EQ(f.SceneMismatch(), c.named);
    }
}

}  // namespace

namespace {

// The melds restated at a hand's end are the records the claims made: a chow keeps its
// lowest tile fourth (it was left 0, so the state of the hand changed shape at the end).
TEST(TableFlow, RestatedMeldsAreTheRecordsTheClaimsMade) {
    SceneFrame t;
    CMainFrame& f = *t.frame;
    OpenHand(t);
    t.FinishOpening();
    using scenetest::Tile;
    const int records[] = {MELD_CHI, Tile("5m"), Tile("4m"), Tile("6m"), MELD_PENG, Tile("F"), Tile("F", 1), Tile("F", 2)};
    f.MenQian(1, 2, records);
    const std::vector<MeldRecord> expected = {MeldRecord(MELD_CHI, Tile("5m"), Tile("4m"), Tile("6m"), Tile("4m")),
                                              MeldRecord(MELD_PENG, Tile("F"), Tile("F", 1), Tile("F", 2))};
    EXPECT_EQ(f.m_Rule.GetMelds(1), expected);
}

}  // namespace
