// The shop's scripts, maps and pictures of the default resource set, read by the shop itself:
// the three windows build, every crystal of the map has its picture and icon, and the whole
// offer runs on them.
#include <gtest/gtest.h>

#include "ShopFixture.h"
#include "platform/Codepage.h"
#include "shop/ShopTexts.h"
#include "support/Files.h"
#include "support/Golden.h"

#ifdef KOVA_GAME_DIR

namespace {

class ShopDefaultSet : public ShopTest {
protected:
    ShopDefaultSet() : ShopTest(std::string(KOVA_GAME_DIR) + "/resource/kova0002.wad") {}
};

}  // namespace

TEST_F(ShopDefaultSet, EveryWindowAndEveryCrystalBuilds) {
    ASSERT_EQ(frame->m_CrystalMap.size(), 3u);
    std::string list = "0 3 3";
    for (size_t i = 0; i < frame->m_CrystalMap.size(); ++i)
        list += " " + frame->m_CrystalMap[i].first + " " + std::to_string(11 + i) + " " + std::to_string(2 + i) + " 100";
    ItemList(list);
    ASSERT_EQ(frame->m_TokenMenu.GetTokenCount(), 3);
    for (const TokenInfo& info : frame->m_vTokens) {
        EXPECT_FALSE(info.pGraphic.empty()) << info.szName;
        EXPECT_FALSE(info.strIconFile.empty()) << info.szName;
    }
    Offer();
    ASSERT_TRUE(frame->m_TokenMenu.IsActive());
    EXPECT_NE(frame->m_TokenMenu.RemainDigit(), nullptr);
    EXPECT_NE(frame->m_TokenMenu.TensDigit(), nullptr);
    EXPECT_NE(frame->m_TokenMenu.UnitsDigit(), nullptr);
    for (int id : {shop::ID_SLOT1_BUY, shop::ID_SLOT2_BUY, shop::ID_SLOT3_BUY, shop::ID_MENU_CANCEL}) ButtonCentre(id);
    for (int rate = 2; rate <= 4; ++rate) {
        frame->m_BuyConf.m_nState = rate;
        frame->m_BuyConf.Show();
        EXPECT_TRUE(Shown(frame->m_BuyConf.Description(rate - 2))) << rate;
    }
    frame->m_BuyConf.Hide();
    ASSERT_TRUE(frame->m_BuyFail.OnInitialUpdate());
    ButtonCentre(shop::ID_BUY_FAIL);
    const POINT slot = ButtonCentre(shop::ID_SLOT3_BUY);
    Click(slot.x, slot.y);
    const POINT ok = ButtonCentre(shop::ID_CONF_OK);
    Click(ok.x, ok.y);
    EXPECT_EQ(Sent(), (std::vector<std::string>{"145 13", "146"}));
}

#endif
