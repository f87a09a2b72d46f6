/*
 * Closes the token menu, then the confirmation. The constructor refuses null, so OnRun uses both
 * pointers unchecked; both objects must outlive the task.
 */
#include "shop/CTokenMenuTimeOutTask.h"

#include "shop/BuyConf.h"
#include "shop/TokenMenu.h"

CTokenMenuTimeOutTask::CTokenMenuTimeOutTask(TokenMenu* menu, BuyConf* confirmation)
    : m_pTokenMenu(menu), m_pBuyConf(confirmation) {
    if (!menu) throw "TokenMenu object is NULL!";
    if (!confirmation) throw "BuyConf object is NULL!";
}

void CTokenMenuTimeOutTask::OnRun() {
    m_pTokenMenu->DeActive();
    m_pBuyConf->Hide();
}
