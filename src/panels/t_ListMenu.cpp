/*
 * Shows a long list of names through eight fixed rows. m_List holds a label and a user id for each
 * person and decides which are on the page, while the eight mute boxes stay in place and are
 * reused for whoever is in their row. Showing or paging does not refresh the boxes, so SetBoxes
 * has to follow for them to match the names. Clicks are resolved in two steps: HitRow or HitBox
 * gives a row of the page, then GetRow gives the user id.
 */
#include "panels/t_ListMenu.h"

#include <string>

#include "panels/PanelLayouts.h"
#include "widgets/GLLabel.h"

using namespace panels;

BuildStatus t_ListMenu::Build(const char* text, const BuildContext& ctx) {
    ListLayout l;
    if (!ListLayout::Parse(text, &l)) return LayoutFailure(text, "resource\\wlm.ini");
    GLScreen* sc = ctx.screen;
    GLResource* a = ctx.res01;
    const POINT o{l.back.rc.left, l.back.rc.top};
    auto button = [&](t_OwnerPtr<GLButton>& h, int k, const LayoutRecord& r) {
        return Make(h, GLBaseID(k), sc, Offset(r.rc, o), a, Resource(r.name).c_str(), r.Width(), r.Height(), r.n, FALSE);
    };
    if (!Make(m_pBack, GLBaseID(0), sc, l.back.rc, a, Resource(l.back.name).c_str(), FALSE))
        return CreateFailure("GLImage m_ListMenu.m_pBack");
    if (!button(m_pUp, 44, l.up)) return CreateFailure("GLButton m_ListMenu.m_pUp");
    if (!button(m_pDown, 45, l.down)) return CreateFailure("GLButton m_ListMenu.m_pDown");
    if (!button(m_pExit, 46, l.exit)) return CreateFailure("GLButton m_ListMenu.m_pExit");
    for (int i = 0; i < kRows; ++i) {
        // Box i is i * l.step below the first, the same step as the name rows, which keeps each
        // box beside its name.
        RECT rc = Offset(Offset(l.ignore.rc, o), 0, i * l.step);
        if (!Make(m_pIgnores[i], GLBaseID(43), sc, rc.left, rc.top, rc.right, rc.bottom, a,
                  Resource(l.ignore.name).c_str(), l.ignore.Width(), l.ignore.Height(), BOOL(l.ignore.n != 0), FALSE))
            return CreateFailure("GLCheckBox m_ListMenu.m_pIgnores[i]");
        m_pIgnores[i]->SetTooltip("禁言");
        m_pIgnores[i]->SetTooltipEnabled(TRUE);
    }
    RECT row = Offset(l.row, o);
    for (int i = 0; i < kRows; ++i) m_ptRow[i] = POINT{row.left, row.top + i * l.step};
    // Every label is made from this rectangle at the origin with the size of a row. HitRow shifts
    // the same rectangle to each row position, so both must keep one size.
    m_rcLabel = RECT{0, 0, row.right - row.left, row.bottom - row.top};
    m_List.Setup(kCapacity, kRows, m_ptRow);
    m_pScreen = sc;
    return BuildStatus::Done();
}

void t_ListMenu::Show() {
    panels::Show(m_pBack);
    panels::Show(m_pExit);
    panels::Show(m_pUp);
    panels::Show(m_pDown);
    m_List.ShowPage();
    m_bShown = 1;
}

// The boxes are hidden here although Show does not bring them back; SetBoxes does that.
void t_ListMenu::Hide() {
    m_bShown = 0;
    m_List.HidePage();
    for (auto& b : m_pIgnores) panels::Hide(b);
    panels::Hide(m_pUp);
    panels::Hide(m_pDown);
    panels::Hide(m_pExit);
    panels::Hide(m_pBack);
}

void t_ListMenu::BringToTop() {
    ToTop(m_pScreen, m_pBack);
    ToTop(m_pScreen, m_pExit);
    ToTop(m_pScreen, m_pUp);
    ToTop(m_pScreen, m_pDown);
    for (auto& b : m_pIgnores) ToTop(m_pScreen, b);
    // Runs over the whole list, not just the page, so the labels keep their place above the back
    // picture after paging.
    for (int i = 0; i < m_List.GetCount(); ++i) ToTop(m_pScreen, m_List.GetWidget(i, TRUE));
}

void t_ListMenu::Clear() { m_List.RemoveLast(m_List.GetCount()); }

BOOL t_ListMenu::AddEntry(const char* uid, const char* nickname, COLORREF colour) {
    // A full list counts as success, so FALSE is left to mean that memory ran out.
    if (m_List.GetCount() >= kCapacity) return TRUE;
    GLLabel* label = new (std::nothrow) GLLabel(GLBaseID(42), m_pScreen, m_rcLabel, nickname ? nickname : "", colour, 6,
                                                14, "Arial", FALSE);
    if (!label) return FALSE;
    std::string* id = new (std::nothrow) std::string(uid ? uid : "");
    if (!id) {
        delete label;
        return FALSE;
    }
    // A nonzero result means the list did not take the pair, so both objects are still owned here
    // and are deleted.
    if (m_List.Add(label, id) != 0) {
        delete label;
        delete id;
    }
    return TRUE;
}

void t_ListMenu::SetBoxes(const std::function<bool(const std::string&)>& muted) {
    for (int i = 0; i < kRows; ++i) {
        const std::string* uid = GetRow(i);
        // Entries fill the page from the top, so the first row without one ends the work. With 3
        // names on the page, boxes 3 to 7 are not touched.
        if (!uid) break;
        if (m_pIgnores[i].empty()) continue;
        m_pIgnores[i]->SetChecked(muted(*uid) ? FALSE : TRUE);
        m_pIgnores[i]->Active();
    }
}

// i counts rows of the visible page, not entries of the whole list; outside 0 to 7 the result is
// null.
const std::string* t_ListMenu::GetRow(int i) {
    if (i < 0 || i >= kRows) return nullptr;
    return m_List.GetData(i, FALSE);
}

void t_ListMenu::PageUp() {
    int first = m_List.GetFirst() - kRows;
    m_List.ScrollTo(first < 0 ? 0 : first);
}

void t_ListMenu::PageDown() {
    int first = m_List.GetFirst() + kRows;
    // The last page is kept full instead of ending in blank rows. With 20 names and the page at 8,
    // the target 16 is pulled back to 12, showing 12 to 19. With 5 names it becomes -3 and the
    // last line makes it 0.
    if (first + kRows > m_List.GetCount()) first = m_List.GetCount() - kRows;
    m_List.ScrollTo(first < 0 ? 0 : first);
}

// Rows are tested by position only, so a row below the last name can be returned too; GetRow tells
// whether somebody is there.
int t_ListMenu::HitRow(int x, int y) const {
    for (int i = 0; i < kRows; ++i)
        if (Contains(Offset(m_rcLabel, m_ptRow[i]), x, y)) return i;
    return -1;
}

int t_ListMenu::HitBox(int x, int y) const {
    for (int i = 0; i < kRows; ++i)
        if (!m_pIgnores[i].empty() && Contains(RectOf(m_pIgnores[i].get()), x, y)) return i;
    return -1;
}
