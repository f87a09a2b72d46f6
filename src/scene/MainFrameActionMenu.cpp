// The action bar: the offered claims as buttons (chow, pung, kong, the two declarations, win,
// pass), opened on pass; performing or cancelling one keeps the pass-over bookkeeping.
#include "foundation/TraceLog.h"
#include "frame/CMainFrame.h"

// Turns the offer flags into a 0 or 1 per slot and returns how many are set. Pass is set in every
// case, so 1 means that there is nothing to offer; a pung and a win together give 3.
int CMainFrame::LayoutActionButtons(int slots[7]) {
    for (int i = 0; i < 7; ++i) slots[i] = 0;
    slots[t_ActionMenu::CHI] = m_fCanChi.IsSet();
    slots[t_ActionMenu::PENG] = m_fCanPeng.IsSet();
    slots[t_ActionMenu::GANG] = m_fCanMingGang.IsSet() || m_fCanAnGang.IsSet() || m_fCanBuGang.IsSet();
    slots[t_ActionMenu::DECLARE3] = m_fCanDeclare.IsSet();
    slots[t_ActionMenu::DECLARE4] = m_fCanDeclare.IsSet();
    slots[t_ActionMenu::HU] = m_fCanHu.IsSet() || m_fCanZiMo.IsSet();
    slots[t_ActionMenu::PASS] = 1;
    int n = 0;
    for (int i = 0; i < 7; ++i) n += slots[i] ? 1 : 0;
    return n;
}

void CMainFrame::ShowActionMenu() {
    // A flower waiting to be replaced holds the bar back, unless a self-drawn win can be declared.
    if (m_fActionMenuShown.IsSet() || (m_fBuHuaPending.IsSet() && m_fCanZiMo.IsClear())) return;
    int slots[7];
    if (LayoutActionButtons(slots) == 1) return;
    // The offer has to be answered before a discard; passing on one's own turn sets the flag
    // again.
    m_fMustDiscard.Clear();
    // AddToScreen only shows pictures, so buttons and a highlight left from an earlier offer are
    // hidden first.
    m_ActionMenu.Hide();
    for (int i = 0; i < 7; ++i) m_ActionMenu.m_nEnabled[i] = slots[i];
    m_ActionMenu.m_nSelected = t_ActionMenu::PASS;
    m_ActionMenu.AddToScreen();
    m_fActionMenuShown.Set();
    // A claim on another seat's discard has the table's time per move less a second.
    if (!m_Rule.IsMyTurn()) m_InfoMenu.StartCountdown(m_ParaServer.Time - 1);
}

// The tile a passed win refers to: a robbed flower, else a robbed kong, else the discard.
int CMainFrame::PassOverTile() const {
    if (m_Rule.GetLastFlower()) return m_Rule.GetLastFlower();
    if (m_Rule.GetKongTile()) return m_Rule.GetKongTile();
    return m_Rule.GetLastDiscard();
}

// Carries out the selected slot. The passed-over win and pung are recorded before the action runs,
// while the offer flags and the rules state still describe the claimed tile.
void CMainFrame::PerformActionButton() {
    if (m_fActionMenuShown.IsClear()) return;
    m_fActionMenuShown.Clear();
    m_ActionMenu.Hide();
    const int slot = m_ActionMenu.m_nSelected;
    const int my = m_Rule.GetMySeat();
    // Choosing any other button counts as declining the win, even a chow or a pung. On one's own
    // turn nothing is recorded here.
    if (m_fCanHu.IsSet() && slot != t_ActionMenu::HU && m_Rule.GetCurrentSeat() != my)
        m_Rule.AddGuoShui(my, PassOverTile());
    if (m_fCanPeng.IsSet() && slot != t_ActionMenu::PENG) m_Rule.SetPassedPeng(my, m_Rule.GetLastDiscard());
    switch (slot) {
    case t_ActionMenu::CHI: PopChiMenu(); break;
    case t_ActionMenu::PENG: ActionPeng(); break;
    case t_ActionMenu::GANG:
        // An exposed kong is made at once, while a concealed or added kong goes through the kong
        // menu.
        if (m_fCanMingGang.IsSet())
            ActionMingGang();
        else if (m_fCanAnGang.IsSet() || m_fCanBuGang.IsSet())
            PopGangMenu();
        break;
    case t_ActionMenu::DECLARE3:
    // Both declaration buttons come from the one flag m_fCanDeclare; the slot decides which
    // declaration is noted, and a discard is then due.
    case t_ActionMenu::DECLARE4:
        (slot == t_ActionMenu::DECLARE3 ? m_fDeclare3 : m_fDeclare4).Set();
        m_fCanDeclare.Clear();
        m_fMustDiscard.Set();
        break;
    case t_ActionMenu::HU:
        if (m_fCanHu.IsSet() || m_fCanZiMo.IsSet()) ActionHu();
        break;
    case t_ActionMenu::PASS:
        ActionPass();
        // A kong or a self-drawn win declined: the turn's discard is due. A claim passed on
        // another seat's discard leaves nothing to discard (a click would go out of turn).
        if (m_Rule.IsMyTurn()) m_fMustDiscard.Set();
        break;
    default: break;
    }
}

// Closes the bar without performing a button. On one's own turn the method returns early and sends
// no pass, whatever sendPass says.
void CMainFrame::CancelActionMenu(BOOL sendPass) {
    if (m_fActionMenuShown.IsClear()) return;
    m_fActionMenuShown.Clear();
    m_ActionMenu.Hide();
    const int my = m_Rule.GetMySeat();
    if (m_Rule.IsMyTurn()) {
        for (t_Flag* f : {&m_fCanZiMo, &m_fCanAnGang, &m_fCanBuGang, &m_fCanDeclare}) f->Clear();
        // A flower still in the hand has to be replaced before a tile may be discarded.
        if (m_Rule.FindFlowerInHand(my))
            m_fBuHuaPending.Set();
        else
            m_fMustDiscard.Set();
        return;
    }
    if (m_fCanHu.IsSet() && m_Rule.GetCurrentSeat() != my)
        m_Rule.AddGuoShui(my, PassOverTile());
    else if (m_fCanPeng.IsSet())
        m_Rule.SetPassedPeng(my, m_Rule.GetLastDiscard());
    // Cleared after the bookkeeping above, which reads these flags to know what was declined.
    for (t_Flag* f : {&m_fCanChi, &m_fCanPeng, &m_fCanMingGang, &m_fCanHu}) f->Clear();
    if (sendPass) ActionPass();
}

// Works out what the player may do on their own turn and opens the bar for it. It backs out while
// a menu is open, a request is under way or a flower is pending, and goes on only when the hand
// owes a discard.
void CMainFrame::PopAction() {
    if (m_fViewer.IsSet() || m_fHandOver.IsSet() || m_fRequestSent.IsSet() || m_fBuHuaPending.IsSet() ||
        m_fChiMenuOpen.IsSet() || m_fGangMenuOpen.IsSet() || m_fActionMenuShown.IsSet())
        return;
    if (!m_Rule.IsMyTurn() || !m_Rule.NeedDiscard()) return;
    m_ShouPaiCtrl[SEAT_DOWN].LowerTile(-1);
    OwnTurnOffers(m_Rule.GetLastDrawn());
    const int my = m_Rule.GetMySeat();
    // A win on this tile is barred, so the self-drawn win is not tested; the other offers still
    // stand.
    if (m_Rule.MustGuoShui(my, m_Rule.GetLastDrawn())) {
        TraceLog(0, "(PopAction: %d must guo shui)", m_Rule.GetLastDrawn());
    } else if (m_Rule.IsJustClaimed()) {
        // The turn came from a claim and not from a draw, so there is no self-drawn win to test.
        TraceLog(0, "(PopAction: force to drop a tile)");
    } else {
        FanResult result;
        // The hand must reach the table's minimum Di before the win is offered.
        if (WinCheck(0, &result) >= m_ParaServer.Di) m_fCanZiMo.Set();
    }
    // With nothing on offer this returns before it touches m_fMustDiscard.
    ShowActionMenu();
}

// Withdraws the offers and the pending turn steps. The flags of open menus stay set;
// CloseClaimMenus clears those.
void CMainFrame::ClearActionFlags() {
    for (t_Flag* f : {&m_fMayDraw, &m_fMustDiscard, &m_fBuHuaPending, &m_fCanChi, &m_fCanPeng, &m_fCanMingGang,
                      &m_fCanAnGang, &m_fCanBuGang, &m_fCanHu, &m_fCanZiMo, &m_fCanDeclare})
        f->Clear();
    if (!m_pDraw.empty()) m_pDraw->DeActive();
}

// Takes the menus down without sending a pass or recording a declined tile, and leaves the offer
// flags as they are.
void CMainFrame::CloseClaimMenus() {
    m_fChiMenuOpen.Clear();
    m_fGangMenuOpen.Clear();
    m_TileMenu.Hide();
    m_ActionMenu.Hide();
    m_fActionMenuShown.Clear();
}
