/*
 * Keeps up to three join requests in fixed rows and shows the record of one requester in twelve
 * shared text columns. A row's state number drives everything: it marks the row as free for
 * AddRequest, picks the frame of its light and decides whether Show brings up its query button.
 * Row data lives apart from visibility, so Hide followed by Show restores the same rows. The
 * columns belong to no row; FillColumns overwrites them for whoever is queried, and ClearRow
 * empties them.
 */
#include "panels/t_JoinMenu.h"

#include <cstdio>

#include "panels/PanelLayouts.h"
#include "panels/PanelText.h"

using namespace panels;

namespace {

const COLORREF kText = 0xB4F0F0;

}  // namespace

BuildStatus t_JoinMenu::Build(const char* text, const BuildContext& ctx) {
    // The back picture is the first widget made and also serves as the built mark.
    if (IsBuilt()) return BuildStatus::Done();
    JoinLayout l;
    if (!JoinLayout::Parse(text, &l)) return LayoutFailure(text, "resource\\wjm.ini");
    GLScreen* sc = ctx.screen;
    GLResource* a = ctx.res01;
    const POINT o{l.back.rc.left, l.back.rc.top};
    // The holder type is generic, so the same call makes both sprites and buttons from a strip of
    // r.n frames; k becomes the widget id.
    auto strip = [&](auto& holder, int k, const LayoutRecord& r) {
        return Make(holder, GLBaseID(k), sc, Offset(r.rc, o), a, Resource(r.name).c_str(), r.Width(), r.Height(), r.n,
                    FALSE);
    };
    if (!Make(m_pBack, GLBaseID(0), sc, l.back.rc, a, Resource(l.back.name).c_str(), FALSE))
        return CreateFailure("GLImage m_JoinMenu.m_pBack");
    for (size_t i = 0; i < 3; ++i)
        if (!strip(m_pState[i], 0, l.states[i])) return CreateFailure("GLSprite m_JoinMenu.m_pState[i]");
    // The three query buttons share id 19, so the id does not tell the rows apart; HitQuery finds
    // the row from the point.
    for (size_t i = 0; i < 3; ++i)
        if (!strip(m_pQuery[i], 19, l.queries[i])) return CreateFailure("GLButton m_JoinMenu.m_pQuery[i]");
    if (!strip(m_pAccept, 20, l.accept)) return CreateFailure("GLButton m_JoinMenu.m_pAccept");
    if (!strip(m_pReject, 21, l.reject)) return CreateFailure("GLButton m_JoinMenu.m_pReject");
    for (size_t i = 0; i < 3; ++i)
        if (!Make(m_pPlayer[i], GLBaseID(0), sc, Offset(l.players[i], o), "", kText, 6, 14, "Arial", FALSE))
            return CreateFailure("GLLabel m_JoinMenu.m_pPlayer[i]");
    for (size_t i = 0; i < 12; ++i)
        if (!Make(m_pColumn[i], GLBaseID(0), sc, Offset(l.columns[i], o), "", kText, 6, 14, "Arial", FALSE))
            return CreateFailure("GLLabel m_JoinMenu.m_pColumn[i]");
    m_pScreen = sc;
    return BuildStatus::Done();
}

// Accept and reject are not shown here, and an empty row gets its light and name label but no
// query button.
void t_JoinMenu::Show() {
    if (!IsBuilt()) return;
    panels::Show(m_pBack);
    for (int r = 0; r < 3; ++r) {
        if (m_nState[r] != STATE_EMPTY) panels::Show(m_pQuery[r]);
        panels::Show(m_pPlayer[r]);
        panels::Show(m_pState[r]);
        // The light may have been changed while hidden, so its frame is set again from the stored
        // state.
        if (!m_pState[r].empty()) m_pState[r]->SetFrame(m_nState[r]);
    }
    for (auto& c : m_pColumn) panels::Show(c);
    m_bShown = 1;
}

void t_JoinMenu::Hide() {
    panels::Hide(m_pBack);
    panels::Hide(m_pAccept);
    panels::Hide(m_pReject);
    for (int r = 0; r < 3; ++r) {
        panels::Hide(m_pQuery[r]);
        panels::Hide(m_pPlayer[r]);
        panels::Hide(m_pState[r]);
    }
    for (auto& c : m_pColumn) panels::Hide(c);
    m_bShown = 0;
}

void t_JoinMenu::BringToTop() {
    if (!IsBuilt()) return;
    ToTop(m_pScreen, m_pBack);
    ToTop(m_pScreen, m_pAccept);
    ToTop(m_pScreen, m_pReject);
    for (int r = 0; r < 3; ++r) {
        ToTop(m_pScreen, m_pQuery[r]);
        ToTop(m_pScreen, m_pPlayer[r]);
        ToTop(m_pScreen, m_pState[r]);
    }
    for (auto& c : m_pColumn) ToTop(m_pScreen, c);
}

void t_JoinMenu::SetRowState(int row, int state) {
    if (row < 0 || row > 2) return;
    // The state is stored even when the light does not exist yet. The same number is the frame
    // index, so the enum values must match the order of frames in the strip.
    m_nState[row] = state;
    if (!m_pState[row].empty()) m_pState[row]->SetFrame(state);
}

// Takes the first empty row from the top. With rows 0 and 2 waiting, the next request goes to row
// 1; with all three in use it is dropped without notice.
void t_JoinMenu::AddRequest(const char* uid, const char* name) {
    for (int r = 0; r < 3; ++r) {
        if (m_nState[r] != STATE_EMPTY) continue;
        SetRowState(r, STATE_WAITING);
        if (!m_pPlayer[r].empty()) m_pPlayer[r]->ChangeText(name ? name : "");
        panels::Show(m_pQuery[r]);
        m_strUID[r] = uid;
        return;
    }
}

void t_JoinMenu::ClearColumns() {
    for (auto& c : m_pColumn)
        if (!c.empty()) c->ChangeText("");
}

void t_JoinMenu::ClearRow(int row) {
    if (row < 0 || row > 2) return;
    // Accept and reject act on the selected row, so they go away only when that row is the one
    // cleared. Clearing another row keeps the selection.
    if (row == m_nSelect) {
        panels::Hide(m_pAccept);
        panels::Hide(m_pReject);
        m_nSelect = -1;
    }
    SetRowState(row, STATE_EMPTY);
    panels::Hide(m_pQuery[row]);
    if (!m_pPlayer[row].empty()) m_pPlayer[row]->ChangeText("");
    m_strUID[row] = "";
    ClearColumns();
}

// Works whether or not the panel is built, since each widget access is guarded; the states, user
// ids and selection are reset either way.
void t_JoinMenu::Reinitialise() {
    panels::Hide(m_pAccept);
    panels::Hide(m_pReject);
    for (int r = 0; r < 3; ++r) {
        SetRowState(r, STATE_EMPTY);
        panels::Hide(m_pQuery[r]);
        if (!m_pPlayer[r].empty()) m_pPlayer[r]->ChangeText("");
        m_strUID[r] = "";
    }
    m_nSelect = -1;
}

// Only the button's rectangle is tested, not whether it is shown, so a hit alone does not prove
// that the row holds a request.
int t_JoinMenu::HitQuery(int x, int y) const {
    for (int r = 0; r < 3; ++r)
        if (!m_pQuery[r].empty() && Contains(RectOf(m_pQuery[r].get()), x, y)) return r;
    return -1;
}

// A null uid is compared as empty text. The lowest matching row wins when a uid occurs twice.
int t_JoinMenu::FindRow(const char* uid) const {
    for (int r = 0; r < 3; ++r)
        if (m_strUID[r] == (uid ? uid : "")) return r;
    return -1;
}

// An empty row counts as not accepted, so all three rows must be filled and accepted.
BOOL t_JoinMenu::AllAccepted() const {
    for (int s : m_nState)
        if (s != STATE_ACCEPTED) return FALSE;
    return TRUE;
}

void t_JoinMenu::SetColumn(int column, const char* text) {
    // An index outside 0 to 11 or a missing label is ignored, and null text blanks the column.
    if (column >= 0 && column < 12 && !m_pColumn[column].empty()) m_pColumn[column]->ChangeText(text ? text : "");
}

void t_JoinMenu::SetRecord(int won, int lost, int, int) {
    // m_szText is a scratch buffer shared with SetColumn1 and SetColumn2. Each call overwrites it,
    // so it holds the latest number text only. The last two parameters are unused.
    std::snprintf(m_szText, sizeof m_szText, "%d 勝 %d 敗", won, lost);
    SetColumn(4, m_szText);
}

void t_JoinMenu::SetColumn1(int n) {
    std::snprintf(m_szText, sizeof m_szText, "%d", n);
    SetColumn(5, m_szText);
}

void t_JoinMenu::SetColumn2(int n) {
    std::snprintf(m_szText, sizeof m_szText, "%d", n);
    SetColumn(6, m_szText);
}

void t_JoinMenu::SetDisconnectRate(int games, int disconnects) {
    SetColumn(8, DisconnectRateText(games, disconnects).c_str());
}

void t_JoinMenu::SetStreak(int n, int winning) {
    // The count goes into the winning or the losing place of StreakText, with 0 in the other. The
    // temporary string lives until SetColumn returns.
    SetColumn(9, winning ? StreakText(n, 0).c_str() : StreakText(0, n).c_str());
}

void t_JoinMenu::FillColumns(const char* nickname, const t_UserRecord& r, bool female, const char* guildName) {
    // Server texts go to their labels whole, never through the 256-byte format buffer.
    SetColumn(0, nickname);
    SetColumn(1, SexText(female));
    SetColumn(2, OnlineTime(r.Get(t_UserRecord::MINUTES)).c_str());
    SetColumn(3, MoneyText(r.Get(t_UserRecord::CASH)).c_str());
    SetRecord(r.Get(t_UserRecord::WON), r.Get(t_UserRecord::LOST), 0, 0);
    SetColumn1(r.Get(t_UserRecord::COLUMN1));
    SetColumn2(r.Get(t_UserRecord::COLUMN2));
    SetColumn(7, r.text);
    SetDisconnectRate(r.Get(t_UserRecord::PLAYED), r.Get(t_UserRecord::DISCONNECTS));
    int win = r.Get(t_UserRecord::WIN_STREAK);
    // A winning streak takes precedence: 3 wins give SetStreak(3, 1). With no wins and 2 losses in
    // a row it is SetStreak(2, 0).
    if (win >= 1) SetStreak(win, 1); else SetStreak(r.Get(t_UserRecord::LOSE_STREAK), 0);
    // Column 10 is written only for a nonzero guild value with a name; otherwise it keeps the text
    // it had. Column 11 is not written here.
    if (r.Get(t_UserRecord::GUILD) != 0 && guildName) SetColumn(10, guildName);
}
