// The table as a picture, at 32 and 16 bits: after the deal, with the action bar open, with
// the chow choices, after a win. Run scene_tests --update-expected after an intended change.
#include <gtest/gtest.h>

#include "SceneFrame.h"
#include "support/Golden.h"

namespace {

using scenetest::SceneFrame;
using scenetest::Tile;
using scenetest::Tiles;

// Completes with 4m (2-3-4, 5-6-7), which three chows also take.
const char* kWaiting = "2m 3m 5m 6m 7m 7p 8p 9p E E/1 E/2 C C/1";

// Seat 3 deals; after the deal and sort it discards 4m, which the own seat may claim.
void ToTheClaim(SceneFrame& t) {
    CMainFrame& f = *t.frame;
    t.OpenHand(3, Tiles(kWaiting));
    t.FinishOpening();
    f.m_Rule.SetBuHuaEnd();
    f.CurrentSeat(3, CMainFrame::REASON_TURN);
    f.DrawTile(0);
    f.DropTile(Tile("4m", 2));
}

void Expect(SceneFrame& t, const std::string& name, int depth) {
    t.Dump(name + "_" + std::to_string(depth));
    testsupport::ExpectGoldenImage(testsupport::FixturePath("scene/" + name + "_" + std::to_string(depth) + ".png"),
                                   t.Flip());
}

class GoldenFrames : public testing::TestWithParam<int> {};

TEST_P(GoldenFrames, AfterTheDeal) {
    SceneFrame t(true, GetParam());
    t.OpenHand(0, Tiles("9m 1m 2m 3m 5p 5p/1 5p/2 E S W N C F P"));
    t.FinishOpening();
    ASSERT_EQ(t.frame->m_BiPaiCtrl.GetCount(), 136 - 53);
    Expect(t, "after_deal", GetParam());
}

TEST_P(GoldenFrames, WithTheActionBarOpen) {
    SceneFrame t(true, GetParam());
    ToTheClaim(t);
    ASSERT_TRUE(t.frame->m_fActionMenuShown.IsSet());
    ASSERT_TRUE(t.frame->m_fCanChi.IsSet() && t.frame->m_fCanHu.IsSet());
    Expect(t, "action_bar", GetParam());
}

TEST_P(GoldenFrames, WithTheChowChoices) {
    SceneFrame t(true, GetParam());
    ToTheClaim(t);
    t.frame->m_ActionMenu.Select(t_ActionMenu::CHI);
    t.frame->PerformActionButton();
    ASSERT_TRUE(t.frame->m_fChiMenuOpen.IsSet());
    ASSERT_EQ(t.frame->m_TileMenu.m_nCount, 3);
    t.frame->PressRight();
    Expect(t, "chow_choices", GetParam());
}

TEST_P(GoldenFrames, AfterAWin) {
    SceneFrame t(true, GetParam());
    CMainFrame& f = *t.frame;
    ToTheClaim(t);
    f.m_ActionMenu.Select(t_ActionMenu::HU);
    f.PerformActionButton();
    // The server tells every hand and the win on the discard.
    const int pung[4] = {MELD_PENG, Tile("F"), Tile("F", 1), Tile("F", 2)};
    f.MenQian(1, 1, pung);
    const std::vector<int> right = Tiles("1p 1p/1 2p 3p 4p 6s 7s 8s S S/1");
    f.ShouNei(1, int(right.size()), right.data());
    f.HuPai(0, 0);
    ASSERT_TRUE(f.m_fHandOver.IsSet());
    ASSERT_EQ(f.m_ShouPaiCtrl[1].m_Slots[1].m_nState, int(t_TileSlot::FACE));
    Expect(t, "after_win", GetParam());
}

INSTANTIATE_TEST_SUITE_P(Depths, GoldenFrames, testing::Values(32, 16),
                         [](const testing::TestParamInfo<int>& i) { return "bits" + std::to_string(i.param); });

}  // namespace
