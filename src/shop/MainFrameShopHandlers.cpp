// The shop's notification handlers and the frame's Escape and Tab commands for it. Every
// handler returns 0 (the notifications are posted).
#include "foundation/ErrorLog.h"
#include "frame/CMainFrame.h"
#include "shop/ShopTexts.h"

namespace {

// Each half of lParam is a signed 16-bit coordinate, so it goes through short to keep points left
// of or above the origin negative: 0x0014FFFB gives x = -5 and y = 20, not x = 65531.
int PointX(LPARAM lParam) { return int(short(lParam & 0xFFFF)); }
int PointY(LPARAM lParam) { return int(short((lParam >> 16) & 0xFFFF)); }

}  // namespace

LRESULT CMainFrame::OnShopNothing(WPARAM, LPARAM) { return 0; }

LRESULT CMainFrame::OnTokenMenuLButtonDown(WPARAM wParam, LPARAM lParam) {
    m_TokenMenu.OnLButtonDown(wParam, PointX(lParam), PointY(lParam));
    return 0;
}

// A buy button under an empty slot does nothing.
void CMainFrame::TokenSlotBuy(void (TokenMenu::*select)()) {
    (m_TokenMenu.*select)();
    // The slot must be selected before OnOK runs. A text thrown by OnOK is logged and ends the
    // purchase here, before BuyTokenConfirm could build a confirmation from nTokenID.
    try {
        m_TokenMenu.OnOK();
    } catch (const char* text) {
        WriteErrMsg("(shop) %s", text);
        return;
    }
    BuyTokenConfirm();
}

LRESULT CMainFrame::OnTokenSlot1Buy(WPARAM, LPARAM) {
    TokenSlotBuy(&TokenMenu::SelectSlot1);
    return 0;
}

LRESULT CMainFrame::OnTokenSlot2Buy(WPARAM, LPARAM) {
    TokenSlotBuy(&TokenMenu::SelectSlot2);
    return 0;
}

LRESULT CMainFrame::OnTokenSlot3Buy(WPARAM, LPARAM) {
    TokenSlotBuy(&TokenMenu::SelectSlot3);
    return 0;
}

// The menu closes with its confirmation, whatever the point hit.
LRESULT CMainFrame::OnTokenMenuCancel(WPARAM wParam, LPARAM lParam) {
    try {
        m_TokenMenu.OnLButtonUp(wParam, PointX(lParam), PointY(lParam));
    } catch (const char* text) {
        WriteErrMsg("(shop) %s", text);
    }
    // A text thrown above does not stop the cancel: the menu still closes and the selection still
    // ends. SendTokenSelectEnd sends only while the countdown runs and then ends it, so the
    // time-out does not send the same message again.
    CloseTokenMenu();
    SendTokenSelectEnd();
    return 0;
}

// Tab is the frame's command (it moves the focus once).
LRESULT CMainFrame::OnTokenMenuKeyDown(WPARAM wParam, LPARAM) {
    if (wParam != VK_TAB) m_TokenMenu.OnKeyDown(int(wParam));
    return 0;
}

// OnShopKeyUp comes here only for Return released on the cancel button, so the outcome is that of
// a mouse cancel.
LRESULT CMainFrame::OnTokenMenuKeyUp(WPARAM wParam, LPARAM) {
    try {
        m_TokenMenu.OnKeyUp(int(wParam));
    } catch (const char* text) {
        WriteErrMsg("(shop) %s", text);
    }
    CloseTokenMenu();
    SendTokenSelectEnd();
    return 0;
}

LRESULT CMainFrame::OnBuyFailLButtonDown(WPARAM wParam, LPARAM lParam) {
    m_BuyFail.OnLButtonDown(wParam, PointX(lParam), PointY(lParam));
    return 0;
}

LRESULT CMainFrame::OnBuyFailLButtonUp(WPARAM wParam, LPARAM lParam) {
    m_BuyFail.OnLButtonUp(wParam, PointX(lParam), PointY(lParam));
    return 0;
}

LRESULT CMainFrame::OnBuyFailKeyDown(WPARAM wParam, LPARAM) {
    m_BuyFail.OnKeyDown(int(wParam));
    return 0;
}

LRESULT CMainFrame::OnBuyFailKeyUp(WPARAM wParam, LPARAM) {
    m_BuyFail.OnKeyUp(int(wParam));
    return 0;
}

// Only the confirmation is hidden here; the token menu stays up until ConfirmItem gets a result of
// 1 or the offer is closed.
LRESULT CMainFrame::OnBuyConfOK(WPARAM, LPARAM) {
    m_BuyConf.Hide();
    SendTokenBuy();
    return 0;
}

// Nothing is sent and the countdown goes on, so another item can still be chosen.
LRESULT CMainFrame::OnBuyConfCancel(WPARAM, LPARAM) {
    m_BuyConf.Hide();
    return 0;
}

// The handler's arguments do not say which control was meant, so the id is a template parameter.
// One control and key are remembered at a time; a later key down replaces them.
template <int Id>
LRESULT CMainFrame::OnShopKeyDown(WPARAM wParam, LPARAM lParam) {
    m_nShopKeyDownID = Id;
    m_nShopKeyDownKey = int(wParam);
    switch (Id) {
    case shop::ID_BUY_FAIL: return OnBuyFailKeyDown(wParam, lParam);
    case shop::ID_CONF_OK:
    case shop::ID_CONF_CANCEL: return 0;
    default: return OnTokenMenuKeyDown(wParam, lParam);
    }
}

template <int Id>
LRESULT CMainFrame::OnShopKeyUp(WPARAM wParam, LPARAM lParam) {
    // A release counts only on the control where the same key went down. If Return goes down on
    // ID_SLOT1_BUY and comes up on ID_CONF_OK, the ids differ and nothing is bought; the
    // remembered press is cleared all the same, so it cannot match later.
    const bool wentDownHere = m_nShopKeyDownID == Id && m_nShopKeyDownKey == int(wParam);
    if (m_nShopKeyDownKey == int(wParam)) m_nShopKeyDownID = m_nShopKeyDownKey = 0;
    if (!wentDownHere || wParam != VK_RETURN) return 0;
    switch (Id) {
    case shop::ID_SLOT1_BUY: return OnTokenSlot1Buy(wParam, lParam);
    case shop::ID_SLOT2_BUY: return OnTokenSlot2Buy(wParam, lParam);
    case shop::ID_SLOT3_BUY: return OnTokenSlot3Buy(wParam, lParam);
    case shop::ID_MENU_CANCEL: return OnTokenMenuKeyUp(wParam, lParam);
    case shop::ID_BUY_FAIL: return OnBuyFailKeyUp(wParam, lParam);
    case shop::ID_CONF_OK: return OnBuyConfOK(wParam, lParam);
    default: return OnBuyConfCancel(wParam, lParam);
    }
}

// The template bodies are visible in this source file alone, while ShopMessageEntries takes their
// addresses in another. A new control id needs a line below, or its handlers will not link.
#define KOVA_SHOP_KEYS(id)                                          \
    template LRESULT CMainFrame::OnShopKeyDown<id>(WPARAM, LPARAM); \
    template LRESULT CMainFrame::OnShopKeyUp<id>(WPARAM, LPARAM);
KOVA_SHOP_KEYS(shop::ID_MENU_CANCEL)
KOVA_SHOP_KEYS(shop::ID_SLOT1_BUY)
KOVA_SHOP_KEYS(shop::ID_SLOT2_BUY)
KOVA_SHOP_KEYS(shop::ID_SLOT3_BUY)
KOVA_SHOP_KEYS(shop::ID_BUY_FAIL)
KOVA_SHOP_KEYS(shop::ID_CONF_OK)
KOVA_SHOP_KEYS(shop::ID_CONF_CANCEL)
#undef KOVA_SHOP_KEYS

BOOL CMainFrame::EscapeShopPopup() {
    // One Escape closes one window, the confirmation before the menu beneath it. FALSE tells the
    // caller that the shop had no use for the key.
    if (m_BuyConf.IsVisible()) {
        m_BuyConf.Hide();
    } else if (m_TokenMenu.IsActive()) {
        m_TokenMenu.DeActive();  // nothing sent: the countdown still ends the selection
    } else if (m_BuyFail.IsVisible()) {
        m_BuyFail.OnKeyUp(VK_ESCAPE, 1, 0);
    } else {
        return FALSE;
    }
    return TRUE;
}

BOOL CMainFrame::TabShop() {
    if (!m_TokenMenu.IsActive()) return FALSE;
    m_TokenMenu.MoveFocus();
    return TRUE;
}
