/*
 * Builds and runs a panel of two-way settings. Build creates the widgets with just the icon
 * visible. m_nValues holds the state as 1 or 0; SetCheck writes it and ShowFrames mirrors it onto
 * the row's two sprites. HitCheck turns a point into the row and column that SetCheck takes. Show,
 * Hide and BringToTop leave the icon and the popup button alone.
 */
#include "panels/t_SettingMenu.h"

#include "panels/PanelLayouts.h"

using namespace panels;

// Kept in the order of enum Row, so one index serves the name, the value and the sprites.
const char* const t_SettingMenu::kNames[kRows] = {"BGM", "Table", "Phrase", "Picture", "Bubble", "Cursor", "Cash"};

BuildStatus t_SettingMenu::Build(const char* text, const BuildContext& ctx) {
    SettingLayout l;
    if (!SettingLayout::Parse(text, &l)) return LayoutFailure(text, "resource\\wem.ini");
    GLScreen* sc = ctx.screen;
    GLResource* a = ctx.res01;
    auto button = [&](t_OwnerPtr<GLButton>& h, int k, const LayoutRecord& r, RECT rc, BOOL visible) {
        return Make(h, GLBaseID(k), sc, rc, a, Resource(r.name).c_str(), r.Width(), r.Height(), r.n, visible);
    };
    if (!button(m_pIcon, 54, l.icon, l.icon.rc, TRUE)) return CreateFailure("GLButton m_SettingMenu.m_pIcon");
    if (!button(m_pButton, 55, l.button, l.button.rc, FALSE)) return CreateFailure("GLButton m_SettingMenu.m_pButton");
    if (!Make(m_pBack, GLBaseID(0), sc, l.back.rc, a, Resource(l.back.name).c_str(), FALSE))
        return CreateFailure("GLImage m_SettingMenu.m_pBack");
    // The exit button and the choices are laid out relative to the back's corner; the icon and
    // popup button use their rectangles unshifted.
    const POINT o{l.back.rc.left, l.back.rc.top};
    if (!button(m_pExit, 57, l.exit, Offset(l.exit.rc, o), FALSE)) return CreateFailure("GLButton m_SettingMenu.m_pExit");
    const LayoutRecord& c = l.choice;
    for (int row = 0; row < kRows; ++row) {
        RECT on = Offset(Offset(c.rc, o), 0, row * l.dy);
        if (!Make(m_pChecks[row][CHECK_TRUE], GLBaseID(56), sc, on, a, Resource(c.name).c_str(), c.Width(), c.Height(),
                  c.n, FALSE))
            return CreateFailure("GLSprite m_SettingMenu.m_pChecks[i][t_SettingMenu::CHECK_TRUE]");
        if (!Make(m_pChecks[row][CHECK_FALSE], GLBaseID(56), sc, Offset(on, l.dx, 0), a, Resource(c.name).c_str(),
                  c.Width(), c.Height(), c.n, FALSE))
            return CreateFailure("GLSprite m_SettingMenu.m_pChecks[i][t_SettingMenu::CHECK_FALSE]");
        // Draws the current value, which may have been set before Build, since SetCheck works
        // without sprites.
        ShowFrames(row);
    }
    m_pScreen = sc;
    return BuildStatus::Done();
}

// Frame 0 marks the chosen sprite and frame 1 the other: value 0 gives CHECK_TRUE frame 1 and
// CHECK_FALSE frame 0.
void t_SettingMenu::ShowFrames(int row) {
    bool on = m_nValues[row] != 0;
    if (!m_pChecks[row][CHECK_TRUE].empty()) m_pChecks[row][CHECK_TRUE]->SetFrame(on ? 0 : 1);
    if (!m_pChecks[row][CHECK_FALSE].empty()) m_pChecks[row][CHECK_FALSE]->SetFrame(on ? 1 : 0);
}

void t_SettingMenu::SetCheck(int row, int column) {
    if (row < 0 || row >= kRows) return;
    m_nValues[row] = column == CHECK_TRUE ? 1 : 0;
    ShowFrames(row);
}

// Writes row and column on a hit only; after FALSE they keep their old contents.
BOOL t_SettingMenu::HitCheck(int x, int y, int* row, int* column) const {
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < 2; ++c)
            if (!m_pChecks[r][c].empty() && Contains(RectOf(m_pChecks[r][c].get()), x, y)) {
                *row = r;
                *column = c;
                return TRUE;
            }
    return FALSE;
}

void t_SettingMenu::Show() {
    for (auto& row : m_pChecks)
        for (auto& s : row) panels::Show(s);
    panels::Show(m_pBack);
    panels::Show(m_pExit);
    m_bShown = 1;
}

void t_SettingMenu::Hide() {
    for (auto& row : m_pChecks)
        for (auto& s : row) panels::Hide(s);
    panels::Hide(m_pBack);
    panels::Hide(m_pExit);
    m_bShown = 0;
}

void t_SettingMenu::BringToTop() {
    // The back is raised first so that the exit button and sprites end up above it.
    ToTop(m_pScreen, m_pBack);
    ToTop(m_pScreen, m_pExit);
    for (auto& row : m_pChecks)
        for (auto& s : row) ToTop(m_pScreen, s);
}
