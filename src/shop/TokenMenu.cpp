/*
 * Builds a scripted purchase menu and turns clicks and keys on it into a chosen item id. Create
 * comes first, then OnInitialUpdate, which loads the layout if that has not succeeded yet;
 * AddToken fills a list whose first three entries PlaceSlots puts at the script's STATIC markers.
 * A click on a buy button picks a slot and runs OnOK, which leaves the item's id in nTokenID for
 * the caller to read. The pictures are borrowed pointers and must stay alive while they are listed
 * and the menu can still show or hide them.
 */
#include "shop/TokenMenu.h"

#include <cstring>
#include <string>

#include "shop/ShopTexts.h"
#include "shop/ItemMessages.h"
#include "widgets/GLButton.h"
#include "widgets/GLImage.h"
#include "widgets/GLScreen.h"

TokenMenu::TokenMenu() = default;

TokenMenu::~TokenMenu() { Clear(); }

BOOL TokenMenu::Create(GLScreen* screen, GLResource* archive) {
    if (!screen || !archive) return FALSE;
    m_pScreen = screen;
    m_pArchive = archive;
    m_vTokenSolts = {0, 1, 2};
    return TRUE;
}

BOOL TokenMenu::LoadResource() {
    const BOOL ok = LoadMainFrame();
    // Set only on success, so after a failed load the next OnInitialUpdate tries again.
    if (ok) m_bLoaded = 1;
    return ok;
}

BOOL TokenMenu::LoadMainFrame() {
    if (LoadScript(shop::TOKEN_MENU_SCRIPT)) return TRUE;
    // A script that fails halfway may already have set some of these; null makes ShowDigit skip
    // them.
    m_pRemain = m_pTens = m_pUnits = nullptr;
    return FALSE;
}

BOOL TokenMenu::OnInitialUpdate() {
    if (!m_bLoaded && !LoadResource()) return FALSE;
    // Runs after the load because the slot markers and the digit images come from the script.
    UpdateToken();
    m_nSelSolt = -1;
    nTokenID = -1;
    return TRUE;
}

BOOL TokenMenu::CreateSubItem(const RC::ITEM& item) {
    switch (item.eType) {
    case RC::GRAPHIC_: return CreateGraphic(item);
    case RC::PUSHBUTTON_: return CreateButton(item);
    case RC::STATIC_: return CreateStatic(item);
    default: return TRUE;  // TEXT, ANIMATION and the rest are passed over
    }
}

BOOL TokenMenu::CreateGraphic(const RC::ITEM& item) {
    // Picks the member that will keep the image, by caption. It is filled only once the picture
    // exists, so a failure leaves it as it was; a picture with another caption is created but not
    // remembered here.
    GLClipImage** digit = item.strCaption == "TOKEN_REMAIN"    ? &m_pRemain
                          : item.strCaption == "COUNT_DOWN_10" ? &m_pTens
                          : item.strCaption == "COUNT_DOWN_1"  ? &m_pUnits
                                                               : nullptr;
    GLImage* picture = CreatePicture(item, digit != nullptr);
    if (!picture) return FALSE;
    if (digit) *digit = static_cast<GLClipImage*>(picture);
    return TRUE;
}

BOOL TokenMenu::CreateButton(const RC::ITEM& item) {
    // 0 can stand for "no such caption" because the button ids start at 32696.
    const int id = item.strCaption == "SOLT1_BUY"   ? shop::ID_SLOT1_BUY
                   : item.strCaption == "SOLT2_BUY" ? shop::ID_SLOT2_BUY
                   : item.strCaption == "SOLT3_BUY" ? shop::ID_SLOT3_BUY
                   : item.strCaption == "CANCEL"    ? shop::ID_MENU_CANCEL
                                                    : 0;
    if (id == 0) return TRUE;  // a button of another caption is skipped
    return CreateButtonItem(item, id) != nullptr;
}

BOOL TokenMenu::CreateStatic(const RC::ITEM& item) { return CreateStaticItem(item) != nullptr; }

BOOL TokenMenu::AddToken(const char* name, int id, int rate, int cost, GLObject* picture) {
    // Refusing a null picture here is what lets the loops over m_vTokens use pGraphic unchecked.
    // More than three items are accepted, but the slots show only indices 0 to 2.
    if (!name || !picture) return FALSE;
    TokenSlotInfo info;
    CopyItemName(info.szName, sizeof info.szName, name);
    info.nID = id;
    info.nRate = rate;
    info.nCost = cost;
    info.pGraphic = picture;
    m_vTokens.push_back(info);
    return TRUE;
}

void TokenMenu::ClearTokens() {
    for (TokenSlotInfo& info : m_vTokens) info.pGraphic->DeActive();
    m_vTokens.clear();
}

const TokenSlotInfo* TokenMenu::TokenAt(int index) const {
    return index >= 0 && index < GetTokenCount() ? &m_vTokens[size_t(index)] : nullptr;
}

GLObject* TokenMenu::SlotPicture(int slot) const {
    // The slot must be 0 to 2, as it indexes the vector directly. The token index found there may
    // be -1 (before Create) or past the list's end; TokenAt turns both into null.
    const TokenSlotInfo* info = TokenAt(m_vTokenSolts[size_t(slot)]);
    return info ? info->pGraphic : nullptr;
}

void TokenMenu::PlaceSlots() {
    for (int slot = 0; slot < 3; ++slot) {
        GLObject* picture = SlotPicture(slot);
        DialogItem* marker = nullptr;
        // An empty slot or a missing marker is passed over without an error: with two items
        // listed, slot 2 asks for index 2 and gets no picture. Slots 0, 1 and 2 use markers 5009,
        // 5010 and 5011.
        if (!picture || !GetItem(shop::GLM_TOKEN_SLOT1 + slot, &marker)) continue;
        picture->MoveTo(m_nOriginX + marker->nX, m_nOriginY + marker->nY);
        BringToTop(picture);
        picture->Active();
    }
}

void TokenMenu::ShowDigit(GLClipImage* digit, int value) {
    if (!digit || value < 0 || value > 9) return;
    // The image is a column of ten equal rows, 0 at the top. With a height of 200 each row is 20
    // high, so the digit 3 shows the rows from 60 to 80.
    const int h = digit->GetHeight() / 10;
    digit->SetClipRect(0, h * value, digit->GetWidth(), h * value + h);
    BringToTop(digit);
}

void TokenMenu::UpdateToken() {
    // Hides the whole list first, since a listed picture may belong to no slot; PlaceSlots then
    // shows those that do.
    for (TokenSlotInfo& info : m_vTokens) info.pGraphic->DeActive();
    PlaceSlots();
    // One digit: a count outside 0 to 9 shows its nearest end.
    ShowDigit(m_pRemain, m_nRemain < 0 ? 0 : m_nRemain > 9 ? 9 : m_nRemain);
}

void TokenMenu::Active() {
    m_bActive = 1;
    if (!m_pScreen) return;
    ShowItems();
    // Comes after ShowItems and raises the pictures above the dialog's own widgets.
    PlaceSlots();
}

void TokenMenu::DeActive() {
    m_bActive = 0;
    HideItems();
    for (TokenSlotInfo& info : m_vTokens) info.pGraphic->DeActive();
}

int TokenMenu::SetRemain(int n) {
    const int previous = m_nRemain;
    m_nRemain = n;
    return previous;
}

void TokenMenu::SetCountDown(int seconds) {
    // 42 shows 4 and 2, and 7 shows 0 and 7. The digits cover 0 to 99; from 100 on the tens value
    // is above 9 and ShowDigit leaves the old digit standing.
    ShowDigit(m_pTens, seconds / 10);
    ShowDigit(m_pUnits, seconds % 10);
}

void TokenMenu::OnOK() {
    // What is thrown is a plain const char*, so a handler for std::exception does not catch it.
    if (m_nSelSolt < 0 || m_nSelSolt > 2) throw "TokenMenu::OnOK m_nSelSolt error";
    const TokenSlotInfo* info = TokenAt(m_vTokenSolts[size_t(m_nSelSolt)]);
    if (!info) throw "TokenMenu::OnOK token_idx error";
    nTokenID = info->nID;
}

int TokenMenu::OnLButtonDown(WPARAM, int x, int y) { return m_bActive ? PressItem(x, y, m_nSubFocus) : 0; }

int TokenMenu::OnLButtonUp(WPARAM, int x, int y) {
    if (!m_bActive) return 0;
    const int hit = HitTest(x, y);
    if (hit < 0) return 0;
    const DialogItem& item = m_vItems[size_t(hit)];
    const int id = item.BaseID();
    if (item.eType != DialogItem::BUTTON) return id;
    switch (id) {
    // The slot has to be selected before OnOK, which reads it. If the slot is empty the throw
    // leaves this function with the selection already changed and no id returned.
    case shop::ID_SLOT1_BUY: SelectSlot1(); OnOK(); break;
    case shop::ID_SLOT2_BUY: SelectSlot2(); OnOK(); break;
    case shop::ID_SLOT3_BUY: SelectSlot3(); OnOK(); break;
    case shop::ID_MENU_CANCEL: DeActive(); break;
    default: break;
    }
    return id;
}

BOOL TokenMenu::GetFocusItem(DialogItem** item) { return ItemAtIndex(m_nSubFocus, item); }

int TokenMenu::OnKeyDown(int key) {
    if (!m_bActive) return 0;
    DialogItem* focused = nullptr;
    switch (key) {
    case VK_TAB:
        // Tab only moves the menu's own focus index and reports the item reached. Return reports
        // the focused item here and acts on it when the key is released.
        m_nSubFocus = GetNextFocus(m_nSubFocus, FALSE);
        return GetFocusItem(&focused) ? focused->BaseID() : 0;
    case VK_RETURN: return GetFocusItem(&focused) ? focused->BaseID() : 0;
    default: return 0;
    }
}

int TokenMenu::OnKeyUp(int key) {
    if (!m_bActive) return 0;
    DialogItem* focused = nullptr;
    const BOOL hasFocus = GetFocusItem(&focused);
    if (key == VK_RETURN) {
        if (!hasFocus) return 0;
        if (focused->eType == DialogItem::BUTTON) {
            const int id = focused->BaseID();
            if (id == shop::ID_MENU_CANCEL)
                DeActive();
            else if (id == shop::ID_SLOT1_BUY || id == shop::ID_SLOT2_BUY || id == shop::ID_SLOT3_BUY)
                OnOK();
        }
        return focused->BaseID();
    }
    if (key == VK_ESCAPE) {
        // The id is read before the focus is cleared below. With a focused item Escape drops the
        // focus and the slot choice and returns that item's id; without one it also hides the menu
        // and returns 0.
        const int id = hasFocus ? focused->BaseID() : 0;
        if (!hasFocus) DeActive();
        m_nSelSolt = -1;
        m_nSubFocus = -1;
        return id;
    }
    return 0;
}

void TokenMenu::MoveFocus() {
    m_nSubFocus = GetNextFocus(m_nSubFocus, FALSE);
    DialogItem* focused = nullptr;
    // Unlike Tab in OnKeyDown, this also gives the button's widget the focus.
    if (GetFocusItem(&focused) && focused->eType == DialogItem::BUTTON) focused->pWidget->SetFocus(0, 0);
}

void TokenMenu::Clear() {
    ClearItems();
    // These point at widgets that ClearItems has just dropped. The item pictures are not touched
    // here, while ClearTokens hides them first.
    m_pRemain = m_pTens = m_pUnits = nullptr;
    m_vTokens.clear();
    m_nSubFocus = -1;
}
