// The shop's start-up step: the token menu and the two popups made and placed, and the
// crystal map read once.
#include "foundation/ErrorLog.h"
#include "foundation/TraceLog.h"
#include "frame/CMainFrame.h"
#include "shop/ShopTexts.h"

CMainFrame::StepResult CMainFrame::InitStepShop() {
    auto fail = [this](const char* trace) {
        TraceLog(0, trace);
        NoteFailure();
        Post(WM_CLOSE);
        return STEP_FAILED;
    };
    if (!m_TokenMenu.Create(m_pScreen.get(), m_pRes02.get()))
        return fail("After Initialize failed to TokenMenu::Create!");
    m_TokenMenu.SetPos(shop::MENU_X, shop::MENU_Y);
    if (!m_BuyFail.Create(m_pScreen.get(), m_pRes02.get(), shop::BUY_FAIL_SCRIPT))
        return fail("After Initialize failed to BuyFail::Create!");
    m_BuyFail.SetPos(shop::FAIL_X, shop::FAIL_Y);
    LoadCrystalMap();
    if (!m_BuyConf.Create(m_pScreen.get(), m_pRes02.get())) return fail("After Initialize failed to BuyConf::Create!");
    m_BuyConf.SetPos(shop::CONF_X, shop::CONF_Y);
    return STEP_NEXT;
}

// A missing map has shown its box; the offer then shows no item.
void CMainFrame::LoadCrystalMap() {
    m_CrystalMap.clear();
    const char* text = ExtractStreamRetry(m_pRes02.get(), shop::CRYSTAL_MAP_FILE);
    if (!text) return;
    const std::string problem = ReadCrystalPairs(text, m_CrystalMap);
    if (!problem.empty()) WriteErrMsg("(shop) %s: %s", shop::CRYSTAL_MAP_FILE, problem.c_str());
}
