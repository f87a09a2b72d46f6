/*
 * Builds, shows and hit-tests the action bar: a background, plus seven buttons and seven
 * highlighted copies cut from one shared strip. Build comes first; the owner then fills m_nEnabled
 * and m_nSelected and calls AddToScreen. From there Select moves the highlight and SlotAt maps a
 * point to a button. Hide takes the pictures down but keeps both fields, so the choice can still
 * be read afterwards.
 */
#include "scene/ActionMenu.h"

#include "scene/MenuLayout.h"
#include "scene/TileArtLoader.h"
#include "scene/TileFace.h"
#include "widgets/GLImage.h"
#include "widgets/GLResource.h"
#include "widgets/WidgetCodes.h"

t_ActionMenu::t_ActionMenu() = default;

t_ActionMenu::~t_ActionMenu() { Release(); }

bool t_ActionMenu::Build(GLScreen* screen, GLResource* archive, const char* text, int x, int y, std::string* error) {
    t_MenuLayout layout;
    if (!ParseActionMenuLayout(text, layout, error)) return false;
    // Text and pictures are both checked before Release, so a refused layout leaves a bar built
    // earlier as it was.
    if (!CheckArtPictures(archive, layout.records, 2, error)) return false;
    Release();
    const t_ArtRecord& back = layout.records[0];
    const t_ArtRecord& strip = layout.records[1];
    m_pBack = new GLImage(GLBaseID(4), screen, MenuRect(back, x, y), archive, back.entry.c_str(), FALSE);
    m_pStrip = std::make_unique<GLImage>(GL_BASE_ID_FIRST, screen, MenuRect(strip, x, y), archive, strip.entry.c_str(), FALSE);
    for (int i = 0; i < 2 * SLOTS; ++i) {
        // Records 2 to 8 are the buttons and 9 to 15 their highlights: i = 8 reads record 10 and
        // fills m_pHighlights[1], the copy for PENG.
        const size_t r = size_t(2 + i);
        GLImage* image = new GLImage(GLBaseID(3), screen, MenuRect(layout.records[r], x, y), m_pStrip.get(), 0, layout.cutY[r], FALSE);
        (i < SLOTS ? m_pButtons[i] : m_pHighlights[i - SLOTS]) = image;
    }
    m_pScreen = screen;
    return true;
}

void t_ActionMenu::AddToScreen() {
    ShowWidget(m_pBack, true);
    BringToTop(m_pBack);
    for (int i = 0; i < SLOTS; ++i) {
        if (!m_nEnabled[i]) continue;
        ShowWidget(m_pButtons[i], true);
        BringToTop(m_pButtons[i]);
        // Raised even while hidden, so that it lies above its button when Select shows it later.
        BringToTop(m_pHighlights[i]);
    }
    if (m_nSelected >= 0 && m_nSelected < SLOTS) ShowWidget(m_pHighlights[m_nSelected], true);
}

void t_ActionMenu::Hide() {
    ShowWidget(m_pBack, false);
    for (int i = 0; i < SLOTS; ++i) {
        ShowWidget(m_pButtons[i], false);
        ShowWidget(m_pHighlights[i], false);
    }
}

void t_ActionMenu::Release() {
    delete m_pBack;
    m_pBack = nullptr;
    for (int i = 0; i < SLOTS; ++i) {
        delete m_pButtons[i];
        delete m_pHighlights[i];
        m_pButtons[i] = m_pHighlights[i] = nullptr;
    }
    // The strip goes last because the buttons restore themselves from it.
    m_pStrip.reset();
}

void t_ActionMenu::Select(int slot) {
    if (m_nSelected >= 0 && m_nSelected < SLOTS) ShowWidget(m_pHighlights[m_nSelected], false);
    m_nSelected = slot >= 0 && slot < SLOTS ? slot : -1;
    if (m_nSelected >= 0) ShowWidget(m_pHighlights[m_nSelected], true);
}

int t_ActionMenu::SlotAt(int x, int y) const {
    for (int i = 0; i < SLOTS; ++i) {
        if (!m_nEnabled[i] || !m_pButtons[i]) continue;
        RECT r = m_pButtons[i]->GetRect();
        if (x >= r.left && x < r.right && y >= r.top && y < r.bottom) return i;
    }
    return -1;
}
