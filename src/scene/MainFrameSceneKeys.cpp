// The keys of the table: Left and Right move the selection over the tile-choice menu, the
// action bar or the own hand; Up re-offers the own options; Down is Escape; the digits pick.
#include "frame/CMainFrame.h"

namespace {

// The next enabled slot of the bar from `from` in direction step (+1 or -1), wrapping; from
// no selection Left starts at slot 0 and Right at slot 6.
int NextEnabled(const t_ActionMenu& bar, int from, int step) {
    if (from < 0) {
        for (int i = 0; i < 7; ++i) {
            int s = step < 0 ? i : 6 - i;
            if (bar.m_nEnabled[s]) return s;
        }
        return -1;
    }
    for (int i = 1; i <= 7; ++i) {
        int s = ((from + step * i) % 7 + 7) % 7;
        if (bar.m_nEnabled[s]) return s;
    }
    return from;
}

}  // namespace

static void MoveSelection(CMainFrame& f, int step) {
    if (f.m_fChatMode.IsSet() || f.m_fViewer.IsSet()) return;
    t_TileMenu& menu = f.m_TileMenu;
    if (menu.m_bShown && menu.m_nCount > 0) {
        menu.Select(((menu.m_nSelected + step) % menu.m_nCount + menu.m_nCount) % menu.m_nCount);
        return;
    }
    t_ActionMenu& bar = f.m_ActionMenu;
    if (f.m_fActionMenuShown.IsSet()) {
        bar.Select(NextEnabled(bar, bar.m_nSelected, step));
        return;
    }
    if (!f.m_Rule.IsMyTurn() || f.m_Rule.GetTing(f.m_Rule.GetMySeat()) != 0 || f.m_fMustDiscard.IsClear()) return;
    t_ShouPaiCtrl& own = f.m_ShouPaiCtrl[CMainFrame::SEAT_DOWN];
    const int n = own.m_nUsed;
    int s = own.m_nSelection;
    own.LowerTile(s < 0 ? -1 : s);
    if (step < 0) {
        s = s - 1;
        if (s < 0) s = own.m_nDrawn ? n - 1 : n - 2;
    } else {
        const int m = own.m_nDrawn ? n : n - 1;
        s = m > 0 ? (s + 1) % m : 0;
    }
    own.m_nSelection = s;
    const int slot = own.SlotOf(s);
    if (slot >= 0 && !own.IsRaised(slot)) {
        own.LowerTile(-1);
        own.RaiseSlot(slot);
    }
}

void CMainFrame::PressLeft() { MoveSelection(*this, -1); }
void CMainFrame::PressRight() { MoveSelection(*this, +1); }

void CMainFrame::PressUp() {
    if (m_fViewer.IsClear()) PopAction();
}

void CMainFrame::PressDown() {
    if (m_fChatMode.IsClear()) PressEscape();
}

void CMainFrame::PressNumber(int digit) {
    if (m_fChatMode.IsSet() || m_fViewer.IsSet() || digit < 1) return;
    if (m_fChiMenuOpen.IsSet() && digit <= m_TileMenu.m_nCount) {
        m_TileMenu.Select(digit - 1);
        PickChiChoice();
    } else if (m_fGangMenuOpen.IsSet() && digit <= m_TileMenu.m_nCount) {
        m_TileMenu.Select(digit - 1);
        PickGangChoice();
    } else if (m_fActionMenuShown.IsSet() && digit <= 7 && m_ActionMenu.m_nEnabled[digit - 1]) {
        m_ActionMenu.Select(digit - 1);
        PerformActionButton();
    }
}
