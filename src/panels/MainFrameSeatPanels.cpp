// What the game messages change on the seat status panels, and the closing of panels that
// make room for one another.
#include <cstring>
#include <string>

#include "frame/CMainFrame.h"

void CMainFrame::ShowSeatMoneyByCash(int seat, bool withTooltip) {
    const int pos = PanelsConvertPos(seat);
    if (pos < 0 || pos > 3) return;
    auto record = m_mapRecord.find(PanelsSeatUid(seat));
    const int cash = record == m_mapRecord.end() ? 0 : record->second.Get(t_UserRecord::CASH);
    const int money = PanelsTableMoney(seat), score = PanelsTableScore(seat);
    const bool cashView = m_SettingMenu.GetCheck(t_SettingMenu::CASH) != 0;
    m_StatusMenu[pos].SetMoney(cashView ? money : cash, score);
    if (withTooltip) m_StatusMenu[pos].SetMoneyTooltip(cashView ? cash : money);
}

void CMainFrame::ShowSeatMoney(int seat, int money, int score, int tooltip) {
    const int pos = PanelsConvertPos(seat);
    if (pos < 0 || pos > 3) return;
    m_StatusMenu[pos].SetMoney(money, score);
    m_StatusMenu[pos].SetMoneyTooltip(tooltip);
}

void CMainFrame::ResetSeatMoneyLabels() {
    const bool cashView = m_SettingMenu.GetCheck(t_SettingMenu::CASH) != 0;
    for (int seat = 0; seat < 4; ++seat) {
        const int pos = PanelsConvertPos(seat);
        if (pos < 0 || pos > 3) continue;
        auto record = m_mapRecord.find(PanelsSeatUid(seat));
        const int cash = record == m_mapRecord.end() ? 0 : record->second.Get(t_UserRecord::CASH);
        m_StatusMenu[pos].SetMoney(cashView ? 0 : (cash < 0 ? -cash : cash), 0);
    }
}

void CMainFrame::UpdateSeatPanels() {
    const int dealer = m_Rule.GetDealer();
    for (int seat = 0; seat < 4; ++seat) {
        const int pos = PanelsConvertPos(seat);
        if (pos < 0 || pos > 3) continue;
        t_StatusMenu& panel = m_StatusMenu[pos];
        panel.SetZhuang(seat == dealer, seat == dealer ? m_Rule.GetDealerRepeat() : 0);
        ShowSeatMoneyByCash(seat, false);
        panel.SetTurn(FALSE);
        panel.SetFeng(((seat - dealer) % 4 + 4) % 4);
    }
}

void CMainFrame::ClearSeatPanels() {
    for (t_StatusMenu& panel : m_StatusMenu) {
        panel.SetTurn(FALSE);
        panel.ResetFeng();
        panel.SetZhuang(FALSE, 0);
    }
}

void CMainFrame::MarkTurn(int seat) {
    const int current = PanelsConvertPos(seat);
    for (int pos = 0; pos < 4; ++pos) m_StatusMenu[pos].SetTurn(pos == current);
}

void CMainFrame::ShowPauseSign(int pos, bool on) {
    if (pos >= 0 && pos < 4) m_StatusMenu[pos].ShowPause(on);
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

void CMainFrame::ClosePanelsAtHandEnd() {
    m_PictureMenu.Hide();
    m_PhraseMenu.Hide();
    m_ListMenu.Hide();
    m_QueryMenu.Hide();
}
