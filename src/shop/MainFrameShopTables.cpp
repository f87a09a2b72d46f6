// What the shop contributes to the main frame's tables: the notifications of its buttons, its
// start-up step, and the frame's hooks into it.
#include "frame/CMainFrame.h"
#include "shop/ShopTexts.h"

namespace {

// A notification is identified by the sum of control id and code, so ids must lie further apart
// than the codes reach: ids 100 and 101 with codes 3 and 2 would both give 103.
constexpr UINT At(int id, int code) { return UINT(id + code); }

}  // namespace

CMainFrame::MessageEntries CMainFrame::ShopMessageEntries() {
    using namespace shop;
    using F = CMainFrame;
    // The mouse buttons act on release: a press on a menu button only goes to the menu, and a
    // press on a confirmation button does nothing. Each key entry names its id twice, in At and as
    // the template argument, and the two must agree because OnShopKeyUp compares that argument
    // with the remembered press.
    return {
        {At(ID_MENU_CANCEL, GLN_LBUTTONDOWN), &F::OnTokenMenuLButtonDown},
        {At(ID_SLOT1_BUY, GLN_LBUTTONDOWN), &F::OnTokenMenuLButtonDown},
        {At(ID_SLOT2_BUY, GLN_LBUTTONDOWN), &F::OnTokenMenuLButtonDown},
        {At(ID_SLOT3_BUY, GLN_LBUTTONDOWN), &F::OnTokenMenuLButtonDown},
        {At(ID_SLOT1_BUY, GLN_LBUTTONUP), &F::OnTokenSlot1Buy},
        {At(ID_SLOT2_BUY, GLN_LBUTTONUP), &F::OnTokenSlot2Buy},
        {At(ID_SLOT3_BUY, GLN_LBUTTONUP), &F::OnTokenSlot3Buy},
        {At(ID_MENU_CANCEL, GLN_LBUTTONUP), &F::OnTokenMenuCancel},
        {At(ID_BUY_FAIL, GLN_LBUTTONDOWN), &F::OnBuyFailLButtonDown},
        {At(ID_BUY_FAIL, GLN_LBUTTONUP), &F::OnBuyFailLButtonUp},
        {At(ID_CONF_OK, GLN_LBUTTONUP), &F::OnBuyConfOK},
        {At(ID_CONF_CANCEL, GLN_LBUTTONUP), &F::OnBuyConfCancel},
        {At(ID_CONF_OK, GLN_LBUTTONDOWN), &F::OnShopNothing},
        {At(ID_CONF_CANCEL, GLN_LBUTTONDOWN), &F::OnShopNothing},
        {At(ID_MENU_CANCEL, GLN_KEYDOWN), &F::OnShopKeyDown<ID_MENU_CANCEL>},
        {At(ID_SLOT1_BUY, GLN_KEYDOWN), &F::OnShopKeyDown<ID_SLOT1_BUY>},
        {At(ID_SLOT2_BUY, GLN_KEYDOWN), &F::OnShopKeyDown<ID_SLOT2_BUY>},
        {At(ID_SLOT3_BUY, GLN_KEYDOWN), &F::OnShopKeyDown<ID_SLOT3_BUY>},
        {At(ID_BUY_FAIL, GLN_KEYDOWN), &F::OnShopKeyDown<ID_BUY_FAIL>},
        {At(ID_CONF_OK, GLN_KEYDOWN), &F::OnShopKeyDown<ID_CONF_OK>},
        {At(ID_CONF_CANCEL, GLN_KEYDOWN), &F::OnShopKeyDown<ID_CONF_CANCEL>},
        {At(ID_MENU_CANCEL, GLN_KEYUP), &F::OnShopKeyUp<ID_MENU_CANCEL>},
        {At(ID_SLOT1_BUY, GLN_KEYUP), &F::OnShopKeyUp<ID_SLOT1_BUY>},
        {At(ID_SLOT2_BUY, GLN_KEYUP), &F::OnShopKeyUp<ID_SLOT2_BUY>},
        {At(ID_SLOT3_BUY, GLN_KEYUP), &F::OnShopKeyUp<ID_SLOT3_BUY>},
        {At(ID_BUY_FAIL, GLN_KEYUP), &F::OnShopKeyUp<ID_BUY_FAIL>},
        {At(ID_CONF_OK, GLN_KEYUP), &F::OnShopKeyUp<ID_CONF_OK>},
        {At(ID_CONF_CANCEL, GLN_KEYUP), &F::OnShopKeyUp<ID_CONF_CANCEL>},
    };
}

// InitStepShop hands m_pScreen and m_pRes02 to the windows it creates, so both must exist before
// this step runs.
CMainFrame::StartupSteps CMainFrame::ShopStartupSteps() {
    return {{{6, 20, &CMainFrame::InitStepShop, "shop windows and crystal map"}}, {}};
}

// The frame reaches the shop through these member pointers. The two key hooks return whether the
// shop used the key. EndDelayTask may be called with no countdown held, and DeleteTokenGraphics
// with an empty list.
void CMainFrame::ShopHooks(Hooks& hooks) {
    hooks.EscapeShopPopup = &CMainFrame::EscapeShopPopup;
    hooks.TabShop = &CMainFrame::TabShop;
    hooks.IsTokenMenuShown = &CMainFrame::IsTokenMenuShown;
    hooks.EndDelayTask = &CMainFrame::EndDelayTask;
    hooks.DeleteTokenGraphics = &CMainFrame::DeleteTokenGraphics;
}
