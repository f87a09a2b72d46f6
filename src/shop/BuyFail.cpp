/*
 * Shows the refusal notice and turns mouse and key input into the id of its button, which the
 * caller acts on. Create stores the script name that OnInitialUpdate later loads, so it has to
 * come first. Mouse and keyboard share m_nFocus, and a hidden notice answers all input with 0.
 */
#include "shop/BuyFail.h"

#include "shop/ShopTexts.h"
#include "widgets/GLButton.h"

BuyFail::BuyFail() = default;

BuyFail::~BuyFail() { Clear(); }

BOOL BuyFail::Create(GLScreen* screen, GLResource* archive, const char* script) {
    if (!screen || !archive || !script || !*script) return FALSE;
    m_pScreen = screen;
    m_pArchive = archive;
    m_strScript = script;
    return TRUE;
}

BOOL BuyFail::OnInitialUpdate() {
    if (!m_bLoaded && !LoadMainFrame()) return FALSE;
    m_bLoaded = 1;
    return TRUE;
}

BOOL BuyFail::LoadMainFrame() { return LoadScript(m_strScript.c_str()); }

BOOL BuyFail::CreateSubItem(const RC::ITEM& item) {
    if (item.eType == RC::GRAPHIC_) return CreatePicture(item, false) != nullptr;
    if (item.eType == RC::PUSHBUTTON_ && item.strCaption == "FAIL")
        return CreateButtonItem(item, shop::ID_BUY_FAIL) != nullptr;
    return TRUE;  // other buttons, STATIC, TEXT, ANIMATION: not built
}

void BuyFail::Show() {
    m_bVisible = 1;
    ShowItems();
}

void BuyFail::Hide() {
    m_bVisible = 0;
    HideItems();
}

void BuyFail::Clear() {
    ClearItems();
    m_nFocus = -1;
}

BOOL BuyFail::GetFocusItem(DialogItem** item) { return ItemAtIndex(m_nFocus, item); }

int BuyFail::OnLButtonDown(WPARAM, int x, int y) { return m_bVisible ? PressItem(x, y, m_nFocus) : 0; }

int BuyFail::OnLButtonUp(WPARAM, int x, int y) {
    if (!m_bVisible) return 0;
    const DialogItem* focused = ItemAt(m_nFocus);
    // Reports the button only if the release is still inside the focused item, so dragging off it
    // cancels the click.
    return focused && Contains(*focused, x, y) ? focused->BaseID() : 0;
}

int BuyFail::OnKeyDown(int key) {
    if (!m_bVisible) return 0;
    DialogItem* focused = nullptr;
    // Tab moves the focus first, so the id returned below is that of the newly focused item.
    if (key == VK_TAB) m_nFocus = NextFocus(m_nFocus, FALSE);
    if (key != VK_TAB && key != VK_RETURN) return 0;
    return GetFocusItem(&focused) ? focused->BaseID() : 0;
}

int BuyFail::OnKeyUp(int key, int, int) {
    if (!m_bVisible) return 0;
    DialogItem* focused = nullptr;
    const BOOL hasFocus = GetFocusItem(&focused);
    if (key == VK_RETURN) return hasFocus ? focused->BaseID() : 0;
    if (key != VK_ESCAPE) return 0;
    // The id is read before the focus is dropped. With a focused item, Escape returns its id and
    // leaves hiding to the caller; without one, the notice hides itself and returns 0.
    const int id = hasFocus ? focused->BaseID() : 0;
    if (!hasFocus) Hide();
    m_nFocus = -1;
    return id;
}
