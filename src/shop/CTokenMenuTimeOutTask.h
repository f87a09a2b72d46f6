// Run once when the offer's countdown has run out: the token menu closes and the
// confirmation popup hides.
#pragma once

#include "shop/ShopTask.h"

class BuyConf;
class TokenMenu;

class CTokenMenuTimeOutTask : public CShopTask {
public:
    // Throws a text for a null menu or popup.
    CTokenMenuTimeOutTask(TokenMenu* menu, BuyConf* confirmation);

protected:
    void OnRun() override;

private:
    TokenMenu* m_pTokenMenu;
    BuyConf* m_pBuyConf;
};
