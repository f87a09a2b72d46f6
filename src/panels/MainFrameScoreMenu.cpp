// The score sheet's handlers and the end-of-hand helpers around it.
#include "frame/CMainFrame.h"

BOOL CMainFrame::IsScoreMenuShown() { return m_ScoreMenu.m_bShown ? TRUE : FALSE; }

int CMainFrame::UpdateScoreCountdown() { return m_ScoreMenu.UpdateCountdown(); }

// The timer is stopped and the sheet hidden whichever choice was made. The choice is read only
// after Hide, so Hide has to leave m_nChoose alone. Any choice but CHOOSE_EXIT sends the text, and
// only while a session exists.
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

// The score sheet goes before the cycle sheet, so one call toggles at most one of them. FALSE
// tells the caller that neither was shown and nothing changed.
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
