// The server's item messages against what the shop keeps and shows: item lists (known and
// unknown names, short and overflowing counts, repeated lists), each seat's token, the
// purchases left, the purchase answers.
#include <gtest/gtest.h>

#include <algorithm>

#include "ShopFixture.h"
#include "shop/ShopTexts.h"

using Strings = std::vector<std::string>;

namespace {

std::string Big5Name(int characters) {
    std::string name;
    for (int i = 0; i < characters; ++i) name += "晶";
    return name;
}

}  // namespace

TEST_F(ShopTest, ItemListsAgainstWhatTheMenuShows) {
    const std::string longName = Big5Name(30);
    struct Case {
        std::string fields;
        size_t records;
        std::string menu;  // the names the menu holds, in order
        int usage;         // purchases allowed afterwards; the remaining count equals it
        std::string firstName;
    } cases[] = {
        {"0 2 1 紅水晶 11 2 100", 1, "紅水晶", 2, "紅水晶"},
        {"0 3 3 紅水晶 11 2 100 藍水晶 12 3 200 紫水晶 13 4 300", 3, "紅水晶 藍水晶 紫水晶", 3, "紅水晶"},
        // An unknown name is kept as a record (its icon may show) but offers nothing.
        {"0 3 3 金水晶 21 2 100 藍水晶 12 3 200 銀水晶 22 2 100", 3, "藍水晶", 3, "金水晶"},
        // Fewer fields than announced: the counters are taken over, no item is added.
        {"0 2 2 紅水晶 11 2 100", 0, "", 2, ""},
        {"0 4 1073741824 紅水晶 11 2 100", 0, "", 4, ""},  // 4n + 3 would wrap
        {"0 4 2147483647 紅水晶 11 2 100", 0, "", 4, ""},
        {"0 4 -1 紅水晶 11 2 100", 0, "", 4, ""},
        {"0 5 0", 0, "", 5, ""},
        {"1 5 1 紅水晶 11 2 100", 0, "", 0, ""},  // not tokens
        {"0 5", 0, "", 0, ""},
        {"0 1 1 " + longName + " 31 2 100", 1, "", 1, Big5Name(25)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields);
        frame->DeleteTokenGraphics();
        frame->m_nTokenUsageInQuan = frame->m_nTokenRemain = 0;
        ItemList(c.fields);
        ASSERT_EQ(frame->m_vTokens.size(), c.records);
        std::string menu;
        for (int i = 0; i < frame->m_TokenMenu.GetTokenCount(); ++i)
            menu += (i ? " " : "") + std::string(frame->m_TokenMenu.TokenAt(i)->szName);
        EXPECT_EQ(menu, c.menu);
        EXPECT_EQ(frame->m_nTokenUsageInQuan, c.usage);
        EXPECT_EQ(frame->m_nTokenRemain, c.usage);
        if (c.records) {
            EXPECT_EQ(frame->m_vTokens[0].szName, c.firstName);
        }
    }
    h.PumpReady();
    EXPECT_TRUE(h.BoxTexts().empty());
    EXPECT_TRUE(frame->IsAlive());
    EXPECT_EQ(CMainFrame::ExitStatus(), 0);
}

TEST_F(ShopTest, ARepeatedListReplacesTheOneBefore) {
    ListCrystals();
    const int objects = frame->m_pScreen->GetObjectCount();
    ItemList("0 2 2 紫水晶 13 4 300 紅水晶 11 2 100");
    EXPECT_EQ(frame->m_vTokens.size(), 2u);
    EXPECT_EQ(frame->m_TokenMenu.GetTokenCount(), 2);
    EXPECT_EQ(frame->m_pScreen->GetObjectCount(), objects - 1);
    ListCrystals();
    EXPECT_EQ(frame->m_pScreen->GetObjectCount(), objects);
    // Icons and the look-ups follow the newest list.
    std::string file;
    int w = 0, hgt = 0;
    ASSERT_TRUE(frame->GetTokenImage(12, file, w, hgt));
    EXPECT_EQ(file, "resource\\tgbluei.bmp");
    EXPECT_EQ(w * 100 + hgt, 2020);
    char name[52];
    int rate = 0, cost = 0;
    ASSERT_TRUE(frame->GetTokenInfo(13, name, &rate, &cost));
    EXPECT_EQ(std::string(name) + " " + std::to_string(rate) + " " + std::to_string(cost), "紫水晶 4 300");
    EXPECT_FALSE(frame->GetTokenInfo(99, name, &rate, &cost));
    EXPECT_FALSE(frame->GetTokenInfo(11, nullptr, &rate, &cost));
}

TEST_F(ShopTest, ListsArrivingWhileTheMenuIsOpenShowTheNewItems) {
    ListCrystals();
    Offer();
    ItemList("0 3 1 紫水晶 13 4 300");
    EXPECT_EQ(SlotNames(), "紫水晶");
    Frame();  // nothing drawn from the freed pictures
}

TEST_F(ShopTest, EachSeatsTokenOnItsStatusPanel) {
    ListCrystals(3);
    frame->m_nMySeat = 2;
    panelUids[0] = "me";
    panelUids[1] = "east";
    panelUids[3] = "north";
    playerTypes["north"] = 1;  // a viewer: passed over
    ShowToken("west 11 2 100 0 east 12 3 200 1 me 99 2 50 2 north 13 4 300 0");
    // west has no panel; me holds an item the list does not know: no picture.
    EXPECT_EQ(icons, (Strings{"1 12 3 200 20x20", "0 99 2 50"}));
    EXPECT_EQ(frame->m_nTokenRemain, 2);
    icons.clear();
    for (const char* fields : {"me 11 2 100 0 a 0 0 0 0 b 0 0 0 0 c 0 0 0", "me 11 2 100 0 a 0 0 0 0 b 0 0 0 0 c 0 0 0 0 x"})
        ShowToken(fields);
    EXPECT_TRUE(icons.empty());  // 19 and 21 fields
    panelUids[0].clear();
    ShowToken("a 0 0 0 0 b 0 0 0 0 me 11 2 100 0 c 0 0 0 0");
    EXPECT_TRUE(icons.empty());
    EXPECT_EQ(frame->m_nTokenRemain, 2);  // no panel for the own uid: not even the remain changes
}

TEST_F(ShopTest, PurchasesUsedAndTheServersAnswers) {
    ListCrystals(3);
    frame->UpdateToken(1);
    EXPECT_EQ(frame->m_nTokenRemain, 2);
    Offer();
    frame->m_PlayerType = TEVOPlayer::VIEWER;
    frame->ConfirmItem(0);
    EXPECT_FALSE(frame->m_BuyFail.IsVisible());  // viewers take no answer
    frame->m_PlayerType = TEVOPlayer::GAMER;
    frame->ConfirmItem(7);
    EXPECT_TRUE(frame->m_TokenMenu.IsActive());
    frame->ConfirmItem(0);
    EXPECT_TRUE(frame->m_BuyFail.IsVisible());
    EXPECT_TRUE(frame->m_TokenMenu.IsActive());  // the menu is not touched
    frame->ConfirmItem(1);
    EXPECT_FALSE(frame->m_TokenMenu.IsActive());
}

class ShopWithoutCrystalMap : public ShopTest {
protected:
    ShopWithoutCrystalMap() : ShopTest(shopart::ShopEntriesWithout({"crystalmap.ini"})) {}
};

TEST_F(ShopWithoutCrystalMap, TheOfferIsEmptyAndTheGameGoesOn) {
    expectedBoxes = {"ExtractStream(resource\\crystalmap.ini)"};
    EXPECT_EQ(h.BoxTexts(), expectedBoxes);
    EXPECT_TRUE(frame->m_CrystalMap.empty());
    ListCrystals();
    EXPECT_EQ(frame->m_vTokens.size(), 3u);
    EXPECT_EQ(frame->m_TokenMenu.GetTokenCount(), 0);
    Offer();
    EXPECT_TRUE(frame->m_TokenMenu.IsActive());
    EXPECT_EQ(SlotNames(), "");
    const POINT slot = ButtonCentre(shop::ID_SLOT1_BUY);
    Click(slot.x, slot.y);
    EXPECT_FALSE(frame->m_BuyConf.IsVisible());
    const POINT cancel = ButtonCentre(shop::ID_MENU_CANCEL);
    Click(cancel.x, cancel.y);
    EXPECT_EQ(Sent(), Strings{"146"});
    EXPECT_TRUE(frame->IsAlive());
}

// The dispatch reaches every shop handler, and the shop reaches the status panels: a handler
// renamed or given other parameters would leave its slot empty without a build error.
TEST_F(ShopTest, TheRoutesToAndFromTheShopAreBound) {
    for (const char* name : {"ShowToken", "ItemList", "ConfirmItem", "UpdateToken", "SelectTokenEnd", "CloseShopWindows"})
        EXPECT_EQ(std::count(frame->m_vUnboundRoutes.begin(), frame->m_vUnboundRoutes.end(), name), 0) << name;
    EXPECT_TRUE(bool(BindShopRoutes().SetTokenIcon));
}

TEST_F(ShopTest, TheIconGoesToTheSeatsStatusPanel) {
    frame->m_ShopRoutes = BindShopRoutes();  // the panels' own SetTokenIcon
    ListCrystals();
    panelUids[2] = "east";
    ShowToken("a 0 0 0 0 east 12 3 200 1 b 0 0 0 0 c 0 0 0 0");
    const t_StatusMenu& panel = frame->m_StatusMenu[2];
    ASSERT_NE(panel.m_pTokenIcon, nullptr);
    EXPECT_EQ(panel.m_pTokenIcon->GetWidth() * 100 + panel.m_pTokenIcon->GetHeight(), 2020);
    EXPECT_EQ(panel.m_nTokenID * 10000 + panel.m_nTokenRate * 1000 + panel.m_nTokenCost, 123200);
    ShowToken("a 0 0 0 0 east 0 1 0 1 b 0 0 0 0 c 0 0 0 0");  // no token any more
    EXPECT_EQ(panel.m_pTokenIcon, nullptr);
    EXPECT_EQ(panel.m_nTokenRate, 1);
}
