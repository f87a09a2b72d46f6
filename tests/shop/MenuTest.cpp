// The token menu and the two popups as built from their scripts: items, shared pictures, the
// digits, the focus walk, Escape, and the builders' failures.
#include <gtest/gtest.h>

#include <cstring>

#include "ShopFixture.h"
#include "shop/ShopTexts.h"
#include "widgets/GLImage.h"

namespace {

int DigitShown(const GLClipImage* digit) { return digit->GetClipRect().top / 20; }

}  // namespace

TEST_F(ShopTest, TheMenuIsBuiltOnceWithSharedPictures) {
    TokenMenu& menu = frame->m_TokenMenu;
    const int before = frame->m_pScreen->GetObjectCount();
    ASSERT_TRUE(menu.OnInitialUpdate());
    const int built = frame->m_pScreen->GetObjectCount();
    // Background, three slot markers, four buttons, three digits; markers are not drawn.
    EXPECT_EQ(menu.GetItemCount(), 11);
    EXPECT_EQ(built - before, 2 + 4 + 4);  // two hidden sources, four pictures sharing them, four buttons
    GLImage* digits = menu.FindByName("resource\\tmdigit.bmp");
    ASSERT_NE(digits, nullptr);
    EXPECT_EQ(digits->GetShareCount(), 3);
    ASSERT_TRUE(menu.OnInitialUpdate());
    EXPECT_EQ(frame->m_pScreen->GetObjectCount(), built);
    EXPECT_EQ(menu.GetItemCount(), 11);
    // Every widget sits at the origin (207, 120) plus its script offset.
    DialogItem* cancel = nullptr;
    ASSERT_TRUE(menu.GetItem(shop::ID_MENU_CANCEL, &cancel));
    EXPECT_EQ(cancel->pWidget->GetX(), 207 + 290);
    EXPECT_EQ(cancel->pWidget->GetY(), 120 + 186);
    menu.SetPos(0, 0);
    EXPECT_EQ(cancel->pWidget->GetX(), 290);
}

TEST_F(ShopTest, CountdownAndRemainDigits) {
    TokenMenu& menu = frame->m_TokenMenu;
    ASSERT_TRUE(menu.OnInitialUpdate());
    struct Case {
        int seconds, tens, units;
    } cases[] = {{10, 1, 0}, {0, 0, 0}, {7, 0, 7}, {100, 0, 0}, {59, 5, 9}, {-3, 0, 9}};
    // 100 leaves the tens as they were (0 from the row before) and shows units 0; -3 leaves
    // the units as they were.
    for (const Case& c : cases) {
        menu.SetCountDown(c.seconds);
        EXPECT_EQ(DigitShown(menu.TensDigit()), c.tens) << c.seconds;
        EXPECT_EQ(DigitShown(menu.UnitsDigit()), c.units) << c.seconds;
    }
    struct Remain {
        int value, shown;
    } remains[] = {{2, 2}, {0, 0}, {12, 9}, {-1, 0}};
    for (const Remain& r : remains) {
        menu.SetRemain(r.value);
        menu.UpdateToken();
        EXPECT_EQ(DigitShown(menu.RemainDigit()), r.shown) << r.value;
    }
    EXPECT_EQ(menu.SetRemain(5), -1);
}

TEST_F(ShopTest, AnEmptySlotShowsNothingAndCannotBeChosen) {
    ItemList("0 3 2 紅水晶 11 2 100 藍水晶 12 3 200");
    TokenMenu& menu = frame->m_TokenMenu;
    ASSERT_TRUE(menu.OnInitialUpdate());
    menu.Active();
    EXPECT_EQ(SlotNames(), "紅水晶 藍水晶");
    DialogItem* third = nullptr;
    ASSERT_TRUE(menu.GetItem(shop::ID_SLOT3_BUY, &third));
    EXPECT_TRUE(Shown(third->pWidget.get()));  // its buy button is still shown
    menu.SelectSlot2();
    menu.OnOK();
    EXPECT_EQ(menu.nTokenID, 12);
    auto error = [&](void (TokenMenu::*select)()) -> std::string {
        if (select) (menu.*select)();
        try {
            menu.OnOK();
        } catch (const char* text) {
            return text;
        }
        return "";
    };
    EXPECT_EQ(error(&TokenMenu::SelectSlot3), "TokenMenu::OnOK token_idx error");
    EXPECT_EQ(menu.nTokenID, 12);
    ASSERT_TRUE(menu.OnInitialUpdate());  // no slot chosen again
    EXPECT_EQ(error(nullptr), "TokenMenu::OnOK m_nSelSolt error");
}

TEST_F(ShopTest, FocusWalksTheButtonsAndEscapeClosesOnlyWithoutFocus) {
    TokenMenu& menu = frame->m_TokenMenu;
    ASSERT_TRUE(menu.OnInitialUpdate());
    menu.Active();
    EXPECT_EQ(menu.OnKeyDown(VK_TAB), 0);  // nothing focused yet: Tab moves nothing
    EXPECT_EQ(menu.GetSubFocus(), -1);
    const POINT slot1 = ButtonCentre(shop::ID_SLOT1_BUY);
    EXPECT_EQ(menu.OnLButtonDown(0, slot1.x, slot1.y), shop::ID_SLOT1_BUY);
    std::vector<int> walk;
    for (int i = 0; i < 5; ++i) walk.push_back(menu.OnKeyDown(VK_TAB));
    EXPECT_EQ(walk, (std::vector<int>{shop::ID_SLOT2_BUY, shop::ID_SLOT3_BUY, shop::ID_MENU_CANCEL, shop::ID_SLOT1_BUY,
                                      shop::ID_SLOT2_BUY}));
    EXPECT_EQ(menu.OnKeyUp(VK_ESCAPE), shop::ID_SLOT2_BUY);  // only the focus and the choice go
    EXPECT_TRUE(menu.IsActive());
    EXPECT_EQ(menu.GetSubFocus(), -1);
    EXPECT_EQ(menu.OnKeyUp(VK_ESCAPE), 0);
    EXPECT_FALSE(menu.IsActive());
    EXPECT_EQ(menu.OnKeyDown(VK_TAB), 0);  // a closed menu takes nothing
}

TEST_F(ShopTest, TheConfirmationShowsTheDescriptionOfTheRate) {
    BuyConf& conf = frame->m_BuyConf;
    ASSERT_TRUE(conf.OnInitialUpdate());
    ASSERT_TRUE(conf.OnInitialUpdate());  // built once
    struct Case {
        int state, shown;  // description 0..2, -1 none
    } cases[] = {{1, -1}, {2, 0}, {3, 1}, {4, 2}, {5, -1}};
    for (const Case& c : cases) {
        conf.m_nState = c.state;
        conf.Show();
        EXPECT_TRUE(conf.IsVisible());
        for (int n = 0; n < 3; ++n) EXPECT_EQ(Shown(conf.Description(n)), n == c.shown) << c.state << " " << n;
        conf.Hide();
        EXPECT_EQ(conf.m_nState, BuyConf::STATE_HIDDEN);
        EXPECT_FALSE(Shown(conf.Description(0)));
    }
    conf.Show();  // a hide and a show without a state: no description
    for (int n = 0; n < 3; ++n) EXPECT_FALSE(Shown(conf.Description(n)));
}

TEST_F(ShopTest, TheFailurePopupHidesOnTheSecondEscapeAfterAPressOnFail) {
    BuyFail& fail = frame->m_BuyFail;
    ASSERT_TRUE(fail.OnInitialUpdate());
    fail.Show();
    const POINT button = ButtonCentre(shop::ID_BUY_FAIL);
    EXPECT_EQ(fail.OnLButtonDown(0, button.x, button.y), shop::ID_BUY_FAIL);
    EXPECT_EQ(fail.OnLButtonUp(0, button.x, button.y), shop::ID_BUY_FAIL);
    EXPECT_TRUE(fail.IsVisible());  // a click on FAIL changes nothing
    EXPECT_EQ(fail.OnKeyDown(VK_TAB), 0);  // the only focusable item: Tab gives no focus
    EXPECT_EQ(fail.GetFocus(), -1);
    EXPECT_EQ(fail.OnLButtonDown(0, button.x, button.y), shop::ID_BUY_FAIL);
    EXPECT_EQ(fail.OnKeyUp(VK_ESCAPE), shop::ID_BUY_FAIL);
    EXPECT_TRUE(fail.IsVisible());
    EXPECT_EQ(fail.OnKeyUp(VK_ESCAPE), 0);
    EXPECT_FALSE(fail.IsVisible());
}

TEST(ShopNames, CutOnAWholeBig5Character) {
    std::string big5;  // 30 characters, 60 bytes
    for (int i = 0; i < 30; ++i) big5 += "晶";
    struct Case {
        std::string name, kept;
    } cases[] = {
        {"紅水晶", "紅水晶"},
        {"", ""},
        {std::string(60, 'a'), std::string(51, 'a')},
        {"a" + big5, "a" + big5.substr(0, 50)},  // 51 bytes fit
        {big5, big5.substr(0, 50)},              // the 26th character would be split
    };
    for (const Case& c : cases) {
        char out[52];
        std::memset(out, 'x', sizeof out);
        CopyItemName(out, sizeof out, c.name.c_str());
        EXPECT_EQ(std::string(out), c.kept) << c.name.size();
    }
}

class ShopScriptsMissing : public ShopTest {
protected:
    ShopScriptsMissing() : ShopTest(shopart::ShopEntriesWithout({"tokenmenu.ini", "tmcancel.bmp"})) {}
};

TEST_F(ShopScriptsMissing, AMenuThatCannotBeBuiltStaysUnbuiltAndTheOfferEndsAtOnce) {
    const int before = frame->m_pScreen->GetObjectCount();
    EXPECT_FALSE(frame->m_TokenMenu.OnInitialUpdate());
    EXPECT_EQ(frame->m_TokenMenu.GetItemCount(), 0);
    EXPECT_EQ(frame->m_pScreen->GetObjectCount(), before);
    ListCrystals();
    Offer();
    EXPECT_FALSE(frame->m_TokenMenu.IsActive());
    EXPECT_EQ(Sent(), std::vector<std::string>{"146"});
    EXPECT_TRUE(frame->IsAlive());
}
