// The player list with its mute boxes and the player query panel.
#include "frame/CMainFrame.h"
#include "panels/PanelPictures.h"

// Everything but the list itself is closed first, then the rows are rebuilt from m_mapRecord at
// each opening, so the list shows the players known at that moment.
void CMainFrame::OpenListMenu() {
    ClosePanelsFor(1);
    m_ListMenu.Clear();
    // Two passes over the same map put the type 0 players, in their own colour, ahead of the type
    // 1 players. A record with no entry in m_mapPlayerType, or with another type, gets no row.
    for (int type : {0, 1}) {
        const COLORREF colour = type == 0 ? 0xB4F0F0 : 0xFFFFFF;
        for (const auto& person : m_mapRecord) {
            if (person.first.IsEmpty()) continue;
            auto t = m_mapPlayerType.find(person.first);
            if (t == m_mapPlayerType.end() || t->second != type) continue;
            auto name = m_mapNickname.find(person.first);
            // A player without a nickname still gets a row, with an empty name. When a row cannot
            // be made, the return skips Show, so a half-filled list is not opened from here.
            if (!m_ListMenu.AddEntry(person.first, name == m_mapNickname.end() ? "" : name->second.GetString(), colour)) {
                PanelFailure("Failed to create GLLabel lp");
                return;
            }
        }
    }
    // A uid missing from m_mapMute counts as not muted, and find keeps this lookup from adding
    // entries.
    m_ListMenu.SetBoxes([this](const std::string& uid) {
        auto mute = m_mapMute.find(uid);
        return mute != m_mapMute.end() && mute->second != 0;
    });
    m_ListMenu.BringToTop();
    m_ListMenu.Show();
}

LRESULT CMainFrame::OnIgnoreClick(WPARAM, LPARAM lParam) {
    // HitBox gives a negative row for a click outside the boxes, which must be ruled out before
    // the row indexes m_pIgnores.
    const int row = m_ListMenu.HitBox(panels::PointX(lParam), panels::PointY(lParam));
    if (row < 0) return 0;
    const BOOL checked = m_ListMenu.m_pIgnores[row]->IsChecked();
    if (const std::string* uid = m_ListMenu.GetRow(row)) m_mapMute[*uid] = checked ? 0 : 1;
    return 0;
}

LRESULT CMainFrame::OnListPageUp(WPARAM, LPARAM) {
    m_ListMenu.PageUp();
    // The rows stand for other players after paging, so their boxes are set again from m_mapMute.
    // The [] lookup adds a 0 entry for a new uid, which reads as not muted.
    m_ListMenu.SetBoxes([this](const std::string& uid) { return m_mapMute[uid] != 0; });
    return 0;
}

LRESULT CMainFrame::OnListPageDown(WPARAM, LPARAM) {
    m_ListMenu.PageDown();
    m_ListMenu.SetBoxes([this](const std::string& uid) { return m_mapMute[uid] != 0; });
    return 0;
}

LRESULT CMainFrame::OnListExitClick(WPARAM, LPARAM) {
    m_ListMenu.Hide();
    return 0;
}

LRESULT CMainFrame::OnPlayerLabelClick(WPARAM, LPARAM lParam) {
    const int row = m_ListMenu.HitRow(panels::PointX(lParam), panels::PointY(lParam));
    const std::string* found = row < 0 ? nullptr : m_ListMenu.GetRow(row);
    if (!found) return 0;
    // The uid is copied while the list is still open, so nothing below depends on the list's own
    // string after Hide.
    const std::string uid = *found;
    m_ListMenu.Hide();
    // The [] lookups here and for the nickname add an empty entry for an unknown uid, so the query
    // panel can be filled either way.
    const t_UserRecord& record = m_mapRecord[uid];
    m_QueryMenu.Fill(m_mapNickname[uid], record, IsSlotFlagSet(record.Get(t_UserRecord::CHARACTER)),
                     panels::GuildName(record.Get(t_UserRecord::GUILD)).c_str());
    m_QueryMenu.BringToTop();
    m_QueryMenu.Show();
    return 0;
}

LRESULT CMainFrame::OnQueryExitClick(WPARAM, LPARAM) {
    m_QueryMenu.Hide();
    return 0;
}
