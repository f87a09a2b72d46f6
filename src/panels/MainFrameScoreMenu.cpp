// The score sheet's handlers and the end-of-hand helpers around it.
#include "frame/CMainFrame.h"

BOOL CMainFrame::IsScoreMenuShown() { return m_ScoreMenu.m_bShown ? TRUE : FALSE; }

int CMainFrame::UpdateScoreCountdown() { return m_ScoreMenu.UpdateCountdown(); }

LRESULT CMainFrame::OnScoreMenuFinish(WPARAM, LPARAM) {
    KillTimer(TIMER_SCORE);
    m_ScoreMenu.Hide();
    if (m_ScoreMenu.m_nChoose == t_ScoreMenu::CHOOSE_EXIT) {
        m_fPlaying.Clear();
        Post(WM_CLOSE);
    } else if (PanelsSessionExists()) {
        PanelsSendText("134");
    }
    return 0;
}

LRESULT CMainFrame::OnScoreContinueClick(WPARAM, LPARAM) {
    m_ScoreMenu.SelectContinue();
    return 0;
}

LRESULT CMainFrame::OnScoreExitClick(WPARAM, LPARAM) { return 0; }

LRESULT CMainFrame::OnScorePageUp(WPARAM, LPARAM) {
    m_ScoreMenu.PageUp();
    return 0;
}

LRESULT CMainFrame::OnScorePageDown(WPARAM, LPARAM) {
    m_ScoreMenu.PageDown();
    return 0;
}

void CMainFrame::ToggleScoreTip() { m_ScoreMenu.ToggleTips(); }

BOOL CMainFrame::ToggleSheetChoice() {
    if (m_ScoreMenu.m_bShown) {
        m_ScoreMenu.ToggleChoice();
        return TRUE;
    }
    if (m_CycleMenu.m_bShown) {
        m_CycleMenu.ToggleChoice();
        return TRUE;
    }
    return FALSE;
}

void CMainFrame::SetScoreSheetMoney(int seat, int amount) {
    if (seat < 0 || seat > 3) return;
    m_ScoreMenu.SetMoney(seat, m_StatusMenu[0].FormatMoney(amount), amount < 0);
}

void CMainFrame::SetScoreSheetLines(const char* info, const char* result) {
    m_ScoreMenu.SetInfo(info);
    m_ScoreMenu.SetResult(result);
}

void CMainFrame::ShowScoreTip(int seat, const char* text) { m_ScoreMenu.ShowScoreTip(seat, text); }

void CMainFrame::HideScoreSheets() {
    if (m_ScoreMenu.m_bShown) {
        KillTimer(TIMER_SCORE);
        m_ScoreMenu.Hide();
    }
    if (m_CycleMenu.m_bShown) {
        KillTimer(TIMER_CYCLE);
        m_CycleMenu.Hide();
    }
}
