// Form changes of the seat status panels: a strip animation over the panel, then the new form;
// the corner button switches between extended and tiny through the closed plate.
#include "frame/CMainFrame.h"

namespace {

// How one change is played. The number k goes into the sprite's id through GLBaseID, and states
// with the same k are ended by the same handler: 1 and 5 share 10, 3 and 4 share 12. A new state
// needs its row here and a place in a handler's list.
struct Change {
    int k;
    bool tinyStrip;  // the tiny strips (12 frames) instead of statuso.bmp (15)
    bool backward;
};

// By change state 0..5.
const Change kChanges[6] = {
    {9, false, false},   // 0 open extended
    {10, false, true},   // 1 close extended
    {11, true, false},   // 2 open tiny
    {12, true, true},    // 3 close tiny, then open extended
    {12, true, true},    // 4 close tiny
    {10, false, true},   // 5 close extended, then open tiny
};

bool ValidPos(int pos) { return pos >= 0 && pos < 4; }

}  // namespace

// Starts a change and returns at once; EndStatusChanges finishes it after the strip has played.
// The state indexes kChanges unchecked, so it must be 0 to 5.
void CMainFrame::StartStatusChange(int pos, int state) {
    // Before start-up has built the panels there is no screen to animate on.
    if (!ValidPos(pos) || m_pScreen.empty()) return;
    t_StatusMenu& panel = m_StatusMenu[pos];
    m_StatusChange[pos].nState = state;
    // The panel counts as unfinished from here on, which holds StatusReady back until the change
    // has ended.
    m_StatusChange[pos].bDone = 0;
    const Change& c = kChanges[state];
    const char* strip = !c.tinyStrip ? "resource\\statuso.bmp" : pos == 0 ? "resource\\statussd.bmp" : "resource\\statuss.bmp";
    const int frames = c.tinyStrip ? 12 : 15;
    const RECT& rc = panel.m_rcOrigin;
    // Make frees the sprite of an earlier change, so a new change replaces one still playing, and
    // the state stored above already belongs to the new one.
    if (!panels::Make(panel.m_pChange, GLBaseID(c.k), m_pScreen.get(), rc, m_pRes01.get(), strip, rc.right - rc.left,
                      rc.bottom - rc.top, frames, FALSE)) {
        PanelFailure("Failed to create GLSprite m_StatusMenu[pos].m_pChange");
        return;
    }
    panel.BringToTop();
    panel.m_pChange->Active();
    // Opening and closing share a strip: the 15 frames run from 0 to 14 to open and from 14 to 0
    // to close.
    if (c.backward)
        panel.m_pChange->Play(frames - 1, 0, 30, 1);
    else
        panel.m_pChange->Play(0, frames - 1, 30, 1);
    // The form's own widgets go only once the strip is there to cover them. When the sprite cannot
    // be made, the return above leaves the panel as it was.
    panel.HideAll();
}

void CMainFrame::StatusOpenExtend(int pos) { StartStatusChange(pos, 0); }
// A nonzero `then` picks state 5, which goes on to the tiny form, while 0 picks state 1, which
// stops at the closed plate. StatusCloseTiny does the same with 3 and 4.
void CMainFrame::StatusCloseExtend(int pos, int then) { StartStatusChange(pos, then ? 5 : 1); }
void CMainFrame::StatusOpenTiny(int pos) { StartStatusChange(pos, 2); }
void CMainFrame::StatusCloseTiny(int pos, int then) { StartStatusChange(pos, then ? 3 : 4); }

// Reopens a panel in the form that StatusToggle noted in m_nStatusForm when it closed it.
void CMainFrame::StatusOpen(int pos) {
    if (!ValidPos(pos)) return;
    if (m_nStatusForm[pos] == t_StatusMenu::STATUS_EXTEND)
        StatusOpenExtend(pos);
    else
        StatusOpenTiny(pos);
}

void CMainFrame::StatusToggle(int pos) {
    if (!ValidPos(pos)) return;
    // The form is noted before the close starts, because StatusOpen needs it later to choose the
    // strip and the form.
    m_nStatusForm[pos] = m_StatusMenu[pos].m_nStatus;
    if (m_StatusMenu[pos].m_nStatus == t_StatusMenu::STATUS_EXTEND)
        StatusCloseExtend(pos, 0);
    else
        StatusCloseTiny(pos, 0);
}

// Waits until every panel has finished its change. The marks are cleared before posting, so the
// next WM_ANIMESEAT needs a full new round of changes.
void CMainFrame::StatusReady() {
    for (const t_StatusChange& c : m_StatusChange)
        if (!c.bDone) return;
    for (t_StatusChange& c : m_StatusChange) c.bDone = 0;
    Post(WM_ANIMESEAT);
}

// The panels whose change of one of `states` has played to its end get their new form.
void CMainFrame::EndStatusChanges(const int* states, int count) {
    for (int pos = 0; pos < 4; ++pos) {
        t_StatusMenu& panel = m_StatusMenu[pos];
        GLSprite* sprite = panel.m_pChange.get();
        // An inactive sprite belongs to a change already ended, and a playing one is not due yet,
        // so only a strip that has run out goes on.
        if (!sprite || !sprite->IsActive() || sprite->IsPlaying()) continue;
        const int state = m_StatusChange[pos].nState;
        bool mine = false;
        for (int i = 0; i < count; ++i) mine = mine || states[i] == state;
        if (!mine) continue;
        // States 5 and 3 are first halves. Their second half starts here with a new sprite and
        // state, and the continue skips the done mark, so the panel counts as finished only after
        // the second half.
        if (state == 5) {
            StatusOpenTiny(pos);
            continue;
        }
        if (state == 3) {
            StatusOpenExtend(pos);
            continue;
        }
        sprite->DeActive();
        if (state == 0)
            panel.ShowExtend();
        else if (state == 2)
            panel.ShowTiny();
        else
            panel.ShowClose();
        m_StatusChange[pos].bDone = 1;
    }
    if (m_fWaitStatusPanels.IsSet()) StatusReady();
}

LRESULT CMainFrame::OnStatusOpenExtendEnd(WPARAM, LPARAM) {
    const int states[] = {0};
    EndStatusChanges(states, 1);
    return 0;
}

LRESULT CMainFrame::OnStatusCloseExtendEnd(WPARAM, LPARAM) {
    const int states[] = {1, 5};
    EndStatusChanges(states, 2);
    return 0;
}

LRESULT CMainFrame::OnStatusOpenTinyEnd(WPARAM, LPARAM) {
    const int states[] = {2};
    EndStatusChanges(states, 1);
    return 0;
}

LRESULT CMainFrame::OnStatusCloseTinyEnd(WPARAM, LPARAM) {
    const int states[] = {3, 4};
    EndStatusChanges(states, 2);
    return 0;
}

LRESULT CMainFrame::OnStatusMenuClick(WPARAM, LPARAM) {
    // Clicks are ignored while the seat animation flag is set, so no form change starts in the
    // middle of it.
    if (m_fSeatAnime.IsSet()) return 0;
    const POINT p = PanelsCursor();
    for (int pos = 0; pos < 4; ++pos) {
        t_StatusMenu& panel = m_StatusMenu[pos];
        RECT hot;
        // The button's place is relative to the panel's origin and differs by form, and panel 0
        // has it 56 lower in its tiny form. With an origin of (100, 200), the extended form's
        // button covers x 160 to 172 and y 203 to 215, as the right and bottom edges are outside.
        if (panel.m_nStatus == t_StatusMenu::STATUS_TINY)
            hot = pos == 0 ? RECT{252, 68, 265, 81} : RECT{252, 12, 265, 25};
        else if (panel.m_nStatus == t_StatusMenu::STATUS_EXTEND)
            hot = RECT{60, 3, 73, 16};
        else
            continue;
        if (!panels::Contains(panels::Offset(hot, panel.Origin()), p.x, p.y)) continue;
        if (panel.m_nStatus == t_StatusMenu::STATUS_EXTEND)
            StatusCloseExtend(pos, 1);
        else
            StatusCloseTiny(pos, 1);
    }
    // Chat input ends on a click that gets this far, whether or not it hit a corner button.
    if (m_fChatMode.IsSet()) {
        m_fChatMode.Clear();
        ChatInputFocus(FALSE);
    }
    return 0;
}
