/*
 * Lays out a grid of picture cells with one sprite that moves to the cell under the pointer. Hover
 * finds the cell and records it in m_nSelected, and Click repeats that search, closes the panel
 * and returns the recorded cell. Opening shows only the background and the close button; the
 * sprite appears with the first hit of Hover.
 */
#include "panels/t_PictureMenu.h"

#include "panels/PanelLayouts.h"

using namespace panels;

BuildStatus t_PictureMenu::Build(const char* text, const BuildContext& ctx) {
    PictureLayout l;
    if (!PictureLayout::Parse(text, &l)) return LayoutFailure(text, "resource\\wpm.ini");
    GLScreen* sc = ctx.screen;
    GLResource* a = ctx.res01;
    const POINT o{l.back.rc.left, l.back.rc.top};
    if (!Make(m_pBack, GLBaseID(33), sc, l.back.rc, a, Resource(l.back.name).c_str(), FALSE))
        return CreateFailure("GLImage m_PictureMenu.m_pBack");
    if (!Make(m_pExit, GLBaseID(35), sc, Offset(l.exit.rc, o), a, Resource(l.exit.name).c_str(), l.exit.Width(),
              l.exit.Height(), l.exit.n, FALSE))
        return CreateFailure("GLButton m_PictureMenu.m_pExit");
    if (!Make(m_pPicture, GLBaseID(34), sc, Offset(l.picture.rc, o), a, Resource(l.picture.name).c_str(),
              l.picture.Width(), l.picture.Height(), l.picture.n, FALSE))
        return CreateFailure("GLSprite m_PictureMenu.m_pPicture");
    for (int i = 0; i < kCells; ++i) {
        // Cells are stored in screen coordinates, so Hover can compare the pointer with them
        // directly.
        m_rcCell[i] = Offset(l.cells[size_t(i)], o);
        m_strWave[i] = "sound\\" + l.sounds[size_t(i)];
    }
    m_pScreen = sc;
    return BuildStatus::Done();
}

void t_PictureMenu::Open() {
    BringToTop();
    Show(m_pBack);
    Show(m_pExit);
    m_bShown = 1;
}

void t_PictureMenu::Hide() {
    // The qualifier is needed: a plain Hide would find this class's own method, which takes no
    // argument.
    panels::Hide(m_pBack);
    panels::Hide(m_pExit);
    panels::Hide(m_pPicture);
    m_bShown = 0;
}

void t_PictureMenu::BringToTop() {
    ToTop(m_pScreen, m_pBack);
    ToTop(m_pScreen, m_pExit);
    // Raised last so that the hovered picture lies above the background.
    ToTop(m_pScreen, m_pPicture);
}

const char* t_PictureMenu::GetPictureName(int cell) const {
    return cell >= 0 && cell < kCells ? m_strWave[cell].c_str() : "";
}

// The first matching cell wins. A point outside the cells leaves the sprite and m_nSelected as
// they were.
int t_PictureMenu::Hover(int x, int y) {
    for (int i = 0; i < kCells; ++i) {
        if (!Contains(m_rcCell[i], x, y)) continue;
        m_nSelected = i;
        if (!m_pPicture.empty()) {
            m_pPicture->SetFrame(i);
            m_pPicture->MoveTo(m_rcCell[i].left, m_rcCell[i].top);
            m_pPicture->Active();
        }
        return i;
    }
    return -1;
}

int t_PictureMenu::Click(int x, int y) {
    // The result is ignored on purpose of the fallback: after a miss, m_nSelected still holds the
    // earlier cell.
    Hover(x, y);
    Hide();
    return m_nSelected;
}
