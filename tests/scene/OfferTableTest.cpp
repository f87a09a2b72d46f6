// What the own seat is offered, on hand fixtures: claims on another seat's discard (chow only
// from the left, a declined pung, no kong at the wall's end, a ready hand, the pass-over rule
// and the fan threshold), the own turn's kongs, robbing a kong, and the eighth flower.
#include <gtest/gtest.h>

#include <functional>

#include "SceneFrame.h"

namespace {

using scenetest::SceneFrame;
using scenetest::Tile;
using scenetest::Tiles;

// Waits on 1m or 4m (a run), holds a pair of E and three W.
const char* kHandA = "2m 3m 5p 5p/1 5p/2 7s 8s 9s E E/1 W W/1 W/2";
// Thirteen orphans, one of each: waits on every orphan.
const char* kOrphans = "1m 9m 1p 9p 1s 9s E S W N C F P";

void SetOwnHand(CMainFrame& f, const char* tiles) {
    std::vector<int> hand = Tiles(tiles);
    ASSERT_TRUE(f.m_Rule.SetHand(0, int(hand.size()), hand.data()));
    std::sort(f.m_Rule.GetHand(0).begin(), f.m_Rule.GetHand(0).end());
    f.m_Rule.SetBuHuaEnd();
}

struct Offers {
    bool chi, peng, kong, hu;
};

struct ClaimCase {
    const char* what;
    const char* hand;
    int discarder;
    const char* tile;
    std::function<void(CMainFrame&)> before;
    Offers want;
};

TEST(Offers, OnAnotherSeatsDiscard) {
    const auto none = [](CMainFrame&) {};
    const ClaimCase cases[] = {
        {"chow from the left", kHandA, 3, "1m/3", none, {true, false, false, true}},
        {"no chow from the top", kHandA, 2, "1m/3", none, {false, false, false, true}},
        {"no chow from the right", kHandA, 1, "4m/3", none, {false, false, false, true}},
        {"pung and kong", kHandA, 2, "W/3", none, {false, true, true, false}},
        {"a declined pung", kHandA, 2, "W/3", [](CMainFrame& f) { f.m_Rule.SetPassedPeng(0, Tile("W", 3)); },
         {false, false, true, false}},
        {"no kong at the wall's end", kHandA, 2, "W/3", [](CMainFrame& f) { f.m_Rule.GetWall().clear(); },
         {false, true, false, false}},
        {"a ready hand claims nothing but the win", kHandA, 3, "1m/3", [](CMainFrame& f) { f.m_Rule.SetTing(0, 1); },
         {false, false, false, true}},
        {"passed over", kHandA, 3, "1m/3", [](CMainFrame& f) { f.m_Rule.AddGuoShui(0, Tile("1m", 2)); },
         {true, false, false, false}},
        {"below the table's minimum", kHandA, 3, "1m/3", [](CMainFrame& f) { f.m_ParaServer.Di = 99; },
         {true, false, false, false}},
    };
    for (const ClaimCase& c : cases) {
        SCOPED_TRACE(c.what);
        SceneFrame t;
        CMainFrame& f = *t.frame;
        t.Seat(0, 0);
        SetOwnHand(f, c.hand);
        c.before(f);
        f.m_Rule.SetCurrentSeat(c.discarder);
        f.DropTile(Tiles(c.tile)[0]);
        EXPECT_EQ(f.m_fCanChi.IsSet(), c.want.chi);
        EXPECT_EQ(f.m_fCanPeng.IsSet(), c.want.peng);
        EXPECT_EQ(f.m_fCanMingGang.IsSet(), c.want.kong);
        EXPECT_EQ(f.m_fCanHu.IsSet(), c.want.hu);
        // The bar opens only with something besides pass, always on pass.
        const bool any = c.want.chi || c.want.peng || c.want.kong || c.want.hu;
        EXPECT_EQ(f.m_fActionMenuShown.IsSet(), any);
        if (any) {
            EXPECT_EQ(f.m_ActionMenu.m_nSelected, int(t_ActionMenu::PASS));
        }
    }
}

TEST(Offers, AWinBelowTheMinimumPassesTheKindOver) {
    SceneFrame t;
    CMainFrame& f = *t.frame;
    t.Seat(0, 0);
    SetOwnHand(f, kHandA);
    f.m_ParaServer.Di = 99;
    f.m_Rule.SetCurrentSeat(2);
    f.DropTile(Tile("1m", 3));
    EXPECT_TRUE(f.m_Rule.MustGuoShui(0, Tile("1m", 2)));
    // The same kind from the next seat is not checked for a win at all, even at Di 1 now.
    f.m_ParaServer.Di = 1;
    f.CurrentSeat(3, 999);
    f.DropTile(Tile("1m", 2));
    EXPECT_FALSE(f.m_fCanHu.IsSet());
    EXPECT_TRUE(f.m_fCanChi.IsSet());
}

TEST(Offers, PassingAnOfferedWinRecordsThePassOver) {
    SceneFrame t;
    CMainFrame& f = *t.frame;
    t.Seat(0, 0);
    SetOwnHand(f, kHandA);
    f.m_Rule.SetCurrentSeat(3);
    f.DropTile(Tile("1m", 3));
    ASSERT_TRUE(f.m_fActionMenuShown.IsSet());
    t.Sent();
    f.PerformActionButton();  // pass is selected when the bar opens
    EXPECT_TRUE(f.m_Rule.MustGuoShui(0, Tile("1m", 1)));
    EXPECT_EQ(t.Sent(), std::vector<std::string>{"132 " + std::to_string(Tile("1m", 3))});
    EXPECT_TRUE(f.m_fActionMenuShown.IsClear());
    // Passing on another seat's discard leaves nothing to discard: a click on the hand before
    // the own turn sends no discard (the server would refuse it and the tile would vanish).
    EXPECT_TRUE(f.m_fMustDiscard.IsClear());
    f.m_ShouPaiCtrl[CMainFrame::SEAT_DOWN].m_nSelection = 3;  // a tile of the hand picked
    f.ActionDrop(nullptr);
    EXPECT_EQ(t.Sent(), std::vector<std::string>{});
}

TEST(Offers, PassingOnTheOwnTurnLeavesTheDiscard) {
    SceneFrame t;
    CMainFrame& f = *t.frame;
    t.Seat(0, 0);
    SetOwnHand(f, "1m 1m/1 1m/2 3p 4p 5p 7s 8s 9s E E/1 W W/1");
    f.m_Rule.SetCurrentSeat(0);
    f.DrawTile(Tile("1m", 3));
    ASSERT_TRUE(f.m_fActionMenuShown.IsSet());
    f.PerformActionButton();  // pass: the kong is declined, the drawn tile must go
    EXPECT_TRUE(f.m_fMustDiscard.IsSet());
}

TEST(Offers, OwnTurnKongs) {
    struct Case {
        const char* what;
        const char* hand;
        const char* draw;
        bool pung, wallEnd;
        bool anGang, buGang;
    } cases[] = {
        {"four of a kind", "1m 1m/1 1m/2 3p 4p 5p 7s 8s 9s E E/1 W W/1", "1m/3", false, false, true, false},
        {"none at the wall's end", "1m 1m/1 1m/2 3p 4p 5p 7s 8s 9s E E/1 W W/1", "1m/3", false, true, false, false},
        {"a pung grows", "3p 4p 5p 7s 8s 9s E E/1 W W/1", "C/3", true, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SceneFrame t;
        CMainFrame& f = *t.frame;
        t.Seat(0, 0);
        SetOwnHand(f, c.hand);
        if (c.pung) f.m_Rule.GetMelds(0).push_back(MeldRecord(MELD_PENG, Tile("C"), Tile("C", 1), Tile("C", 2)));
        if (c.wallEnd) f.m_Rule.GetWall().clear();
        f.m_Rule.SetCurrentSeat(0);
        f.DrawTile(Tiles(c.draw)[0]);
        EXPECT_EQ(f.m_fCanAnGang.IsSet(), c.anGang);
        EXPECT_EQ(f.m_fCanBuGang.IsSet(), c.buGang);
        EXPECT_EQ(f.m_fActionMenuShown.IsSet(), c.anGang || c.buGang);
        EXPECT_EQ(f.m_fMustDiscard.IsSet(), !(c.anGang || c.buGang));
    }
}

TEST(Offers, RobbingAKong) {
    struct Case {
        const char* what;
        const char* hand;
        bool added;  // an added kong, else a concealed one with its tiles shown
        bool hu;
    } cases[] = {
        {"thirteen orphans rob a concealed kong", kOrphans, false, true},
        {"an ordinary hand does not", kHandA, false, false},
        {"an ordinary hand robs an added kong", kHandA, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SceneFrame t;
        CMainFrame& f = *t.frame;
        t.Seat(0, 0);
        SetOwnHand(f, c.hand);
        f.m_Rule.SetCurrentSeat(2);
        if (c.added) {
            f.m_Rule.GetMelds(2).push_back(MeldRecord(MELD_PENG, Tile("1m", 1), Tile("1m", 2), Tile("1m", 3)));
            f.m_MingPaiCtrl[2].m_nCount = 1;
            f.BuGang(Tile("1m"));
        } else {
            f.AnGang(Tile("1m", 1), Tile("1m", 2), Tile("1m", 3), Tile("1m", 0));
        }
        EXPECT_EQ(f.m_fCanHu.IsSet(), c.hu);
    }
}

TEST(Offers, TheEighthFlower) {
    for (int own : {6, 7, 8}) {
        SCOPED_TRACE(own);
        SceneFrame t;
        CMainFrame& f = *t.frame;
        t.Seat(0, 0);
        SetOwnHand(f, kHandA);
        const std::vector<int> flowers = Tiles("h1 h2 h3 h4 k1 k2 k3 k4");
        for (int i = 0; i < own; ++i) f.m_Rule.GetFlowers(0).push_back(flowers[size_t(i)]);
        f.m_Rule.SetCurrentSeat(1);
        f.BuHua(flowers[7]);
        EXPECT_EQ(f.m_fCanHu.IsSet(), own == 7);
    }
}

}  // namespace
