/*
 * Builds the cycle sheet from its layout text once, then shows it with three or four columns and
 * fills its rows. Build turns panel-relative places into screen places and stores a table of cell
 * positions per layout in m_ptCell; ShowColumns moves the same 16 labels to the table it is given.
 * The layout number ties together the background frame, the position table and the comment label,
 * and m_nLayout keeps it for Hide. Texts can be set whether the sheet is shown or not, but reach a
 * label only after Build has made it.
 */
#include "panels/t_CycleMenu.h"

#include <cstdio>

#include "panels/PanelLayouts.h"
#include "panels/PanelText.h"

using namespace panels;

BuildStatus t_CycleMenu::Build(const char* text, const BuildContext& ctx) {
    if (IsBuilt()) return BuildStatus::Done();
    CycleLayout l;
    if (!CycleLayout::Parse(text, &l)) return LayoutFailure(text, "resource\\wcm.ini");
    GLScreen* sc = ctx.screen;
    GLResource* a = ctx.res01;
    // The top left corner of the background is the panel origin. Every other place read from the
    // layout is relative to it and gets o added, while l.back.rc is used unchanged.
    const POINT o{l.back.rc.left, l.back.rc.top};
    auto label = [&](t_OwnerPtr<GLLabel>& h, const RECT& r) {
        return Make(h, GLBaseID(0), sc, r, "", 0xFFFFFF, 6, 14, "Arial", FALSE);
    };
    auto check = [&](t_OwnerPtr<GLCheckBox>& h, int k, const LayoutRecord& r) {
        RECT rc = Offset(r.rc, o);
        return Make(h, GLBaseID(k), sc, rc.left, rc.top, rc.right, rc.bottom, a, Resource(r.name).c_str(), r.Width(),
                    r.Height(), BOOL(r.n != 0), FALSE);
    };
    if (!Make(m_pBack, GLBaseID(0), sc, l.back.rc, a, Resource(l.back.name).c_str(), l.back.Width(), l.back.Height(),
              l.back.n, FALSE))
        return CreateFailure("GLSprite m_CycleMenu.m_pBack");
    if (!Make(m_pFinish, GLBaseID(30), sc, Offset(l.finish.rc, o), a, Resource(l.finish.name).c_str(), l.finish.Width(),
              l.finish.Height(), l.finish.n, FALSE))
        return CreateFailure("GLButton m_CycleMenu.m_pFinish");
    if (!check(m_pChooses[CHOOSE_CONTINUE], 28, l.chooses[0]))
        return CreateFailure("GLCheckBox m_CycleMenu.m_pChooses[t_CycleMenu::CHOOSE_CONTINUE]");
    if (!check(m_pChooses[CHOOSE_EXIT], 29, l.chooses[1]))
        return CreateFailure("GLCheckBox m_CycleMenu.m_pChooses[t_CycleMenu::CHOOSE_EXIT]");
    for (int row = 0; row < 4; ++row)
        for (int c = 0; c < 4; ++c) {
            // Only one row is in the layout; the others repeat it downwards. With a rowStep of 20,
            // row 2 lies 40 lower.
            RECT rc = Offset(Offset(l.columns[c], o), 0, row * l.rowStep);
            if (!label(m_pColumns[row][c], rc)) return CreateFailure("GLLabel m_CycleMenu.m_pColumns[i][j]");
            // Table 0 records where the labels were created. The two public show methods use
            // tables 1 and 2.
            m_ptCell[0][row][c] = POINT{rc.left, rc.top};
        }
    for (int i = 0; i < 3; ++i)
        if (!label(m_pComments[i], Offset(l.comments[i], o))) return CreateFailure("GLLabel m_CycleMenu.m_pComments[i]");
    // The three-column table fills only columns 0 to 2. Its fourth entry stays zero, which is
    // harmless because ShowColumns hides that label instead of moving it.
    for (int row = 0; row < 4; ++row) {
        for (int c = 0; c < 3; ++c)
            m_ptCell[1][row][c] = POINT{o.x + l.cells3[c].x, o.y + l.cells3[c].y + row * l.step3};
        for (int c = 0; c < 4; ++c)
            m_ptCell[2][row][c] = POINT{o.x + l.cells4[c].x, o.y + l.cells4[c].y + row * l.step4};
    }
    m_pScreen = sc;
    // Has to follow the creation of both check boxes: SetChoice skips a box that does not exist
    // yet, and the boxes would keep the state from their layout records.
    SelectContinue();
    return BuildStatus::Done();
}

// The layout number is also the frame of m_pBack, so it must stay in 0 to 2 and the background
// needs a frame for each. The sheet can be switched from one layout to another without calling
// Hide first.
void t_CycleMenu::ShowColumns(int layout, int columns) {
    m_nLayout = layout;
    if (!m_pBack.empty()) {
        m_pBack->SetFrame(layout);
        m_pBack->Active();
    }
    for (int row = 0; row < 4; ++row)
        for (int c = 0; c < 4; ++c) {
            GLLabel* w = m_pColumns[row][c].get();
            if (!w) continue;
            if (c < columns) {
                w->MoveTo(m_ptCell[layout][row][c].x, m_ptCell[layout][row][c].y);
                w->Active();
            } else {
                // Needed when four columns were shown before: the fourth label would otherwise
                // stay visible in the three-column layout.
                w->DeActive();
            }
        }
    for (int i = 0; i < 3; ++i) {
        if (i == layout) Show(m_pComments[i]); else panels::Hide(m_pComments[i]);
    }
    for (auto& c : m_pChooses) Show(c);
    Show(m_pFinish);
    m_bShown = 1;
}

void t_CycleMenu::ShowThreeColumns() { ShowColumns(1, 3); }
void t_CycleMenu::ShowFourColumns() { ShowColumns(2, 4); }

void t_CycleMenu::Hide() {
    if (!m_bShown) return;
    panels::Hide(m_pBack);
    for (auto& row : m_pColumns)
        for (auto& w : row) panels::Hide(w);
    // One comment is enough here, because ShowColumns has already hidden the other two.
    if (m_nLayout >= 0 && m_nLayout < 3) panels::Hide(m_pComments[m_nLayout]);
    for (auto& c : m_pChooses) panels::Hide(c);
    panels::Hide(m_pFinish);
    m_bShown = 0;
}

// The background is raised first, so the widgets raised after it end up above it.
void t_CycleMenu::BringToTop() {
    ToTop(m_pScreen, m_pBack);
    for (auto& row : m_pColumns)
        for (auto& w : row) ToTop(m_pScreen, w);
    for (auto& c : m_pComments) ToTop(m_pScreen, c);
    for (auto& c : m_pChooses) ToTop(m_pScreen, c);
    ToTop(m_pScreen, m_pFinish);
}

// Keeps the two boxes exclusive: the chosen box gets 0 and the other gets 1. The choice is
// remembered even before the boxes exist.
void t_CycleMenu::SetChoice(int choice) {
    m_nChoose = choice;
    if (!m_pChooses[CHOOSE_CONTINUE].empty()) m_pChooses[CHOOSE_CONTINUE]->SetChecked(choice == CHOOSE_CONTINUE ? 0 : 1);
    if (!m_pChooses[CHOOSE_EXIT].empty()) m_pChooses[CHOOSE_EXIT]->SetChecked(choice == CHOOSE_CONTINUE ? 1 : 0);
}

void t_CycleMenu::SelectContinue() { SetChoice(CHOOSE_CONTINUE); }
void t_CycleMenu::SelectExit() { SetChoice(CHOOSE_EXIT); }
void t_CycleMenu::ToggleChoice() { SetChoice(m_nChoose == CHOOSE_EXIT ? CHOOSE_CONTINUE : CHOOSE_EXIT); }

// Rows outside 0 to 3 and labels not yet made are ignored, and a null text is replaced before it
// reaches ChangeText. The column is not checked, since the setters below pass constants from 0 to
// 3.
void t_CycleMenu::SetColumn(int row, int column, const char* text) {
    if (row >= 0 && row < 4 && !m_pColumns[row][column].empty()) m_pColumns[row][column]->ChangeText(text ? text : "");
}

void t_CycleMenu::SetName(int row, const char* text) { SetColumn(row, 0, text); }
void t_CycleMenu::SetMoney(int row, const char* digits, BOOL negative) {
    // The temporary string lives until SetColumn returns, so the pointer stays valid for the whole
    // call.
    SetColumn(row, 1, SheetMoney(digits, negative).c_str());
}
void t_CycleMenu::SetResult(int row, const char* text) { SetColumn(row, 2, text); }
void t_CycleMenu::SetNumber(int row, int n) {
    // Sixteen bytes hold any 32-bit int: the longest, -2147483648, takes 11 characters and the
    // terminator.
    char text[16];
    std::snprintf(text, sizeof text, "%d", n);
    SetColumn(row, 3, text);
}
