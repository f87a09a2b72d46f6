// The crystal offer after the sort: who gets the menu, what is sent when, the countdown and
// its chained tasks, and the server's answers.
#include <gtest/gtest.h>

#include "ShopFixture.h"
#include "shop/ShopTexts.h"
#include "foundation/Task.h"
#include "widgets/GLImage.h"

using Strings = std::vector<std::string>;

// With no item list received, the offer skips the menu and its countdown: "120", the answer
// SelectTokenEnd otherwise sends, goes out immediately, and m_pDelayTask stays null so nothing can
// follow later.
TEST_F(ShopTest, NoItemsAnswersTheSortAtOnce) {
    Offer();
    EXPECT_EQ(Sent(), Strings{"120"});
    EXPECT_FALSE(frame->m_TokenMenu.IsActive());
    EXPECT_EQ(frame->m_pDelayTask, nullptr);
}

TEST_F(ShopTest, TheMenuOpensWithTheFirstThreeItemsAndTimesOutOnce) {
    ListCrystals();
    Offer();
    EXPECT_TRUE(frame->m_TokenMenu.IsActive());
    EXPECT_EQ(SlotNames(), "紅水晶 藍水晶 紫水晶");
    EXPECT_EQ(Sent(), Strings{});
    // The passes add up: 9000 ms leaves the menu open, and 1100 more makes 10100, just past the
    // ten seconds. Sent() also empties what it returns, so the last check sees only what came
    // after the "146".
    Pass(9000);
    EXPECT_TRUE(frame->m_TokenMenu.IsActive());
    Pass(1100);
    EXPECT_FALSE(frame->m_TokenMenu.IsActive());
    EXPECT_EQ(Sent(), Strings{"146"});
    Pass(20000);
    EXPECT_EQ(Sent(), Strings{});
}

namespace {

// The digit pictures are stacked 20 pixels apart, so the top of the clip rectangle gives the
// digit: a top of 180 reads as 9.
int Tens(CMainFrame& f) { return f.m_TokenMenu.TensDigit()->GetClipRect().top / 20; }
int Units(CMainFrame& f) { return f.m_TokenMenu.UnitsDigit()->GetClipRect().top / 20; }

}  // namespace

TEST_F(ShopTest, TheCountdownShowsTheSecondsLeft) {
    ListCrystals();
    Offer();
    struct Step {
        int ms, tens, units;
    } steps[] = {{0, 1, 0}, {3, 0, 9}, {3500, 0, 6}, {6000, 0, 0}, {480, 0, 0}};
    // The waits accumulate to 0, 3, 3503, 9503 and 9983 ms. The 10 gives way to 9 on the first
    // passes, so the digits count whole seconds after the running one: at 3503 ms three are over
    // and 6 shows, and 0 stands through the whole last second while the menu is still open.
    for (const Step& s : steps) {
        Pass(s.ms);
        EXPECT_EQ(Tens(*frame) * 10 + Units(*frame), s.tens * 10 + s.units) << s.ms;
    }
    EXPECT_TRUE(frame->m_TokenMenu.IsActive());
}

TEST_F(ShopTest, WhoGetsTheMenuAndWhatIsSentAtOnce) {
    struct Case {
        int type, remain, money;
        bool menu;
        Strings sent, lines;
    } cases[] = {
        {TEVOPlayer::GAMER, 3, 1000, true, {}, {}},
        {TEVOPlayer::GAMER, 3, 999, false, {"146"}, {"0FF2F5 金幣值已達底限(低於1000)"}},
        {TEVOPlayer::GAMER, 0, 5000, false, {"146"}, {"0FF2F5 本圈購買次數已達上限(3次)"}},
        {TEVOPlayer::GAMER, -1, 10, false, {"146"}, {"0FF2F5 本圈購買次數已達上限(3次)", "0FF2F5 金幣值已達底限(低於1000)"}},
        {TEVOPlayer::VIEWER, 3, 5000, false, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " " + std::to_string(c.remain) + " " + std::to_string(c.money));
        ListCrystals();
        // This must come after ListCrystals, because an item list resets the remaining count to
        // its own limit of 3.
        frame->m_nTokenRemain = c.remain;
        Offer(c.money);
        frame->m_PlayerType = c.type;
        if (c.type == TEVOPlayer::VIEWER) {
            frame->CloseShopWindows();  // the gamer's offer of the row above it set up
            // Drops whatever the gamer's offer sent, so the row sees only what CrystalOffer does
            // for a viewer.
            Sent();
            frame->CrystalOffer();
        }
        EXPECT_EQ(frame->m_TokenMenu.IsActive(), c.menu);
        EXPECT_EQ(Sent(), c.sent);
        EXPECT_EQ(lines, c.lines);
        ASSERT_NE(frame->m_pDelayTask, nullptr);  // every offer counts down, shown or not
        Pass(10100);
        // A menu that was shown sends its "146" when time runs out. A refused gamer already sent
        // it at once and must not send it twice, and a viewer sends none.
        EXPECT_EQ(Sent(), c.menu ? Strings{"146"} : Strings{});
        EXPECT_FALSE(frame->m_TokenMenu.IsActive());
        frame->SelectTokenEnd();
        EXPECT_EQ(Sent(), Strings{"120"});
        // Unlike Sent(), reading lines does not empty it, so the next row would still see these
        // messages.
        lines.clear();
    }
}

TEST_F(ShopTest, BuyingEndsTheCountdownAndNothingFollows) {
    ListCrystals();
    Offer();
    const POINT slot = ButtonCentre(shop::ID_SLOT2_BUY);
    Click(slot.x, slot.y);
    ASSERT_TRUE(frame->m_BuyConf.IsVisible());
    // The state is the chosen item's rate, which picks the description: item 12 has rate 3.
    EXPECT_EQ(frame->m_BuyConf.m_nState, 3);
    const POINT ok = ButtonCentre(shop::ID_CONF_OK);
    Click(ok.x, ok.y);
    EXPECT_EQ(Sent(), (Strings{"145 12", "146"}));
    EXPECT_FALSE(frame->m_BuyConf.IsVisible());
    EXPECT_TRUE(frame->m_TokenMenu.IsActive());  // until the server answers
    // A second purchase in the same offer is not possible.
    Click(slot.x, slot.y);
    EXPECT_FALSE(frame->m_BuyConf.IsVisible());
    // Calls the handler directly, past the hidden popup, to show that the purchase itself is
    // blocked and not just its button. The 15000 ms then outlast the countdown, which would
    // otherwise send a second "146".
    frame->OnBuyConfOK(0, 0);
    Pass(15000);
    EXPECT_EQ(Sent(), Strings{});
    frame->ConfirmItem(1);
    EXPECT_FALSE(frame->m_TokenMenu.IsActive());
    frame->SelectTokenEnd();
    frame->SelectTokenEnd();  // late and repeated: answered once
    EXPECT_EQ(Sent(), Strings{"120"});
}

// Id 0 counts as no item, so the "145" purchase message is left out while the selection still ends
// with "146".
TEST_F(ShopTest, AnItemOfIdZeroSendsOnlyTheEndOfTheSelection) {
    ItemList("0 3 1 紅水晶 0 2 100");
    Offer();
    const POINT slot = ButtonCentre(shop::ID_SLOT1_BUY);
    Click(slot.x, slot.y);
    const POINT ok = ButtonCentre(shop::ID_CONF_OK);
    Click(ok.x, ok.y);
    EXPECT_EQ(Sent(), Strings{"146"});
}

// Escape only hides the menu and sends nothing; the countdown keeps running and delivers the "146"
// on time.
TEST_F(ShopTest, EscapeClosesTheMenuAndTheCountdownStillEndsTheSelection) {
    ListCrystals();
    Offer();
    frame->PressEscape();
    EXPECT_FALSE(frame->m_TokenMenu.IsActive());
    EXPECT_EQ(Sent(), Strings{});
    Pass(10100);
    EXPECT_EQ(Sent(), Strings{"146"});
}

TEST_F(ShopTest, TheServerEndingTheOfferClosesEverythingAndNoLateEndFollows) {
    ListCrystals();
    Offer();
    const POINT slot = ButtonCentre(shop::ID_SLOT1_BUY);
    Click(slot.x, slot.y);
    ASSERT_TRUE(frame->m_BuyConf.IsVisible());
    frame->ConfirmItem(0);
    ASSERT_TRUE(frame->m_BuyFail.IsVisible());
    frame->SelectTokenEnd();
    EXPECT_FALSE(frame->m_BuyConf.IsVisible());  // the confirmation closes with the offer
    EXPECT_FALSE(frame->m_BuyFail.IsVisible());
    EXPECT_FALSE(frame->m_TokenMenu.IsActive());
    EXPECT_EQ(Sent(), Strings{"120"});
    Pass(15000);
    EXPECT_EQ(Sent(), Strings{});
    // The countdown chains its tasks, so an empty list shows that no successor was left queued
    // after the early end.
    EXPECT_EQ(g_lstTasksNormal.size(), 0u);
}

// Closing the windows also cancels the countdown and the pending answer to the sort, so even a
// later SelectTokenEnd sends no "120".
TEST_F(ShopTest, TheFirstTurnClosesTheOfferWithoutSending) {
    ListCrystals();
    Offer();
    frame->CloseShopWindows();
    EXPECT_FALSE(frame->m_TokenMenu.IsActive());
    Pass(15000);
    frame->SelectTokenEnd();
    EXPECT_EQ(Sent(), Strings{});
}

TEST_F(ShopTest, EachOfferGivesTheLastCountdownBack) {
    ListCrystals();
    frame->m_PlayerType = TEVOPlayer::VIEWER;  // no end of selection comes for a viewer
    for (int i = 0; i < 3; ++i) {
        frame->CrystalOffer();
        Pass(10100);  // run out; the frame still holds it
        // A finished countdown stays listed while the frame holds its reference. The size stays 1
        // over three rounds only because each new offer releases the previous task.
        EXPECT_EQ(g_lstTasksNormal.size(), 1u);
        EXPECT_EQ(frame->m_pDelayTask->RefCount(), 1);
    }
    frame->EndDelayTask();
    Pass(3);
    EXPECT_EQ(g_lstTasksNormal.size(), 0u);
    EXPECT_EQ(Sent(), Strings{});
}

TEST_F(ShopTest, NothingIsBoughtPastTheLimit) {
    ListCrystals(1);
    Offer();
    const POINT slot = ButtonCentre(shop::ID_SLOT1_BUY), ok = ButtonCentre(shop::ID_CONF_OK);
    Click(slot.x, slot.y);
    Click(ok.x, ok.y);
    frame->ConfirmItem(1);
    // One purchase used out of a limit of 1 leaves 0 remaining, which is what makes the next offer
    // refuse the menu.
    frame->UpdateToken(1);
    frame->SelectTokenEnd();
    EXPECT_EQ(Sent(), (Strings{"145 11", "146", "120"}));
    Offer();  // the next hand of the cycle
    EXPECT_FALSE(frame->m_TokenMenu.IsActive());
    EXPECT_EQ(lines, Strings{"0FF2F5 本圈購買次數已達上限(1次)"});
    EXPECT_EQ(Sent(), Strings{"146"});
}
