/*
 * Switches a seat panel between its closed, extended and tiny forms and fills its widgets.
 * m_nStatus records the form, and later setters consult it: the turn flash, token and decorations
 * appear at once only in the extended form. Text and frames can be set in any form, because they
 * are stored in the widgets even while hidden. Positions are offsets from m_rcOrigin, so the Show
 * functions move the shared name and icons when the form changes.
 */
#include "panels/t_StatusMenu.h"

#include <cstdio>

#include "panels/PanelText.h"

using namespace panels;

const char* const t_StatusMenu::kPanelNames[4] = {"SEAT_DOWN", "SEAT_RIGHT", "SEAT_TOP", "SEAT_LEFT"};

t_StatusMenu::t_StatusMenu() = default;

// The token icon is a raw pointer owned by the panel, unlike the widgets in t_OwnerPtr holders;
// deleting null does nothing.
t_StatusMenu::~t_StatusMenu() { delete m_pTokenIcon; }

// An empty icon leaves its gap. The m_pZhuang label is placed from the third icon: in the extended
// form it sits 17 * 2 + 20 = 54 right of the first icon position and 4 below it.
void t_StatusMenu::PlaceIcons(POINT first, int spacing, POINT zhuangOffset) {
    const POINT o = Origin();
    for (int i = 0; i < 3; ++i) {
        if (m_pIcons[i].empty()) continue;
        m_pIcons[i]->MoveTo(o.x + first.x + spacing * i, o.y + first.y);
        m_pIcons[i]->Active();
    }
    if (!m_pZhuang.empty()) {
        m_pZhuang->MoveTo(o.x + first.x + spacing * 2 + zhuangOffset.x, o.y + first.y + zhuangOffset.y);
        m_pZhuang->Active();
    }
}

// Keeps a new widget hidden while the form-change sprite is showing, even if the status is already
// extended.
void t_StatusMenu::ShowIfExtended(GLObject* w) {
    if (w && m_nStatus == STATUS_EXTEND && !ChangeShowing()) w->Active();
}

void t_StatusMenu::HideOverlays() {
    for (auto& m : m_pMedals) Hide(m);
    Hide(m_pEmblem);
    Hide(m_pPrize);
    Hide(m_pSFX);
    Hide(m_pBubble);
    Hide(m_pPhrase);
    HideEmotion();
}

// Leaves the pause picture, flash and bubbles as they are; the flash comes back with the next
// SetTurn(TRUE).
void t_StatusMenu::ShowExtend() {
    const POINT o = Origin();
    Hide(m_pClose);
    Show(m_pExtend);
    Hide(m_pTiny);
    Show(m_pGuild);
    Show(m_pMoney);
    if (!m_pName.empty()) m_pName->MoveTo(o.x + m_ptNameExtend.x, o.y + m_ptNameExtend.y);
    Show(m_pName);
    Show(m_pTitle);
    Show(m_pFace);
    // The arrows follow their own hidden flags, so changing form does not reveal one that paging
    // has turned off.
    if (m_bPrevHidden) Hide(m_pPrev); else Show(m_pPrev);
    if (m_bNextHidden) Hide(m_pNext); else Show(m_pNext);
    PlaceIcons(m_ptIconsExtend, 17, POINT{20, 4});
    for (auto& m : m_pMedals) Show(m);
    Show(m_pEmblem);
    Show(m_pPrize);
    m_nStatus = STATUS_EXTEND;
    if (m_pTokenIcon) {
        m_pTokenIcon->Active();
        if (!m_pTokenRate.empty()) m_pTokenRate->MoveTo(o.x + 228, o.y + 4);
        Show(m_pTokenRate);
    }
}

void t_StatusMenu::ShowTiny() {
    const POINT o = Origin();
    Hide(m_pClose);
    Hide(m_pExtend);
    Show(m_pTiny);
    Hide(m_pPause);
    Hide(m_pGuild);
    Hide(m_pMoney);
    if (!m_pName.empty()) m_pName->MoveTo(o.x + m_ptNameTiny.x, o.y + m_ptNameTiny.y);
    Show(m_pName);
    Hide(m_pTitle);
    Hide(m_pFlash);
    Hide(m_pFace);
    Hide(m_pPrev);
    Hide(m_pNext);
    PlaceIcons(m_ptIconsTiny, 25, POINT{26, 2});
    HideOverlays();
    m_nStatus = STATUS_TINY;
    // Hidden but kept, so ShowExtend can bring the token back.
    Hide(m_pTokenIcon);
    Hide(m_pTokenRate);
}

// Does not change m_nStatus, so setters still act for the previous form until a Show function sets
// the new one. The form-change sprite is not touched.
void t_StatusMenu::HideAll() {
    Hide(m_pClose);
    Hide(m_pExtend);
    Hide(m_pTiny);
    Hide(m_pPause);
    Hide(m_pGuild);
    Hide(m_pMoney);
    Hide(m_pName);
    Hide(m_pTitle);
    Hide(m_pFlash);
    Hide(m_pFace);
    Hide(m_pPrev);
    Hide(m_pNext);
    for (auto& i : m_pIcons) Hide(i);
    Hide(m_pZhuang);
    HideOverlays();
    Hide(m_pTokenIcon);
    Hide(m_pTokenRate);
}

void t_StatusMenu::ShowClose() {
    HideAll();
    Show(m_pClose);
    m_nStatus = STATUS_CLOSE;
}

void t_StatusMenu::ShowPause(BOOL on) {
    if (on) Show(m_pPause); else Hide(m_pPause);
}

void t_StatusMenu::SetTitle(const char* text, int count, int winning) {
    if (!m_pTitle.empty()) m_pTitle->ChangeText(TitleText(text, count, winning != 0).c_str());
}

void t_StatusMenu::SetMoney(int total, int change) {
    if (!m_pMoney.empty()) m_pMoney->ChangeText(MoneyLine(total, change).c_str());
}

void t_StatusMenu::SetMoneyTooltip(int amount) {
    if (m_pMoney.empty()) return;
    m_pMoney->SetTooltip(MoneyText(amount).c_str());
    m_pMoney->SetTooltipEnabled(TRUE);
}

// The result points into m_szText and is overwritten by the next call, so copy it if two amounts
// are needed together.
const char* t_StatusMenu::FormatMoney(int n) {
    std::snprintf(m_szText, sizeof m_szText, "%s", Thousands(n).c_str());
    return m_szText;
}

void t_StatusMenu::SetName(const char* nickname) {
    if (!m_pName.empty()) m_pName->ChangeText(nickname ? nickname : "");
}

void t_StatusMenu::SetUID(const char* uid) {
    m_UID = uid;
    m_bInUse = 1;
}

void t_StatusMenu::ClearUID() {
    m_UID = "";
    m_bInUse = 0;
}

// A null uid asks whether the seat is taken at all, rather than comparing ids.
BOOL t_StatusMenu::IsUID(const char* uid) const {
    if (!uid) return m_bInUse != 0;
    return m_UID == uid;
}

// Changes the sprite only; m_nFengFrame keeps its value, and SetTurn(FALSE) would show that frame
// again.
void t_StatusMenu::ResetFeng() {
    if (!m_pIcons[0].empty()) m_pIcons[0]->SetFrame(1);
}

void t_StatusMenu::SetFeng(int wind) {
    // Winds take frame pairs: wind 2 rests on frame 4, and SetTurn plays 4 to 5. A wind outside 0
    // to 3 gives frame 1.
    m_nFengFrame = (wind >= 0 && wind <= 3) ? 2 * wind : 1;
    if (!m_pIcons[0].empty()) m_pIcons[0]->SetFrame(m_nFengFrame);
}

void t_StatusMenu::SetChief(BOOL owner) {
    if (!m_pIcons[1].empty()) m_pIcons[1]->SetFrame(owner ? 8 : 1);
}

void t_StatusMenu::SetZhuang(BOOL dealer, int count) {
    if (!m_pIcons[2].empty()) m_pIcons[2]->SetFrame(dealer ? 9 : 1);
    if (m_pZhuang.empty()) return;
    char text[16] = "";
    // A count of 0 leaves the text empty, which clears an earlier number.
    if (count != 0) std::snprintf(text, sizeof text, "%d", count);
    m_pZhuang->ChangeText(text);
}

void t_StatusMenu::SetTurn(BOOL on) {
    GLSprite* wind = m_pIcons[0].get();
    if (on) {
        if (wind) wind->Play(m_nFengFrame, m_nFengFrame + 1, 500, 100);
        if (m_nStatus == STATUS_EXTEND) Show(m_pFlash);
        return;
    }
    if (wind) {
        // Stopping comes first, then the resting frame replaces whichever one the animation ended
        // on.
        wind->Stop();
        wind->SetFrame(m_nFengFrame);
    }
    // Hidden whatever the form, since the panel may have changed form during the turn.
    Hide(m_pFlash);
}

void t_StatusMenu::ShowPhrase(const char* text) {
    if (!m_pPhrase.empty()) m_pPhrase->ChangeText(WrapBubble(text, 16).c_str());
    Show(m_pBubble);
    Show(m_pPhrase);
}

void t_StatusMenu::HidePhrase() {
    Hide(m_pPhrase);
    Hide(m_pBubble);
}

void t_StatusMenu::ShowEmotion(int emotion, const char* text) {
    if (!m_pEmotionBubble.empty()) m_pEmotionBubble->SetFrame(emotion);
    if (!m_pEmotionString.empty()) m_pEmotionString->ChangeText(WrapBubble(text, 14).c_str());
    Show(m_pEmotionBack);
    Show(m_pEmotionBubble);
    Show(m_pEmotionString);
}

void t_StatusMenu::HideEmotion() {
    Hide(m_pEmotionBack);
    Hide(m_pEmotionBubble);
    Hide(m_pEmotionString);
}

// Backgrounds are raised before their texts, so the words stay readable on top.
void t_StatusMenu::BringToTop() {
    ToTop(m_pScreen, m_pBubble);
    ToTop(m_pScreen, m_pPhrase);
    ToTop(m_pScreen, m_pEmotionBack);
    ToTop(m_pScreen, m_pEmotionBubble);
    ToTop(m_pScreen, m_pEmotionString);
}

// The image must arrive with panel-relative coordinates, because the origin is added to them:
// origin (100, 50) and image (12, 8) give (112, 58). Placing the same image twice would add the
// origin twice. Null goes no further than the holder.
void t_StatusMenu::PlaceDecoration(t_OwnerPtr<GLImage>& holder, GLImage* image, const char* tooltip) {
    holder.Assign(image);
    if (!image) return;
    image->MoveTo(m_rcOrigin.left + image->GetX(), m_rcOrigin.top + image->GetY());
    image->SetTooltip(tooltip);
    image->SetTooltipEnabled(TRUE);
    ShowIfExtended(image);
    // Raises the chat and emotion bubbles again so the new picture does not cover them.
    BringToTop();
}

void t_StatusMenu::SetEmblem(GLImage* image, const char* tooltip) { PlaceDecoration(m_pEmblem, image, tooltip); }
void t_StatusMenu::SetPrize(GLImage* image, const char* tooltip) { PlaceDecoration(m_pPrize, image, tooltip); }

// Takes ownership of icon. Null removes the current token, yet id, rate and cost are stored either
// way.
void t_StatusMenu::SetTokenIcon(GLObject* icon, int id, int rate, int cost) {
    if (icon) {
        // The same icon may be passed again just to update its rate, so it must not be deleted
        // then.
        if (m_pTokenIcon != icon) delete m_pTokenIcon;
        m_pTokenIcon = icon;
        char text[16];
        std::snprintf(text, sizeof text, "%d", rate);
        // The rate is kept current on a hidden label too, so that the next extended form shows it.
        if (!m_pTokenRate.empty()) m_pTokenRate->ChangeText(text);
        if (m_nStatus == STATUS_EXTEND) {
            icon->Active();
            Show(m_pTokenRate);
        } else {
            // Stays hidden in the other forms until ShowExtend activates it.
            icon->DeActive();
        }
        icon->MoveTo(m_nTokenIconX, m_nTokenIconY);
        ToTop(m_pScreen, icon);
        if (!m_pTokenRate.empty()) m_pTokenRate->MoveTo(m_nTokenIconX, m_nTokenIconY);
        ToTop(m_pScreen, m_pTokenRate);
    } else {
        Hide(m_pTokenIcon);
        delete m_pTokenIcon;
        m_pTokenIcon = nullptr;
        Hide(m_pTokenRate);
    }
    m_nTokenID = id;
    m_nTokenRate = rate;
    m_nTokenCost = cost;
}
