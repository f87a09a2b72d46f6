// The end of a cycle: the server's result, the cycle sheet and what finishing it starts.
#include <cstdlib>
#include <string>

#include "frame/CMainFrame.h"

BOOL CMainFrame::IsCycleMenuShown() { return m_CycleMenu.m_bShown ? TRUE : FALSE; }

// The strings are grouped by figure: seat s has its money at s, its result at 4 + s and, with
// twelve fields, the fourth figure at 8 + s. Result 3 is a win, 4 a loss, and other values are
// shown as a draw.
void CMainFrame::CycleResult(const char* const* values, int fields) {
    // Seat moneys and results, then optionally a fourth figure per seat.
    if (fields < 8 || !values) return;
    m_fHandOver.Set();
    const bool figures = fields == 12;
    int money[4], result[4], figure[4] = {0, 0, 0, 0};
    for (int s = 0; s < 4; ++s) {
        money[s] = std::atoi(values[s]);
        result[s] = std::atoi(values[4 + s]);
        if (figures) figure[s] = std::atoi(values[8 + s]);
        const char* uid = PanelsSeatUid(s);
        auto found = m_mapRecord.find(uid);
        // A seat without a record skips the statistics only; its money and result are already
        // stored for the sheet.
        if (found == m_mapRecord.end()) continue;
        int* v = found->second.values;
        ++v[t_UserRecord::PLAYED];
        if (result[s] != 3 && result[s] != 4) continue;
        const bool won = result[s] == 3;
        ++v[won ? t_UserRecord::WON : t_UserRecord::LOST];
        ++v[won ? t_UserRecord::WIN_STREAK : t_UserRecord::LOSE_STREAK];
        // A win ends the losing streak and a loss the winning one; a draw leaves both as they
        // were.
        v[won ? t_UserRecord::LOSE_STREAK : t_UserRecord::WIN_STREAK] = 0;
        const int pos = PanelsConvertPos(s);
        if (pos >= 0 && pos < 4)
            m_StatusMenu[pos].SetTitle(found->second.text, v[won ? t_UserRecord::WIN_STREAK : t_UserRecord::LOSE_STREAK],
                                       won);
    }
    int order[4];
    bool placed[4] = {false, false, false, false};
    // Picks the richest seat left for each row. The strict comparison puts the lower seat first on
    // a tie: 100, 300, 100, -50 gives seats 1, 0, 2, 3.
    for (int row = 0; row < 4; ++row) {
        int best = -1;
        for (int s = 0; s < 4; ++s)
            if (!placed[s] && (best < 0 || money[s] > money[best])) best = s;
        placed[best] = true;
        order[row] = best;
    }
    // The records are updated by now, so a sheet that fails to load costs only the display and its
    // timer.
    if (!LoadCycleMenu(ExtractStreamRetry(m_pRes01.get(), "resource\\wcm.ini"))) return;
    for (int row = 0; row < 4; ++row) {
        const int s = order[row];
        auto name = m_mapNickname.find(PanelsSeatUid(s));
        m_CycleMenu.SetName(row, name == m_mapNickname.end() ? "" : name->second.GetString());
        m_CycleMenu.SetMoney(row, m_StatusMenu[0].FormatMoney(money[s]), money[s] < 0);
        m_CycleMenu.SetResult(row, result[s] == 3 ? "勝 + 1" : result[s] == 4 ? "負 + 1" : "和 + 1");
        if (figures) m_CycleMenu.SetNumber(row, figure[s]);
    }
    m_CycleMenu.SelectContinue();
    m_CycleMenu.BringToTop();
    if (figures)
        m_CycleMenu.ShowFourColumns();
    else
        m_CycleMenu.ShowThreeColumns();
    SetTimer(TIMER_CYCLE, 10000);
    // Changes the preset choice from continue to exit; the sheet is still shown.
    if (m_fAutoPlay.IsSet() || m_fQuanOverExit.IsSet()) m_CycleMenu.SelectExit();
}

LRESULT CMainFrame::OnCycleContinueClick(WPARAM, LPARAM) {
    // The continue button cannot override m_fQuanOverExit; the choice stays on exit.
    if (m_fQuanOverExit.IsSet())
        m_CycleMenu.SelectExit();
    else
        m_CycleMenu.SelectContinue();
    return 0;
}

LRESULT CMainFrame::OnCycleExitClick(WPARAM, LPARAM) {
    m_CycleMenu.SelectExit();
    return 0;
}

LRESULT CMainFrame::OnCycleMenuFinish(WPARAM, LPARAM) {
    // Stopped first, so that the timer does not fire for a sheet already dealt with.
    KillTimer(TIMER_CYCLE);
    m_CycleMenu.Hide();
    if (m_CycleMenu.m_nChoose == t_CycleMenu::CHOOSE_EXIT || m_fQuanOverExit.IsSet()) {
        // Cleared before the close is posted, so the closing code finds it clear.
        m_fPlaying.Clear();
        Post(WM_CLOSE);
        return 0;
    }
    PanelsResetTableMoney();
    // After a whole game the chief gets the owner's menu, and others get the wait menu only with
    // player type 0 at table type 1. Between cycles, "135" is sent instead.
    if (m_fGameEnded.IsSet()) {
        m_fGameEnded.Clear();
        // Made a string so that the ids are compared by content and not by address.
        if (std::string(PanelsOwnUid()) == PanelsChiefUid())
            OpenOwnerJoinMenu();
        else if (PanelsPlayerType() == 0 && PanelsTableType() == 1)
            ReopenWaitMenu();
    } else {
        PanelsSendText("135");
    }
    m_CycleMenu.SelectContinue();
    return 0;
}
