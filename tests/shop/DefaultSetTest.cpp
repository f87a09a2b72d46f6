// The shop's scripts, maps and pictures of the default resource set, read by the shop itself:
// the three windows build, every crystal of the map has its picture and icon, and the whole
// offer runs on them; the table server's items file beside the set sells those crystals.
#include <gtest/gtest.h>

#include <sstream>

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

// The item list the table server sends for its items file ("limit N", "item name id rate
// cost", # comments): "0 limit n name id rate cost ...".
std::string ItemListOfFile(const std::string& text) {
    std::istringstream in(text);
    std::string limit = "3", items;
    int n = 0;
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line.substr(0, line.find('#')));
        std::string verb, word;
        if (!(words >> verb)) continue;
        if (verb == "limit") words >> limit;
        if (verb == "item") ++n;
        while (verb == "item" && words >> word) items += " " + word;
    }
    return "0 " + limit + " " + std::to_string(n) + items;
}

TEST_F(ShopDefaultSet, TheTableServersItemsFileSellsTheCrystalsOfTheMap) {
    const std::string file = std::string(KOVA_GAME_DIR) + "/../table_server/items.txt";
    ASSERT_TRUE(testsupport::Exists(file));
    ItemList(ItemListOfFile(testsupport::ReadFile(file)));
    ASSERT_EQ(frame->m_vTokens.size(), frame->m_CrystalMap.size());
    for (size_t i = 0; i < frame->m_vTokens.size(); ++i) {
        const TokenInfo& info = frame->m_vTokens[i];
        EXPECT_EQ(info.szName, frame->m_CrystalMap[i].first);
        EXPECT_FALSE(info.pGraphic.empty()) << info.szName;
        // The confirmation's descriptions are those of rates 2, 3 and 4, in the map's order.
        EXPECT_EQ(info.nRate, int(i) + 2) << info.szName;
    }
    EXPECT_EQ(frame->m_nTokenRemain, 3);  // the file's limit
    Offer();
    const POINT slot = ButtonCentre(shop::ID_SLOT3_BUY);
    Click(slot.x, slot.y);
    const POINT ok = ButtonCentre(shop::ID_CONF_OK);
    Click(ok.x, ok.y);
    EXPECT_EQ(Sent(), (std::vector<std::string>{"145 " + std::to_string(frame->m_vTokens[2].nID), "146"}));
}

#endif
