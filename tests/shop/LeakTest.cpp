// The shop flow a thousand times, every way an offer can end: the task lists, the draw list
// and the heap stay flat (under the address sanitizer its allocator's count, else malloc's).
#include <gtest/gtest.h>

#include <malloc.h>

#include "ShopFixture.h"
#include "foundation/Task.h"
#include "shop/ShopTexts.h"

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer's allocator statistics (GCC ships no header for them).
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

size_t HeapInUse() {
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 m = mallinfo2();
    return m.uordblks + m.hblkhd;  // large blocks are mapped apart
#endif
}

}  // namespace

class ShopFlow : public ShopTest {
protected:
    // Lets `ms` pass at once, then a few scheduler passes.
    void Wait(DWORD ms) {
        h.clock.Advance(ms);
        Pass(8);
    }
    void ClickButton(int id) {
        const POINT p = ButtonCentre(id);
        Click(p.x, p.y);
    }
    // One hand's offer, ended in the way `how` names.
    void Run(int how) {
        ListCrystals();
        Offer();
        switch (how) {
        case 0: Wait(10100); break;  // time-out
        case 1:                      // bought
            ClickButton(shop::ID_SLOT2_BUY);
            ClickButton(shop::ID_CONF_OK);
            frame->ConfirmItem(1);
            break;
        case 2: ClickButton(shop::ID_MENU_CANCEL); break;
        case 3:  // refused, the popup up when the server ends it
            ClickButton(shop::ID_SLOT1_BUY);
            ClickButton(shop::ID_CONF_OK);
            frame->ConfirmItem(0);
            break;
        case 4: Pass(20); break;  // the server ends it while it counts, confirmation open
        case 5: frame->PressEscape(); Wait(10100); break;
        default: frame->CloseShopWindows(); break;  // the first turn came first
        }
        if (how == 4) ClickButton(shop::ID_SLOT3_BUY);
        frame->SelectTokenEnd();
        Wait(20);
        Sent();
        h.audio.Take();  // the headless sound output keeps what it pulls as time passes
    }
};

TEST_F(ShopFlow, AThousandOffersLeaveNothingBehind) {
    constexpr int kWays = 7;
    for (int i = 0; i < 5 * kWays; ++i) Run(i % kWays);
    const size_t heap = HeapInUse();
    const int objects = frame->m_pScreen->GetObjectCount();
    for (int i = 0; i < 1000; ++i) Run(i % kWays);
    EXPECT_EQ(g_lstTasksNormal.size(), 0u);
    EXPECT_EQ(frame->m_pDelayTask, nullptr);
    EXPECT_EQ(frame->m_pScreen->GetObjectCount(), objects);
    EXPECT_EQ(frame->m_vTokens.size(), 3u);
    EXPECT_EQ(frame->m_TokenMenu.GetTokenCount(), 3);
    // A task or a picture left behind per offer would be tens of kilobytes by now.
    const size_t grown = HeapInUse() > heap ? HeapInUse() - heap : 0;
    EXPECT_LT(grown, 8192u);
}
