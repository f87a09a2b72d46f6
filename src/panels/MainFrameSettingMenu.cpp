// The setting panel's handlers: the popup, the seven choices applied at once where they
// show, and the relabelling of the seats' money when the cash view changes.
#include <cstring>
#include <string>

#include "frame/CMainFrame.h"

// Hands out pointers straight into the phrase and setting panels, so a write through them changes
// the panels' values at once. They hold only as long as the two panels do.
CMainFrame::SettingRefs CMainFrame::SettingStorage() {
    SettingRefs refs;
    refs.tone = &m_PhraseMenu.m_nTone;
    for (int i = 0; i < t_SettingMenu::kRows; ++i) refs.values[i] = &m_SettingMenu.m_nValues[i];
    return refs;
}

LRESULT CMainFrame::OnSettingIconOver(WPARAM, LPARAM) {
    panels::Show(m_SettingMenu.m_pButton);
    return 0;
}

// The popup button stays while the cursor is over the icon or the button, and goes once it is over
// neither. A missing icon gives an empty rectangle, which contains no point.
void CMainFrame::SettingButtonHover(POINT p) {
    GLButton* button = m_SettingMenu.m_pButton.get();
    if (!button || !button->IsActive()) return;
    if (panels::Contains(panels::RectOf(m_SettingMenu.m_pIcon.get()), p.x, p.y)) return;
    if (panels::Contains(panels::RectOf(button), p.x, p.y)) return;
    button->DeActive();
}

LRESULT CMainFrame::OnSettingButtonClick(WPARAM, LPARAM) {
    ClosePanelsFor(5);
    m_SettingMenu.BringToTop();
    m_SettingMenu.Show();
    // The popup has done its work once the panel is open; OnSettingIconOver brings it back.
    panels::Hide(m_SettingMenu.m_pButton);
    return 0;
}

LRESULT CMainFrame::OnSettingExitClick(WPARAM, LPARAM) {
    m_SettingMenu.Hide();
    return 0;
}

// The choice is stored for whichever row was hit, then read back to apply it. Only the music,
// cursor and cash rows have something to do at once; the others are just stored.
LRESULT CMainFrame::OnSettingCheckClick(WPARAM, LPARAM lParam) {
    int row = 0, column = 0;
    if (!m_SettingMenu.HitCheck(panels::PointX(lParam), panels::PointY(lParam), &row, &column)) return 0;
    m_SettingMenu.SetCheck(row, column);
    const bool on = m_SettingMenu.GetCheck(row) != 0;
    switch (row) {
    case t_SettingMenu::BGM: {
        if (!on) {
            PanelsStopBGM();
            break;
        }
        std::string name, location;
        int values[7];
        PanelsTableTexts(&name, &location, values);
        // Only the start of the location is compared, so text after the prefix does not matter. A
        // location shorter than the prefix, even an empty one, compares unequal and gets bgm02.
        PanelsPlayBGM(location.compare(0, std::strlen("豪賭區"), "豪賭區") == 0 ? "sound\\bgm01.wav" : "sound\\bgm02.wav");
        break;
    }
    case t_SettingMenu::CURSOR:
        // The sense is reversed here: choosing "on" for this row turns the custom cursor off.
        if (!m_pScreen.empty()) m_pScreen->ShowCustomCursor(on ? FALSE : TRUE);
        break;
    case t_SettingMenu::CASH:
        RelabelCash();
        break;
    default:
        break;
    }
    return 0;
}

void CMainFrame::RelabelCash() {
    const bool cashView = m_SettingMenu.GetCheck(t_SettingMenu::CASH) != 0;
    // While m_fHandOver is clear the amounts come from the table by seat. Otherwise they come from
    // the record of the player each panel holds.
    if (m_fHandOver.IsClear()) {
        for (int seat = 0; seat < 4; ++seat) ShowSeatMoney(seat, TRUE);
        return;
    }
    for (t_StatusMenu& panel : m_StatusMenu) {
        auto record = m_mapRecord.find(panel.m_UID);
        const bool known = panel.m_bInUse && record != m_mapRecord.end();
        const int cash = known ? record->second.Get(t_UserRecord::CASH) : 0;
        // With a cash of 500, the cash view shows 0 with 500 in the tooltip, and the other view
        // shows 500 with 0 in the tooltip. For a panel without a known player, the cash value is
        // left as it was.
        if (cashView) {
            panel.SetMoney(0, 0);
            if (known) panel.SetMoneyTooltip(cash);
        } else {
            if (known) panel.SetMoney(cash, 0);
            panel.SetMoneyTooltip(0);
        }
    }
}
