/*
 * Creates all the menu's widgets in Build, then shows one matching set of them per Open. The boxes
 * of all layouts share one array; FirstBox gives the start of a layout's run, which Open keeps in
 * m_pCurBoxes and Hide finds again from m_nMode and m_nCount. The m_pCur pointers only borrow
 * widgets that other members own, so Release clears them too. Before the first Open, Hide, Select,
 * ChoiceAt and BringShownToTop do nothing.
 */
#include "scene/TileMenu.h"

#include "scene/MenuLayout.h"
#include "scene/TileArtLoader.h"
#include "scene/TileFace.h"
#include "widgets/GLImage.h"
#include "widgets/GLTileImage.h"
#include "widgets/WidgetCodes.h"

namespace {

// Where each box group starts in m_pBoxes, by mode and number of choices.
int FirstBox(int mode, int n) {
    // The runs are chow 2 at 0-1, chow 3 at 2-4, kong 2 at 5-6, kong 3 at 7-9 and kong 4 at 10-13.
    // -1 means no boxes for that count.
    if (mode == t_TileMenu::CHI) return n == 2 ? 0 : n == 3 ? 2 : -1;
    return n == 2 ? 5 : n == 3 ? 7 : n == 4 ? 10 : -1;
}

}  // namespace

t_TileMenu::t_TileMenu() = default;

t_TileMenu::~t_TileMenu() { Release(); }

// Text and pictures are checked before Release, so a failed check leaves an already built menu as
// it was.
bool t_TileMenu::Build(GLScreen* screen, GLResource* archive, const char* text, int x, int y, std::string* error) {
    t_MenuLayout layout;
    if (!ParseTileMenuLayout(text, layout, error)) return false;
    if (!CheckArtPictures(archive, layout.records, 5, error)) return false;
    Release();
    auto whole = [&](int i, int k) {
        const t_ArtRecord& r = layout.records[size_t(i)];
        return new GLImage(GLBaseID(k), screen, MenuRect(r, x, y), archive, r.entry.c_str(), FALSE);
    };
    auto cut = [&](int i, int k) {
        return new GLImage(GLBaseID(k), screen, MenuRect(layout.records[size_t(i)], x, y), m_pStrip.get(), 0,
                           layout.cutY[size_t(i)], FALSE);
    };
    m_pShade[0] = whole(0, 0);
    m_pFrame[0] = whole(1, 0);
    m_pShade[1] = whole(2, 0);
    m_pFrame[1] = whole(3, 0);
    m_pShade[0]->SetAlpha(127);
    m_pShade[1]->SetAlpha(127);
    const t_ArtRecord& strip = layout.records[4];
    // cut reads m_pStrip at each call, so the strip must exist before the first cut below.
    m_pStrip = std::make_unique<GLImage>(GL_BASE_ID_FIRST, screen, MenuRect(strip, x, y), archive, strip.entry.c_str(), FALSE);
    m_pChiHighlight = cut(5, 0);
    m_pGangHighlight = cut(6, 0);
    m_pChiTitle = cut(7, 0);
    m_pGangTitle = cut(8, 0);
    // Records 9 to 22 must come in the order FirstBox counts on: record 14 becomes m_pBoxes[5],
    // the first box of kong 2.
    for (int b = 0; b < 14; ++b) m_pBoxes[b] = cut(9 + b, 2);
    m_nX = x;
    m_nY = y;
    int* fields[9] = {&m_nTitle2X, &m_nTitle2Y, &m_nTitle3X, &m_nTitle3Y, &m_nHighlightX,
                      &m_nHighlightY, &m_nTileX, &m_nTileY, &m_nChiDX};
    for (int i = 0; i < 9; ++i) *fields[i] = layout.extra[i];
    m_pScreen = screen;
    return true;
}

bool t_TileMenu::Open(int mode, int n, const int* codes, std::vector<std::unique_ptr<GLTileImage>> pictures) {
    int first = FirstBox(mode, n);
    if (first < 0 || !IsBuilt()) return false;
    // Must run before m_nMode and m_nCount change, since Hide finds the old boxes by them.
    Hide();
    for (auto& t : m_pTiles) t.reset();
    m_nMode = mode;
    m_nCount = n;
    m_nSelected = 0;
    const bool three = mode == CHI && n == 3;
    m_pCurShade = m_pShade[three ? 1 : 0];
    m_pCurFrame = m_pFrame[three ? 1 : 0];
    m_pCurTitle = mode == CHI ? m_pChiTitle : m_pGangTitle;
    m_pCurHighlight = mode == CHI ? m_pChiHighlight : m_pGangHighlight;
    m_pCurBoxes = &m_pBoxes[first];
    m_pCurTitle->MoveTo(m_nX + (three ? m_nTitle3X : m_nTitle2X), m_nY + (three ? m_nTitle3Y : m_nTitle2Y));
    m_pCurHighlight->MoveTo(m_pCurBoxes[0]->GetX() + m_nHighlightX, m_pCurBoxes[0]->GetY() + m_nHighlightY);
    // Raising in turn sets the drawing order: shade, frame, title, highlight, then the boxes, then
    // the tiles in Show.
    for (GLImage* o : {m_pCurShade, m_pCurFrame, m_pCurTitle, m_pCurHighlight}) {
        ShowWidget(o, true);
        BringToTop(o);
    }
    for (int j = 0; j < n; ++j) {
        ShowWidget(m_pCurBoxes[j], true);
        BringToTop(m_pCurBoxes[j]);
    }
    m_bShown = 1;
    m_bOpenedOnce = true;
    Show(std::move(pictures));
    for (int j = 0; j < n && j < 4; ++j) m_nCodes[j] = codes[j];
    return true;
}

// Takes ownership of the pictures, choice by choice. The second tile of the third chow choice is p
// = 2 * 2 + 1 = 5, the last slot. A list that ends early leaves the later slots as they are; a
// null entry empties its slot.
void t_TileMenu::Show(std::vector<std::unique_ptr<GLTileImage>> pictures) {
    const int perChoice = m_nMode == CHI ? 2 : 1;
    for (int j = 0; j < m_nCount; ++j)
        for (int k = 0; k < perChoice; ++k) {
            size_t p = size_t(j * perChoice + k);
            if (p >= pictures.size() || p >= size_t(PICTURES)) return;
            m_pTiles[p] = std::move(pictures[p]);
            GLTileImage* t = m_pTiles[p].get();
            if (!t) continue;
            t->MoveTo(m_pCurBoxes[j]->GetX() + m_nTileX + k * m_nChiDX, m_pCurBoxes[j]->GetY() + m_nTileY);
            t->Active();
            BringToTop(t);
        }
}

void t_TileMenu::Hide() {
    if (!m_bOpenedOnce) return;
    for (GLImage* o : {m_pCurShade, m_pCurFrame, m_pCurTitle, m_pCurHighlight}) ShowWidget(o, false);
    const int group = FirstBox(m_nMode, m_nCount);
    // One past the last box of the group, which is where the next run starts; 14 ends the array.
    // It must change together with FirstBox.
    const int next = m_nMode == CHI ? (m_nCount == 2 ? 2 : 5) : (m_nCount == 2 ? 7 : m_nCount == 3 ? 10 : 14);
    for (int b = group; b >= 0 && b < next; ++b) ShowWidget(m_pBoxes[b], false);
    for (auto& t : m_pTiles) ShowWidget(t.get(), false);
    m_bShown = 0;
}

void t_TileMenu::Release() {
    for (auto& t : m_pTiles) t.reset();
    // The pictures cut from the strip go before m_pStrip, because they restore themselves from it.
    for (GLImage** p : {&m_pShade[0], &m_pShade[1], &m_pFrame[0], &m_pFrame[1], &m_pChiHighlight, &m_pGangHighlight,
                        &m_pChiTitle, &m_pGangTitle}) {
        delete *p;
        *p = nullptr;
    }
    for (GLImage*& b : m_pBoxes) {
        delete b;
        b = nullptr;
    }
    m_pStrip.reset();
    m_pCurShade = m_pCurFrame = m_pCurTitle = m_pCurHighlight = nullptr;
    m_pCurBoxes = nullptr;
    m_bShown = 0;
    m_bOpenedOnce = false;
}

// A choice out of range is ignored and the old selection stays.
void t_TileMenu::Select(int c) {
    if (c < 0 || c >= m_nCount || !m_pCurBoxes || !m_pCurHighlight) return;
    m_nSelected = c;
    m_pCurHighlight->MoveTo(m_pCurBoxes[c]->GetX() + m_nHighlightX, m_pCurBoxes[c]->GetY() + m_nHighlightY);
}

int t_TileMenu::ChoiceAt(int x, int y) const {
    if (!m_bShown || !m_pCurBoxes) return -1;
    for (int j = 0; j < m_nCount; ++j) {
        RECT r = m_pCurBoxes[j]->GetRect();
        // Right and bottom edges are outside, so a point on the border of two touching boxes
        // belongs to one only.
        if (x >= r.left && x < r.right && y >= r.top && y < r.bottom) return j;
    }
    return -1;
}

// Repeats the order of Open; another order would let the shade or the boxes cover the tiles.
void t_TileMenu::BringShownToTop() {
    if (!m_bShown) return;
    for (GLImage* o : {m_pCurShade, m_pCurFrame, m_pCurTitle, m_pCurHighlight}) BringToTop(o);
    for (int j = 0; j < m_nCount; ++j) BringToTop(m_pCurBoxes[j]);
    for (auto& t : m_pTiles)
        if (t) BringToTop(t.get());
}
