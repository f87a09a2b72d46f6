// The panels as a player sees them, composed headless at 32 and 16 bits and compared with
// the expected pictures (run with --update-expected to rewrite them after an intended change).
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "PanelsWorld.h"
#include "support/Golden.h"

namespace {

// The parameter is the colour depth, and it ends the picture's file name: score_sheet at 16 bits
// is compared with panels/score_sheet16.png. A new scene therefore needs one picture for each
// depth.
class GoldenFrames : public ::testing::TestWithParam<int> {
protected:
    void Expect(PanelsWorld& w, const std::string& name, RECT area) {
        testsupport::ExpectGoldenImage(
            testsupport::FixturePath("panels/" + name + std::to_string(GetParam()) + ".png"),
            PanelsWorld::Crop(w.Frame(), area));
        // A scene that reports an error fails even when its picture matches.
        EXPECT_EQ(w.Boxes(), std::vector<std::string>{});
    }
};

// The edges are left, top, right and bottom, so both strips are 108 pixels high.
const RECT kTopPanels{0, 6, 800, 114};
const RECT kOwnPanel{0, 487, 268, 595};

}  // namespace

TEST_P(GoldenFrames, StatusPanelsExtended) {
    PanelsWorld w(GetParam());
    w.SeatFourPlayers();
    w.frame->m_StatusMenu[1].SetTurn(TRUE);
    // The line is long enough to wrap, which puts the multi-line layout into the picture as well.
    w.frame->StatusPhrase(2, "Hello table! A long line of chat wraps.");
    Expect(w, "status_extended_top", kTopPanels);
    Expect(w, "status_extended_own", kOwnPanel);
}

TEST_P(GoldenFrames, StatusPanelsTiny) {
    PanelsWorld w(GetParam());
    w.SeatFourPlayers();
    for (int pos = 0; pos < 4; ++pos) w.frame->StatusCloseExtend(pos, 1);
    // Time has to pass after the close calls, so that the picture shows the panels at rest in
    // their small form.
    w.PlayOut(80);
    Expect(w, "status_tiny_top", kTopPanels);
    Expect(w, "status_tiny_own", kOwnPanel);
}

// The sheet as the end-of-hand fill leaves it after a self-drawn win, with the moneys of the
// money message and one seat's score tip.
TEST_P(GoldenFrames, ScoreSheetAfterAWin) {
    PanelsWorld w(GetParam());
    w.SeatFourPlayers();
    t_ScoreMenu& s = w.frame->m_ScoreMenu;
    const char* names[4] = {"Mei", "Ace", "North", "Wendy"};
    for (int i = 0; i < 4; ++i) s.SetName(i, names[i]);
    s.SetInfo("東風南局：門風東");
    s.SetResult("Ace 自摸");
    // Old rows must go before the new ones are added, and ShowRows comes after the last AddRow.
    s.ClearRows();
    s.BringToTop();
    s.ShowSheet();
    const int items[][2] = {{1, 1}, {5, 2}, {12, 1}, {30, 3}, {44, 1}, {60, 2}, {73, 1}};
    // The first number of each pair counts from 1 while RowOfFan counts from 0, so 73 looks up 72.
    // The 78 below is already counted from 0 and goes into the separate extra area.
    for (const auto& item : items) EXPECT_TRUE(s.AddRow(s.m_rcRow, s.RowOfFan(item[0] - 1), item[1]));
    EXPECT_TRUE(s.AddRow(s.m_rcExtra, s.RowOfFan(78), 11));
    s.ShowRows();
    s.SelectContinue();
    s.StartCountdown(10);
    const int moneys[4] = {-1200, 3600, -1200, -1200};
    // The amount and its sign are passed apart: -1200 becomes 1200 with the minus flag set.
    for (int i = 0; i < 4; ++i) s.SetMoney(i, std::abs(moneys[i]), moneys[i] < 0);
    s.ShowScoreTip(1, "+2 tai bonus");
    // The clock is moved by hand, so the countdown shows the same remaining time in every run.
    w.h.clock.Advance(3000);
    EXPECT_EQ(s.UpdateCountdown(), 0);
    Expect(w, "score_sheet", {150, 92, 800, 432});
}

TEST_P(GoldenFrames, CycleSheet) {
    PanelsWorld w(GetParam());
    w.SeatFourPlayers();
    const char* result[] = {"100", "-50", "100", "0", "3", "4", "1", "4"};
    // The array is passed as a pointer, so the 8 must be kept equal to its length.
    w.frame->CycleResult(result, 8);
    EXPECT_TRUE(w.frame->m_CycleMenu.m_bShown);
    Expect(w, "cycle_sheet", {180, 110, 620, 410});
}

TEST_P(GoldenFrames, OptionBarWithAnOpenChat) {
    PanelsWorld w(GetParam());
    const char* lines[] = {"[系統公告]: Ace 加入。", "[Ace]: Good luck everybody, and may the tiles be kind to us",
                           "[Mei]: 大家好"};
    for (const char* line : lines) w.frame->AddMessageLine(line, 0xFFFFFF);
    // The second colour and the mix of scripts put different kinds of text into one picture.
    w.frame->AddMessageLine("[系統公告]: 本桌遊戲結束(玩家金幣不足)", 0x0FF2F5);
    w.frame->m_fChatMode.Set();
    w.frame->ChatInputFocus(TRUE);
    // Without the unsigned cast, a character above 127 would be sign-extended into a huge WPARAM.
    for (char c : std::string("hi all")) w.frame->m_OptionMenu.m_pInputX->OnChar(WPARAM((unsigned char)c), 0);
    w.RunFor(2000);  // the slide frame moves in
    Expect(w, "option_bar", {264, 488, 800, 594});
}

TEST_P(GoldenFrames, SettingPanel) {
    PanelsWorld w(GetParam());
    // The order follows a player's hand: moving over the button makes it active, and releasing on
    // it opens the panel. Only then can a choice inside the panel be clicked.
    w.Notify(54, GLN_MOUSEMOVE, 730, 130);
    EXPECT_TRUE(w.frame->m_SettingMenu.m_pButton->IsActive());
    w.Notify(55, GLN_LBUTTONUP, 700, 160);
    EXPECT_TRUE(w.frame->m_SettingMenu.m_bShown);
    // The position is asked from the check itself, so the click still hits if the layout moves.
    // Index 1 is the "off" choice, and two pixels in from the corner lies inside it.
    RECT off = w.frame->m_SettingMenu.m_pChecks[t_SettingMenu::BUBBLE][1]->GetRect();
    w.Notify(56, GLN_LBUTTONUP, off.left + 2, off.top + 2);
    EXPECT_EQ(w.frame->m_SettingMenu.GetCheck(t_SettingMenu::BUBBLE), 0);
    Expect(w, "setting_panel", {270, 120, 750, 424});
}

// The generated names, such as 32Bits, must consist of letters and digits to be valid test names.
INSTANTIATE_TEST_SUITE_P(Depths, GoldenFrames, ::testing::Values(32, 16), [](const auto& info) {
    return std::to_string(info.param) + "Bits";
});
