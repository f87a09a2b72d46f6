/*
 * Presents small surfaces to the headless display and reads its kept frame back pixel by pixel. A
 * present needs an open display and a surface in the display's own format; the counters record
 * only what succeeded.
 */
#include <gtest/gtest.h>

#include "platform/SurfaceOps.h"
#include "platform/headless/DisplayHeadless.h"

using namespace platform;

TEST(HeadlessDisplay, PresentsStretchedOrOneToOneAndKeepsTheFrame) {
    HeadlessDisplay d(1024, 768, 16);
    EXPECT_FALSE(d.Present(Surface(4, 4, PixelFormat::RGB565()), PresentMode::OneToOne, false));  // not open
    ASSERT_TRUE(d.Open("Kova", 4, 2));
    EXPECT_EQ(d.Format(), PixelFormat::RGB565());
    EXPECT_EQ(d.DesktopSize().cx, 1024);

    Surface back(2, 1, PixelFormat::RGB565());
    PutPixel(back, 0, 0, 0xF800);
    PutPixel(back, 1, 0, 0x001F);
    ASSERT_TRUE(d.Present(back, PresentMode::Stretch, true));
    const uint32_t stretched[2][4] = {{0xF800, 0xF800, 0x001F, 0x001F}, {0xF800, 0xF800, 0x001F, 0x001F}};
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x) EXPECT_EQ(GetPixel(d.Frame(), x, y), stretched[y][x]) << x << "," << y;

    ASSERT_TRUE(d.Present(back, PresentMode::OneToOne, false));
    // The picture sits at the top left and the rest is black, so nothing of the stretched frame
    // before it remains.
    const uint32_t plain[2][4] = {{0xF800, 0x001F, 0, 0}, {0, 0, 0, 0}};
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x) EXPECT_EQ(GetPixel(d.Frame(), x, y), plain[y][x]) << x << "," << y;
    // The refused present before Open is not counted, and only the stretched one asked to wait for
    // the vertical blank.
    EXPECT_EQ(d.PresentCount(), 2);
    EXPECT_EQ(d.VBlankWaits(), 1);

    EXPECT_FALSE(d.Present(Surface(2, 1, PixelFormat::XRGB8888()), PresentMode::OneToOne, false));  // wrong format
    d.ShowCursor(false);
    EXPECT_FALSE(d.CursorVisible());
    d.SetFailOpen(true);
    EXPECT_FALSE(d.Open("Kova", 800, 600));
}

TEST(HeadlessDisplay, AFrameOfTheClientSizeIsKeptAsPresentedEachTime) {
    HeadlessDisplay d;
    ASSERT_TRUE(d.Open("Kova", 3, 3));
    Surface a(3, 3, d.Format()), b(3, 3, d.Format());
    Fill(a, nullptr, 0x112233);
    Fill(b, nullptr, 0x112233);
    PutPixel(b, 1, 2, 0x445566);
    // The order matters: a repeat, a change of one pixel in the last row, then the change back. A
    // display that wrongly took a frame for unchanged would keep a stale pixel.
    for (const Surface* s : {&a, &a, &b, &a}) {
        ASSERT_TRUE(d.Present(*s, PresentMode::Stretch, false));
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 3; ++x) ASSERT_EQ(GetPixel(d.Frame(), x, y), GetPixel(*s, x, y)) << x << "," << y;
    }
    EXPECT_EQ(d.PresentCount(), 4);
}
