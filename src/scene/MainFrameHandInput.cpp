// The player's hands on the table: the pointer over and the clicks on the own tiles, the
// tile-choice menu and the action bar, and the right click on the table.
#include "frame/CMainFrame.h"

namespace {

// Turns pointer messages into selections and actions, with the m_f flags deciding what a click
// means at that moment. A viewer's input changes nothing, and each handler returns 0. The hand and
// the action bar read the position from lParam, while the tile menu asks the screen for it. The
// cast to short keeps the sign, so a low word of 0xFFFF is -1 and not 65535.
int PointX(LPARAM lParam) { return int(short(lParam & 0xFFFF)); }
// The y lies in the high word: 0x00C80064 is x 100, y 200.
int PointY(LPARAM lParam) { return int(short((lParam >> 16) & 0xFFFF)); }

}  // namespace

void CMainFrame::HideSettingButton() {
    if (!m_SettingMenu.m_pButton.empty()) m_SettingMenu.m_pButton->DeActive();
}

void CMainFrame::LeaveChatMode() {
    if (m_fChatMode.IsClear()) return;
    m_fChatMode.Clear();
    Hook(m_Hooks.ChatInputFocus, FALSE);
}

LRESULT CMainFrame::OnHandTileOver(WPARAM, LPARAM lParam) {
    if (m_fViewer.IsSet() || m_fMustDiscard.IsClear() || m_fRequestSent.IsSet() || !m_Rule.IsMyTurn() ||
        m_Rule.GetTing(m_Rule.GetMySeat()) != 0)
        return 0;
    t_ShouPaiCtrl& own = m_ShouPaiCtrl[SEAT_DOWN];
    for (int s = 0; s < own.m_nUsed && s < t_ShouPaiCtrl::CAPACITY; ++s)
        if (own.m_Slots[s].HitTest(PointX(lParam), PointY(lParam))) {
            // Slots count from the opposite end to the selection: with 14 in use, slot 0 is
            // selection 13 and slot 13 is selection 0.
            own.m_nSelection = own.m_nUsed - 1 - s;
            own.RaiseTile(own.m_nSelection);
            break;
        }
    HideSettingButton();
    return 0;
}

LRESULT CMainFrame::OnHandTileDown(WPARAM, LPARAM lParam) {
    if (m_fViewer.IsSet()) return 0;
    // A waiting flower comes before a discard or a draw; until IsBuHuaEnd holds, the click does
    // neither.
    if (m_fBuHuaPending.IsSet()) {
        if (m_Rule.IsBuHuaEnd()) ActionBuHua();
    } else if (m_fMustDiscard.IsSet()) {
        const POINT point{PointX(lParam), PointY(lParam)};
        ActionDrop(&point);
    } else if (m_fMayDraw.IsSet()) {
        ActionDraw();
    }
    LeaveChatMode();
    return 0;
}

LRESULT CMainFrame::OnTileMenuOver(WPARAM, LPARAM) {
    if (m_fViewer.IsSet()) return 0;
    if (!m_pScreen.empty()) {
        const POINT at = m_pScreen->GetMousePos();
        const int choice = m_TileMenu.ChoiceAt(at.x, at.y);
        // Off the choices the result is negative and the last selection stays.
        if (choice >= 0) m_TileMenu.Select(choice);
    }
    HideSettingButton();
    return 0;
}

LRESULT CMainFrame::OnTileMenuClick(WPARAM, LPARAM) {
    if (m_fViewer.IsSet()) return 0;
    if (m_fChiMenuOpen.IsSet())
        PickChiChoice();
    else if (m_fGangMenuOpen.IsSet())
        PickGangChoice();
    LeaveChatMode();
    return 0;
}

LRESULT CMainFrame::OnActionMenuOver(WPARAM, LPARAM lParam) {
    if (m_fViewer.IsSet()) return 0;
    m_ActionMenu.Select(m_ActionMenu.SlotAt(PointX(lParam), PointY(lParam)));
    HideSettingButton();
    return 0;
}

LRESULT CMainFrame::OnActionMenuClick(WPARAM, LPARAM lParam) {
    if (m_fViewer.IsSet()) return 0;
    if (m_fActionMenuShown.IsSet()) {
        // The click's own position decides the slot, not the one last selected by key or pointer.
        m_ActionMenu.Select(m_ActionMenu.SlotAt(PointX(lParam), PointY(lParam)));
        if (m_ActionMenu.m_nSelected >= 0) PerformActionButton();
    }
    LeaveChatMode();
    return 0;
}

LRESULT CMainFrame::OnActionMenuDown(WPARAM, LPARAM) { return 0; }

LRESULT CMainFrame::OnTableRButtonUp(WPARAM, LPARAM) {
    if (m_fViewer.IsSet()) return 0;
    if (m_fActionMenuShown.IsSet())
        CancelActionMenu(TRUE);
    else
        PopAction();
    return 0;
}
