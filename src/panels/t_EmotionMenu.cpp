/*
 * Runs a two-page panel of emotion buttons with a tip for each. Build makes the widgets and the
 * screen rectangles of the cells; Hover and Pick turn a pointer position into a cell, then add the
 * page offset to get the emotion index. That index is shared by the buttons, the tip images and
 * labels, and the texts in m_EmotionString. Hover opens one tip and records it in m_nTip, and
 * TipExpire must run before another can open.
 */
#include "panels/t_EmotionMenu.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "panels/PanelLayouts.h"
#include "panels/PanelText.h"

using namespace panels;

const char* const t_EmotionMenu::kBuiltInNames[kEmotions] = {"享受", "冷淡", "奸笑", "難過", "眨眼", "害怕", "感謝",
                                                             "大笑", "鬱卒", "無奈", "憤怒", "頭昏", "生氣", "開心"};

namespace {

// Returned when Create fails on a widget already allocated; a failed allocation is reported
// through CreateFailure with the widget's name.
const BuildStatus kNoPicture = BuildStatus::Fail("載入圖檔失敗。");

}  // namespace

// The texts are filled here so that they can be read before Build has run.
t_EmotionMenu::t_EmotionMenu() { ResetTexts(); }

BuildStatus t_EmotionMenu::Build(const char* text, const BuildContext& ctx) {
    EmotionLayout l;
    if (!EmotionLayout::Parse(text, &l)) return LayoutFailure(text, "resource\\emotion.ini");
    GLScreen* sc = ctx.screen;
    GLResource* a = ctx.resEmotion;
    // Buttons, cells and tips are relative to the background's top left corner; adding o makes
    // them absolute.
    const POINT o{l.back.rc.left, l.back.rc.top};
    auto button = [&](t_OwnerPtr<GLButton>& h, int k, const LayoutRecord& r) {
        return Make(h, GLBaseID(k), sc, Offset(r.rc, o), a, Resource(r.name).c_str(), r.Width(), r.Height(), r.n, FALSE);
    };
    if (!Make(m_pBack)) return CreateFailure("GLImage m_EmotionMenu.m_pBack");
    const RECT& b = l.back.rc;
    if (m_pBack->Create(GLBaseID(47), sc, b.left, b.top, b.right, b.bottom, a, Resource(l.back.name).c_str(), FALSE) != 1)
        return kNoPicture;
    if (!button(m_pUp, 51, l.up)) return CreateFailure("GLButton m_EmotionMenu.m_pUp");
    if (!button(m_pDown, 52, l.down)) return CreateFailure("GLButton m_EmotionMenu.m_pDown");
    if (!button(m_pExit, 53, l.exit)) return CreateFailure("GLButton m_EmotionMenu.m_pExit");
    // Stored in absolute coordinates because HitCell compares them directly with the pointer
    // position. The same cells serve both pages.
    for (int c = 0; c < kCells; ++c) m_rcCell[c] = Offset(l.cells[size_t(c)], o);
    // These buttons all get id 48, so the id does not tell them apart; Pick finds the emotion from
    // the pointer position instead.
    for (int i = 0; i < kEmotions; ++i)
        if (!button(m_pButton[i], 48, l.buttons[size_t(i)])) return CreateFailure("GLButton m_EmotionMenu.m_pButton[]");
    m_nPage = 0;
    m_strSound = "sound\\" + l.sound;
    const std::string tip = Resource(l.tip);
    for (int i = 0; i < kEmotions; ++i) {
        RECT r = Offset(l.tips[size_t(i)], o);
        if (!Make(m_pEmotionTipBack[i])) return CreateFailure("GLImage m_EmotionMenu.m_pEmotionTipBack");
        if (m_pEmotionTipBack[i]->Create(GLBaseID(0), sc, r.left, r.top, r.right, r.bottom, ctx.res02, tip.c_str(),
                                         FALSE) != 1)
            return kNoPicture;
        if (!Make(m_pEmotionTipString[i])) return CreateFailure("GLLabel m_EmotionMenu.m_pEmotionTipString[i]");
        // The label is inset by 11 at each side and 2 at top and bottom: a tip of 100 by 20 leaves
        // 78 by 16 for the text. SetText replaces that text when showOnLabel is set.
        if (m_pEmotionTipString[i]->Create(GLBaseID(0), sc, r.left + 11, r.top + 2, r.right - 11, r.bottom - 2, "", 0, 7,
                                           16, "Courier New", FALSE) != 1)
            return kNoPicture;
    }
    m_pScreen = sc;
    return BuildStatus::Done();
}

void t_EmotionMenu::Show() {
    panels::Show(m_pBack);
    panels::Show(m_pUp);
    panels::Show(m_pDown);
    panels::Show(m_pExit);
    // The second bound matters on the last page, which is not full: with 8 cells and 14 emotions,
    // page 1 stops at button 13.
    for (int i = kCells * m_nPage; i < kEmotions && i < kCells * (m_nPage + 1); ++i) panels::Show(m_pButton[i]);
    m_bShown = 1;
}

void t_EmotionMenu::Hide() {
    panels::Hide(m_pBack);
    panels::Hide(m_pUp);
    panels::Hide(m_pDown);
    panels::Hide(m_pExit);
    // Goes over all emotions, not just the current page, since turning a page leaves the buttons
    // of the former page active.
    for (int i = 0; i < kEmotions; ++i) {
        panels::Hide(m_pButton[i]);
        panels::Hide(m_pEmotionTipBack[i]);
        panels::Hide(m_pEmotionTipString[i]);
    }
    m_bShown = 0;
}

// The background goes up first, then the current page's widgets, so they lie above it while the
// other page's buttons are left behind it.
void t_EmotionMenu::BringToTop() {
    ToTop(m_pScreen, m_pBack);
    ToTop(m_pScreen, m_pExit);
    ToTop(m_pScreen, m_pUp);
    ToTop(m_pScreen, m_pDown);
    for (int i = kCells * m_nPage; i < kEmotions && i < kCells * (m_nPage + 1); ++i) {
        ToTop(m_pScreen, m_pButton[i]);
        ToTop(m_pScreen, m_pEmotionTipBack[i]);
        ToTop(m_pScreen, m_pEmotionTipString[i]);
    }
}

int t_EmotionMenu::HitCell(int x, int y) const {
    for (int c = 0; c < kCells; ++c)
        if (Contains(m_rcCell[c], x, y)) return c;
    return -1;
}

BOOL t_EmotionMenu::Hover(int x, int y) {
    // An open tip blocks new ones, even over another cell, until TipExpire sets m_nTip back to -1.
    if (m_nTip != -1) return FALSE;
    int c = HitCell(x, y);
    if (c < 0) return FALSE;
    int index = c + kCells * m_nPage;
    // Cells past the last emotion are empty: with 8 cells, cell 6 of page 1 would be index 14.
    if (index >= kEmotions) return FALSE;
    m_nTip = index;
    panels::Show(m_pEmotionTipBack[index]);
    panels::Show(m_pEmotionTipString[index]);
    return TRUE;
}

void t_EmotionMenu::TipExpire() {
    if (m_nTip >= 0 && m_nTip < kEmotions) {
        panels::Hide(m_pEmotionTipBack[m_nTip]);
        panels::Hide(m_pEmotionTipString[m_nTip]);
    } else {
        // With no valid index recorded, every tip is hidden, so the call leaves none visible in
        // either case.
        for (int i = 0; i < kEmotions; ++i) {
            panels::Hide(m_pEmotionTipBack[i]);
            panels::Hide(m_pEmotionTipString[i]);
        }
    }
    m_nTip = -1;
}

// The panel closes on every call, hit or miss. With 8 cells, cell 5 of page 1 returns 13, while
// cell 6 gives 14, which is out of range and returns -1.
int t_EmotionMenu::Pick(int x, int y) {
    int c = HitCell(x, y);
    if (c >= 0) m_nSelect = c + kCells * m_nPage;
    Hide();
    return m_nSelect >= 0 && m_nSelect < kEmotions ? m_nSelect : -1;
}

void t_EmotionMenu::PageUp() {
    if (m_nPage < 1) return;
    --m_nPage;
    // The page number changes first because BringToTop and Show both work out their button range
    // from m_nPage. Raising the background covers the buttons of the page just left.
    BringToTop();
    Show();
}

void t_EmotionMenu::PageDown() {
    // Page 1 is the last one, so a further call changes nothing.
    if (m_nPage >= 1) return;
    ++m_nPage;
    BringToTop();
    Show();
}

void t_EmotionMenu::ResetTexts() {
    for (int i = 0; i < kEmotions; ++i) std::snprintf(m_EmotionString[i], kTextSize, "%s", kBuiltInNames[i]);
}

void t_EmotionMenu::SetText(int slot, const char* text, BOOL showOnLabel) {
    if (slot < 0 || slot >= kEmotions) return;
    // One byte is kept back for the terminator, and the cut falls between characters.
    std::string kept = CutBig5(text ? text : "", kTextSize - 1);
    // The extra byte copies the terminator; the cut above guarantees that it fits in kTextSize.
    // The label then shows the stored, possibly shortened text.
    std::memcpy(m_EmotionString[slot], kept.c_str(), kept.size() + 1);
    if (showOnLabel && !m_pEmotionTipString[slot].empty()) m_pEmotionTipString[slot]->ChangeText(m_EmotionString[slot]);
}
