// The motion worker moves a widget on a screen while this thread composes frames and routes
// the mouse over it (checked for races under TSan).
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "WidgetFixture.h"
#include "widgets/GLImage.h"
#include "widgets/GLMobileBase.h"
#include "widgets/GLMotionType.h"

TEST(MotionOnScreen, WorkerMovesWhileFramesAreComposed) {
    fixture::Screen s;
    std::atomic<DWORD> now{0};
    constexpr UINT kEnd = 0x3100;
    {
        t_GLMobile holder(new GLImage(0, s.screen.get(), RECT{0, 0, 12, 10}, s.archive.get(), "picture.bmp", TRUE));
        GLMotionType motion(&s.sink, TRUE, 50, 1, [&now] { return now.load(); });
        POINT from{0, 0}, to{40, 30};
        motion.MoveTo(&holder, &from, &to, 1000.0, kEnd, 0);
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        bool ended = false;
        while (!ended && std::chrono::steady_clock::now() < deadline) {
            now += 5;
            s.screen->WindowProc(WM_MOUSEMOVE, 0, fixture::At(20, 15));
            s.screen->Flip();
            for (const auto& m : s.sink.Take()) ended = ended || m.message == kEnd;
        }
        ASSERT_TRUE(ended);
        motion.SuspendWorker();
        EXPECT_EQ(holder.GetObject()->GetX(), 40);
        EXPECT_EQ(holder.GetObject()->GetY(), 30);
        motion.ResumeWorker();
    }
}
