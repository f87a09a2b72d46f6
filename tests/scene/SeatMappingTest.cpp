// Server seats on the screen: a gamer sees the own seat at the bottom, a watcher the owner's
// seat; the previous player sits on the left. The hand is shown in display order with the last
// drawn tile apart, and the own tiles lie face up after a win or in a declared ready hand.
#include <gtest/gtest.h>

#include "SceneFrame.h"

namespace {

using scenetest::SceneFrame;
using scenetest::Tile;
using scenetest::Tiles;

TEST(SeatMapping, PositionsFromTheOwnOrTheOwnersSeat) {
    SceneFrame t(false);
    CMainFrame& f = *t.frame;
    for (int s = 0; s < 4; ++s) f.m_strSeatUID[s] = ("p" + std::to_string(s)).c_str();
    struct Case {
        int type, mySeat;
        const char* owner;
        int want[4];
    } cases[] = {
        {TEVOPlayer::GAMER, 2, "p0", {2, 3, 0, 1}},   // seat 3 right, seat 1 left
        {TEVOPlayer::VIEWER, 0, "p3", {1, 2, 3, 0}},  // the owner's seat at the bottom
        {TEVOPlayer::VIEWER, 0, "nobody", {1, 2, 3, 0}},  // no owner seated: base -1, (s + 5) % 4
    };
    for (const Case& c : cases) {
        f.m_PlayerType = c.type;
        f.m_nMySeat = c.mySeat;
        std::snprintf(f.m_szChief, sizeof f.m_szChief, "%s", c.owner);
        for (int s = 0; s < 4; ++s) EXPECT_EQ(f.ConvertPos(s), c.want[s]) << c.owner << " seat " << s;
    }
    EXPECT_EQ(f.FindSeatByName("p2"), 2);
    EXPECT_EQ(f.FindSeatByName("P2"), -1);  // exact, case-sensitive
    std::snprintf(f.m_szUserName, sizeof f.m_szUserName, "%s", "me");
    EXPECT_STREQ(f.GetSelfName(), "nobody");  // a watcher's screen is centred on the owner
    f.m_PlayerType = TEVOPlayer::GAMER;
    EXPECT_STREQ(f.GetSelfName(), "me");
}

TEST(SeatMapping, TheLastDrawnTileStandsApart) {
    SceneFrame t;
    CMainFrame& f = *t.frame;
    t.Seat(0, 0);
    const std::vector<int> hand = Tiles("1m 2m 3m 4p 5p 6p 7s 8s 9s E E/1 W W/1");
    f.m_Rule.SetHand(0, 13, hand.data());
    f.m_Rule.SetBuHuaEnd();
    f.m_Rule.SetCurrentSeat(0);
    f.DrawTile(Tile("5m"));
    int out[14] = {};
    f.GetHandTiles(0, out);
    EXPECT_EQ(out[13], Tile("5m"));
    EXPECT_EQ(out[3], Tile("4p"));
    const t_ShouPaiCtrl& own = f.m_ShouPaiCtrl[0];
    EXPECT_EQ(own.m_nStandKind[0], KindOf(Tile("5m")));  // slot 0: the drawn place
    EXPECT_EQ(own.m_nStandKind[13], KindOf(Tile("1m")));
    EXPECT_EQ(own.m_nDrawn, 1);
    EXPECT_TRUE(own.IsRaised(0));
    // A declared ready hand lays all but the drawn place face up; a win lays all of them.
    f.m_Rule.SetTing(0, 2);
    f.RefreshHand(0);
    EXPECT_EQ(own.m_Slots[13].m_nState, int(t_TileSlot::FACE));
    EXPECT_EQ(own.m_Slots[0].m_nState, int(t_TileSlot::STAND));
    f.m_fHandOver.Set();
    f.RefreshHand(0);
    EXPECT_EQ(own.m_Slots[0].m_nState, int(t_TileSlot::FACE));
}

}  // namespace
