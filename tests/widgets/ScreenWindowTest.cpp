// The view window's handler taken over by the screen, chained to the one it replaced, and
// given back when the screen goes.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "RecordingSink.h"
#include "TestWidget.h"
#include "platform/Window.h"
#include "widgets/WidgetCodes.h"

TEST(ScreenWindow, TakesOverChainsAndGivesBack) {
    platform::Window view("KovaView", "view");
    std::vector<UINT> seen;
    view.ReplaceHandler([&seen](platform::Window&, UINT message, WPARAM, LPARAM) {
        seen.push_back(message);
        return LRESULT(7);
    });
    RecordingSink sink;
    auto screen = std::make_unique<GLScreen>(&sink, 800, 600);
    screen->TakeOverInput(view);
    {
        TestWidget w(screen.get(), "W", GLBaseID(1), RECT{0, 0, 10, 10});
        EXPECT_EQ(view.Dispatch(WM_LBUTTONDOWN, 0, 5 | (5 << 16)), 7) << "the saved handler's result";
        EXPECT_EQ(seen, std::vector<UINT>{WM_LBUTTONDOWN}) << "every message reaches the saved handler";
        auto posted = sink.Take();
        ASSERT_EQ(posted.size(), 1u);
        EXPECT_EQ(posted[0].message, UINT(GLBaseID(1) + GLN_LBUTTONDOWN));
    }
    screen.reset();  // widgets go before their screen
    seen.clear();
    view.Dispatch(WM_LBUTTONDOWN, 0, 0);
    EXPECT_EQ(seen, std::vector<UINT>{WM_LBUTTONDOWN});
    EXPECT_EQ(sink.Count(), 0u) << "late messages no longer reach a destroyed screen";
}
