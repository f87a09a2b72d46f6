// The open menu, the confirmation over it and the failure popup, composed headless and
// compared pixel by pixel (--update-expected rewrites the pictures).
#include <gtest/gtest.h>

#include "ShopFixture.h"
#include "shop/ShopTexts.h"
#include "support/Golden.h"

namespace {

void ExpectGolden(const char* name, const platform::Bitmap& got) {
    testsupport::ExpectGoldenImage(testsupport::FixturePath(std::string("shop/") + name + ".png"), got);
}

}  // namespace

TEST_F(ShopTest, GoldenFrames) {
    ListCrystals();
    frame->m_nTokenRemain = 2;  // one bought in this cycle
    Offer();
    ExpectGolden("menu", Crop(shop::MENU_X, shop::MENU_Y, 386, 220));
    const POINT slot = ButtonCentre(shop::ID_SLOT2_BUY);
    Click(slot.x, slot.y);
    ASSERT_TRUE(frame->m_BuyConf.IsVisible());
    ExpectGolden("confirmation", Crop(shop::CONF_X, shop::CONF_Y, 248, 150));
    frame->OnBuyConfCancel(0, 0);
    frame->ConfirmItem(0);
    ExpectGolden("failure", Crop(shop::FAIL_X, shop::FAIL_Y, 386, 100));
}
