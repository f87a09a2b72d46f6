// What the game messages change on the seat status panels, and the closing of panels that
// make room for one another.
#include <cstring>
#include <string>

#include "frame/CMainFrame.h"

// The money of a seat's panel: with the cash view the table's winnings (the player's cash in
// the tooltip), else the cash (the table's winnings in the tooltip); the change is the score.
void CMainFrame::ShowSeatMoney(int seat, BOOL withTooltip) {
    const int pos = PanelsConvertPos(seat);
    if (pos < 0 || pos > 3) return;
    auto record = m_mapRecord.find(PanelsSeatUid(seat));
    const int cash = record == m_mapRecord.end() ? 0 : record->second.Get(t_UserRecord::CASH);
    const int money = PanelsTableMoney(seat), score = PanelsTableScore(seat);
    const bool cashView = m_SettingMenu.GetCheck(t_SettingMenu::CASH) != 0;
    m_StatusMenu[pos].SetMoney(cashView ? money : cash, score);
    if (withTooltip) m_StatusMenu[pos].SetMoneyTooltip(cashView ? cash : money);
}

// A game starts: the seat's money line from zero (the cash view) or from the cash.
void CMainFrame::ResetSeatMoney(int seat) {
    const int pos = PanelsConvertPos(seat);
    if (pos < 0 || pos > 3) return;
    auto record = m_mapRecord.find(PanelsSeatUid(seat));
    const int cash = record == m_mapRecord.end() ? 0 : record->second.Get(t_UserRecord::CASH);
    const bool cashView = m_SettingMenu.GetCheck(t_SettingMenu::CASH) != 0;
    m_StatusMenu[pos].SetMoney(cashView ? 0 : (cash < 0 ? -cash : cash), 0);
}

void CMainFrame::MarkChief(const char* ownerUid) {
    for (t_StatusMenu& panel : m_StatusMenu) panel.SetChief(ownerUid && panel.m_bInUse && panel.IsUID(ownerUid));
}

void CMainFrame::RefillOwnerPanel(const char* uid) {
    if (!uid || !m_mapNickname.count(uid)) return;
    for (int pos = 0; pos < 4; ++pos)
        if (m_StatusMenu[pos].IsUID(uid)) {
            m_StatusMenu[pos].ClearUID();
            StatusToggle(pos);
        }
    FillStatus(0, uid);
    m_StatusMenu[0].SetChief(TRUE);
    StatusOpenExtend(0);
    PanelsSetRefillOwner(false);
}

// Closes the picture (2), phrase (3), list (1), query and setting (5) panels but the one
// being opened; -1 closes all five.
void CMainFrame::ClosePanelsFor(int opening) {
    if (opening != 2) m_PictureMenu.Hide();
    if (opening != 3) m_PhraseMenu.Hide();
    if (opening != 1) m_ListMenu.Hide();
    m_QueryMenu.Hide();
    if (opening != 5) m_SettingMenu.Hide();
}

void CMainFrame::CloseOpenPanels() {
    if (m_PictureMenu.m_bShown) m_PictureMenu.Hide();
    if (m_PhraseMenu.m_bShown) m_PhraseMenu.Hide();
    if (m_ListMenu.m_bShown) m_ListMenu.Hide();
    if (m_QueryMenu.m_bShown) m_QueryMenu.Hide();
    if (m_SettingMenu.m_bShown) m_SettingMenu.Hide();
}

BOOL CMainFrame::CloseFirstOpenPanel() {
    if (m_PictureMenu.m_bShown) {
        m_PictureMenu.Hide();
    } else if (m_PhraseMenu.m_bShown) {
        m_PhraseMenu.Hide();
    } else if (m_ListMenu.m_bShown) {
        m_ListMenu.Hide();
    } else if (m_QueryMenu.m_bShown) {
        m_QueryMenu.Hide();
    } else {
        return FALSE;
    }
    return TRUE;
}

void CMainFrame::CloseTopPanels() {
    m_PictureMenu.Hide();
    m_PhraseMenu.Hide();
    m_ListMenu.Hide();
    m_QueryMenu.Hide();
}
