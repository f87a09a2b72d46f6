// The owner's join panel and the joiner's wait board: their handlers and what the dispatcher
// and the end of a game ask of them.
#include <cstring>
#include <string>

#include "frame/CMainFrame.h"
#include "platform/Clock.h"
#include "panels/PanelPictures.h"

// Runs the two panels around joining a table. Both are rebuilt from their layout text whenever
// they are opened, and a failed build ends the opening before anything is shown or timed. The wait
// board works with TIMER_WAIT, which is stopped when the owner's panel takes its place or the
// joiner aborts. On the owner's panel a query click stores the row in m_nSelect, and the accept
// and reject handlers act on that row.
void CMainFrame::OpenWaitMenu() {
    if (!LoadWaitMenu(ExtractStreamRetry(m_pRes01.get(), "resource\\wwm.ini"))) return;
    m_WaitMenu.Show();
    m_WaitMenu.RestartClock(platform::Tick());
    SetTimer(TIMER_WAIT, 500);
}

// Unlike OpenWaitMenu, this neither restarts the clock nor sets TIMER_WAIT.
void CMainFrame::ReopenWaitMenu() {
    if (!LoadWaitMenu(ExtractStreamRetry(m_pRes01.get(), "resource\\wwm.ini"))) return;
    m_WaitMenu.BringToTop();
    m_WaitMenu.Show();
}

void CMainFrame::UpdateWaitTime() { m_WaitMenu.UpdateTime(); }

void CMainFrame::FillJoinMenuWithGamers() {
    const std::string own = PanelsOwnUid();
    for (const auto& person : m_mapNickname) {
        if (person.first.IsEmpty() || person.first == own.c_str()) continue;
        auto type = m_mapPlayerType.find(person.first);
        // Type 0 is the gamer kind set by PlayerList, so watchers (1) and computers (2) get no
        // row.
        if (type == m_mapPlayerType.end() || type->second != 0) continue;
        m_JoinMenu.AddRequest(person.first, person.second);
        const int row = m_JoinMenu.FindRow(person.first);
        m_JoinMenu.SetRowState(row, t_JoinMenu::STATE_ACCEPTED);
    }
}

void CMainFrame::OpenOwnerJoinMenu() {
    if (m_WaitMenu.m_bShown) {
        KillTimer(TIMER_WAIT);
        m_WaitMenu.Hide();
    }
    if (!LoadJoinMenu(ExtractStreamRetry(m_pRes01.get(), "resource\\wjm.ini"))) return;
    m_JoinMenu.Reinitialise();
    FillJoinMenuWithGamers();
    m_JoinMenu.BringToTop();
    m_JoinMenu.Show();
}

LRESULT CMainFrame::OnJoinQueryClick(WPARAM, LPARAM lParam) {
    const int row = m_JoinMenu.HitQuery(panels::PointX(lParam), panels::PointY(lParam));
    if (row < 0) return 0;
    if (m_JoinMenu.m_nState[row] != t_JoinMenu::STATE_ACCEPTED) panels::Show(m_JoinMenu.m_pAccept);
    panels::Show(m_JoinMenu.m_pReject);
    m_JoinMenu.m_nSelect = row;
    const platform::CString uid = m_JoinMenu.m_strUID[row];
    if (uid.IsEmpty()) return 0;
    const t_UserRecord& record = m_mapRecord[uid];
    m_JoinMenu.FillColumns(m_mapNickname[uid], record, IsSlotFlagSet(record.Get(t_UserRecord::CHARACTER)),
                     panels::GuildName(record.Get(t_UserRecord::GUILD)).c_str());
    return 0;
}

LRESULT CMainFrame::OnJoinAcceptClick(WPARAM, LPARAM) {
    const int row = m_JoinMenu.m_nSelect;
    // Rows run from 0 to 2, and -1 is the "nothing selected" value that a reject leaves behind.
    if (row < 0 || row > 2) return 0;
    panels::Hide(m_JoinMenu.m_pAccept);
    m_JoinMenu.SetRowState(row, t_JoinMenu::STATE_ACCEPTED);
    PanelsSendText((std::to_string(103) + " " + m_JoinMenu.m_strUID[row].str()).c_str());
    // The last acceptance can complete the table. CountReadyGamers still checks for four gamers
    // with received records before it sends anything.
    if (m_JoinMenu.AllAccepted()) CountReadyGamers();
    return 0;
}

LRESULT CMainFrame::OnJoinRejectClick(WPARAM, LPARAM) {
    const int row = m_JoinMenu.m_nSelect;
    if (row < 0 || row > 2) return 0;
    // The id goes out whole from its own string, never through the panel's 256-byte buffer.
    const std::string uid = m_JoinMenu.m_strUID[row].str();
    // Runs only after the id has been copied out, because both requests below still need it.
    m_JoinMenu.ClearRow(row);
    panels::Hide(m_JoinMenu.m_pAccept);
    panels::Hide(m_JoinMenu.m_pReject);
    m_JoinMenu.m_nSelect = -1;
    // An empty row is cleared and deselected as well, but there is nobody to name in a request.
    if (uid.empty()) return 0;
    PanelsSendText((std::to_string(104) + " " + uid).c_str());
    PanelsSendText((std::to_string(111) + " " + uid).c_str());
    return 0;
}

LRESULT CMainFrame::OnWaitAbortClick(WPARAM, LPARAM) {
    KillTimer(TIMER_WAIT);
    Post(WM_CLOSE);
    return 0;
}
