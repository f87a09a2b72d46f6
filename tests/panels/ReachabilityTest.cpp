// Every panel reached as a player reaches it: by the mouse on the widgets (their
// notifications through the frame's message map) or by the table's keys.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PanelsWorld.h"

namespace {

POINT Inside(const GLObject* w) { return POINT{w->GetX() + w->GetWidth() / 2, w->GetY() + w->GetHeight() / 2}; }

void Click(PanelsWorld& w, int k, const GLObject* widget, int code = GLN_LBUTTONUP) {
    const POINT p = Inside(widget);
    w.PointAt(p.x, p.y);
    w.Notify(k, code, p.x, p.y);
}

}  // namespace

TEST(Reachability, TheOptionBarOpensItsPanels) {
    PanelsWorld w;
    CMainFrame& f = *w.frame;
    auto& large = f.m_OptionMenu.m_pButton[t_OptionMenu::OPTION_LARGE];
    f.m_mapNickname["bob"] = "Bob";
    f.m_mapPlayerType["bob"] = 0;
    f.m_mapRecord["bob"];
    Click(w, 16, large[1].get());
    EXPECT_TRUE(f.m_ListMenu.m_bShown);
    // A name of the list opens the query panel with the person's record.
    const POINT row = f.m_ListMenu.m_ptRow[0];
    w.Notify(42, GLN_LBUTTONUP, row.x + 2, row.y + 2);
    EXPECT_TRUE(f.m_QueryMenu.m_bShown);
    EXPECT_FALSE(f.m_ListMenu.m_bShown);
    EXPECT_EQ(f.m_QueryMenu.m_pColumns[0]->GetText(), "Bob");
    Click(w, 41, f.m_QueryMenu.m_pExit.get());
    EXPECT_FALSE(f.m_QueryMenu.m_bShown);

    Click(w, 16, large[2].get());
    EXPECT_TRUE(f.m_PictureMenu.m_bShown);
    const RECT cell = f.m_PictureMenu.m_rcCell[4];
    w.Notify(33, GLN_MOUSEMOVE, cell.left + 2, cell.top + 2);
    EXPECT_EQ(f.m_PictureMenu.m_pPicture->GetFrame(), 4);
    w.Notify(34, GLN_LBUTTONUP, cell.left + 2, cell.top + 2);
    EXPECT_FALSE(f.m_PictureMenu.m_bShown);

    Click(w, 16, large[3].get());
    EXPECT_TRUE(f.m_PhraseMenu.m_bShown);
    Click(w, 37, f.m_PhraseMenu.m_pEmotion.get());
    Click(w, 37, f.m_PhraseMenu.m_pEmotion.get());
    Click(w, 38, f.m_PhraseMenu.m_pIndex.get());
    Click(w, 38, f.m_PhraseMenu.m_pIndex.get());
    Click(w, 38, f.m_PhraseMenu.m_pIndex.get());
    EXPECT_EQ(f.m_PhraseMenu.m_pHotKey->GetText(), "熱鍵： SHIFT - F4");
    Click(w, 39, f.m_PhraseMenu.m_pPlay.get());
    EXPECT_FALSE(f.m_PhraseMenu.m_bShown);

    Click(w, 18, f.m_OptionMenu.m_pEmotionButton.get());
    EXPECT_TRUE(f.m_EmotionMenu.m_bShown);
    Click(w, 53, f.m_EmotionMenu.m_pExit.get());
    EXPECT_FALSE(f.m_EmotionMenu.m_bShown);
    EXPECT_EQ(w.TakeRequests(), (std::vector<std::string>{"139 4", "138 11"}));
}

TEST(Reachability, KeysOfTheTable) {
    PanelsWorld w;
    CMainFrame& f = *w.frame;
    // Enter: chat mode with the input focused; typed text goes out on Enter.
    f.PressEnter();
    EXPECT_TRUE(f.m_fChatMode.IsSet());
    EXPECT_EQ(f.m_pScreen->GetFocusObject(), f.m_OptionMenu.m_pInputX.get());
    for (char c : std::string("gg")) f.m_OptionMenu.m_pInputX->OnChar(WPARAM(c), 0);
    f.m_OptionMenu.m_pInputX->OnChar(13, 0);
    w.Pump();
    EXPECT_EQ(w.TakeRequests(), std::vector<std::string>{"118 gg"});
    f.PressEscape();
    EXPECT_FALSE(f.m_fChatMode.IsSet());
    // F3 and Shift-F3 send the phrases of the hot keys; Page Up and Down scroll the log.
    f.m_Hooks.SendPhraseHotkey(f, 3, FALSE);
    f.m_Hooks.SendPhraseHotkey(f, 3, TRUE);
    EXPECT_EQ(w.TakeRequests(), (std::vector<std::string>{"138 2", "138 10"}));
    for (int i = 0; i < 12; ++i) f.AddMessageLine(("line " + std::to_string(i)).c_str(), 0xFFFFFF);
    const int end = f.m_OptionMenu.m_pLog->GetFirstVisible();
    f.m_Hooks.ScrollMessageUp(f);
    EXPECT_LT(f.m_OptionMenu.m_pLog->GetFirstVisible(), end);
    f.m_Hooks.ScrollMessageDown(f);
    EXPECT_EQ(f.m_OptionMenu.m_pLog->GetFirstVisible(), end);
    // Escape closes the open panels; a right click the first of them.
    f.m_PictureMenu.Open();
    f.m_SettingMenu.Show();
    f.PressEscape();
    EXPECT_FALSE(f.m_PictureMenu.m_bShown || f.m_SettingMenu.m_bShown);
    f.m_PhraseMenu.Show();
    EXPECT_TRUE(f.m_Hooks.CloseFirstOpenPanel(f));
    EXPECT_FALSE(f.m_PhraseMenu.m_bShown);
    EXPECT_FALSE(f.m_Hooks.CloseFirstOpenPanel(f));
}

TEST(Reachability, SheetsFinishBySpaceTabAndTime) {
    PanelsWorld w;
    CMainFrame& f = *w.frame;
    // The score sheet on continue finishes when its countdown is up (request 134 goes out only
    // with a session binding: none here).
    f.m_ScoreMenu.ShowSheet();
    f.m_ScoreMenu.SelectContinue();
    f.m_ScoreMenu.StartCountdown(10);
    f.SetTimer(CMainFrame::TIMER_SCORE, 500);
    w.RunFor(9900);
    EXPECT_TRUE(f.m_ScoreMenu.m_bShown);
    EXPECT_EQ(f.m_ScoreMenu.m_pTime->GetText(), "結束倒數： 01 秒");
    w.RunFor(200);
    EXPECT_FALSE(f.m_ScoreMenu.m_bShown);
    EXPECT_EQ(f.m_ScoreMenu.m_pTime->GetText(), "結束倒數： 00 秒");
    // The cycle sheet: shown by the result, finished by its button; request 135 goes out.
    const char* result[] = {"1", "2", "3", "4", "3", "4", "1", "4", "9", "8", "7", "6"};
    f.CycleResult(result, 12);
    EXPECT_TRUE(f.m_CycleMenu.m_bShown);
    EXPECT_EQ(f.m_CycleMenu.m_nLayout, 2) << "twelve fields: four columns";
    f.PressTab();
    EXPECT_EQ(f.m_CycleMenu.m_nChoose, t_CycleMenu::CHOOSE_EXIT);
    Click(w, 28, f.m_CycleMenu.m_pChooses[0].get());
    EXPECT_EQ(f.m_CycleMenu.m_nChoose, t_CycleMenu::CHOOSE_CONTINUE);
    Click(w, 30, f.m_CycleMenu.m_pFinish.get());
    EXPECT_FALSE(f.m_CycleMenu.m_bShown);
    EXPECT_EQ(w.TakeRequests(), std::vector<std::string>{"135"});
    // A second result reuses the sheet; with automatic play it opens on exit.
    f.m_fAutoPlay.Set();
    f.CycleResult(result, 8);
    EXPECT_EQ(f.m_CycleMenu.m_nLayout, 1);
    EXPECT_EQ(f.m_CycleMenu.m_nChoose, t_CycleMenu::CHOOSE_EXIT);
    f.m_CycleMenu.Hide();
    f.KillTimer(CMainFrame::TIMER_CYCLE);
    // Tab chooses exit on the score sheet (its box in state 0); Space finishes it and the
    // window closes without a question.
    f.m_ScoreMenu.ShowSheet();
    f.m_fPlaying.Set();
    f.PressTab();
    EXPECT_EQ(f.m_ScoreMenu.m_nChoose, t_ScoreMenu::CHOOSE_EXIT);
    EXPECT_EQ(f.m_ScoreMenu.m_pChooses[t_ScoreMenu::CHOOSE_EXIT]->IsChecked(), FALSE);
    f.PressTab();
    f.PressTab();
    f.PressSpace();
    EXPECT_FALSE(f.m_ScoreMenu.m_bShown);
    EXPECT_FALSE(f.m_fPlaying.IsSet());
    EXPECT_TRUE(f.IsAlive());
    w.Pump();
    EXPECT_FALSE(f.IsAlive()) << "closed";
}

TEST(Reachability, JoinAndWaitPanels) {
    PanelsWorld w;
    CMainFrame& f = *w.frame;
    std::snprintf(f.m_szUserName, sizeof f.m_szUserName, "me");
    std::snprintf(f.m_szChief, sizeof f.m_szChief, "me");
    f.m_ParaServer.Type = 1;
    f.OpenOwnerJoinMenu();
    ASSERT_TRUE(f.m_JoinMenu.m_bShown);
    for (const char* who : {"amy", "ben", "cat", "dan"}) f.PlayerJoin(who, who, 0);
    EXPECT_EQ(f.m_JoinMenu.m_strUID[2], "cat");
    EXPECT_EQ(f.m_JoinMenu.FindRow("dan"), -1) << "a fourth request has no row";
    w.Record("ben", {"1", "-12345", "2", "10", "3", "4", "4", "3", "6", "1", "11", "1565", "21", "6"});
    w.TakeRequests();
    Click(w, 19, f.m_JoinMenu.m_pQuery[1].get());
    EXPECT_TRUE(f.m_JoinMenu.m_pAccept->IsActive());
    EXPECT_EQ(f.m_JoinMenu.m_pColumn[1]->GetText(), "女");
    EXPECT_EQ(f.m_JoinMenu.m_pColumn[2]->GetText(), "1 天 2 時 5 分");
    EXPECT_EQ(f.m_JoinMenu.m_pColumn[3]->GetText(), "$:  - 12,345");
    EXPECT_EQ(f.m_JoinMenu.m_pColumn[8]->GetText(), "10 ％");
    Click(w, 20, f.m_JoinMenu.m_pAccept.get());
    Click(w, 21, f.m_JoinMenu.m_pReject.get());
    Click(w, 21, f.m_JoinMenu.m_pReject.get());  // no row selected any more: nothing
    EXPECT_EQ(w.TakeRequests(), (std::vector<std::string>{"103 ben", "104 ben", "111 ben"}));
    // The wait board: 75 s of waiting, then the owner's answer; abort closes the program.
    f.OpenWaitMenu();
    ASSERT_TRUE(f.m_WaitMenu.m_bShown);
    w.RunFor(75000);
    EXPECT_EQ(f.m_WaitMenu.m_pTime->GetText(), "已等待時間： 01 分 15 秒");
    EXPECT_EQ(f.m_WaitMenu.m_nDotsShown, 8);
    f.m_WaitMenu.AddBoardLine("桌長已同意您加入遊戲。");
    EXPECT_EQ(f.m_WaitMenu.m_pBoard->GetLineCount(), 1);
}

TEST(Reachability, InfoBoardSlidesOpenAndClosed) {
    PanelsWorld w;
    CMainFrame& f = *w.frame;
    Click(w, 31, f.m_InfoMenu.m_pOpen.get());
    EXPECT_TRUE(f.m_fInfoSlide.IsSet());
    int steps = 1;
    while (!f.InfoSlideStep()) ++steps;
    EXPECT_EQ(steps, 12);
    EXPECT_TRUE(f.m_InfoMenu.m_pTable->IsActive() && f.m_InfoMenu.m_pClose->IsActive());
    Click(w, 32, f.m_InfoMenu.m_pClose.get());
    while (!f.InfoSlideStep()) {
    }
    EXPECT_TRUE(f.m_InfoMenu.m_pOpen->IsActive());
    EXPECT_FALSE(f.m_InfoMenu.m_pTable->IsActive());
    // The turn countdown: the warning values once each in the last five seconds.
    f.m_InfoMenu.StartCountdown(20);
    std::vector<int> warned;
    for (int t = 0; t < 50; ++t) {
        w.h.clock.Advance(500);
        const int left = f.TurnCountdownTick(0);
        if (left >= 0 && left <= 5) warned.push_back(left);
    }
    EXPECT_EQ(warned, (std::vector<int>{5, 4, 3, 2, 1, 0}));
}

TEST(Reachability, StatusPanelCornerSwitchesForms) {
    PanelsWorld w;
    CMainFrame& f = *w.frame;
    std::snprintf(f.m_szUserName, sizeof f.m_szUserName, "me");
    const char* list[] = {"me", "Mei"};
    f.PlayerList(1, 0, 0, list, 2);
    w.PlayOut();
    ASSERT_EQ(f.m_StatusMenu[0].m_nStatus, t_StatusMenu::STATUS_EXTEND);
    w.PointAt(65, 487 + 8);  // the extended form's corner
    w.Notify(8, GLN_LBUTTONUP, 65, 495);
    w.PlayOut(80);
    EXPECT_EQ(f.m_StatusMenu[0].m_nStatus, t_StatusMenu::STATUS_TINY);
    EXPECT_EQ(f.m_StatusChange[0].bDone, 1);
    w.PointAt(258, 487 + 74);  // the own tiny form's corner
    w.Notify(8, GLN_LBUTTONUP, 258, 561);
    w.PlayOut(80);
    EXPECT_EQ(f.m_StatusMenu[0].m_nStatus, t_StatusMenu::STATUS_EXTEND);
    // During the seat draw a click changes nothing.
    f.m_fSeatAnime.Set();
    w.PointAt(65, 495);
    w.Notify(8, GLN_LBUTTONUP, 65, 495);
    w.PlayOut(80);
    EXPECT_EQ(f.m_StatusMenu[0].m_nStatus, t_StatusMenu::STATUS_EXTEND);
}

TEST(Reachability, FourPanelsReadyPostTheSeatStepOnce) {
    PanelsWorld w;
    CMainFrame& f = *w.frame;
    int seatSteps = 0;
    platform::Window::Handler before = f.ReplaceHandler(
        [&](platform::Window& win, UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
            if (message == WM_ANIMESEAT) ++seatSteps;
            return before(win, message, wParam, lParam);
        });
    f.m_fWaitStatusPanels.Set();
    for (int pos = 0; pos < 4; ++pos) f.StatusToggle(pos);
    w.PlayOut(80);
    EXPECT_EQ(seatSteps, 1);
    for (const auto& c : f.m_StatusChange) EXPECT_EQ(c.bDone, 0) << "cleared after the signal";
    for (int pos = 0; pos < 4; ++pos) {
        EXPECT_EQ(f.m_StatusMenu[pos].m_nStatus, t_StatusMenu::STATUS_CLOSE);
        EXPECT_EQ(f.m_nStatusForm[pos], 0);
    }
    f.ReplaceHandler(before);
}
