/*
 * Checks how Surface settles its pitch: the larger of the row's bytes and the requested pitch,
 * rounded up to four.
 */
#include <gtest/gtest.h>

#include "platform/Surface.h"

using platform::PixelFormat;
using platform::Surface;

TEST(Surface, PitchIsAtLeastTheRowAndRoundedToFourBytes) {
    struct Case { int w; PixelFormat f; int pitch; int expected; };
    const Case cases[] = {
        {3, PixelFormat::RGB565(), 0, 8},
        {3, PixelFormat::RGB888(), 0, 12},
        {5, PixelFormat::XRGB8888(), 0, 20},
        {5, PixelFormat::XRGB8888(), 64, 64},
        {5, PixelFormat::RGB555(), 4, 12},  // too small a pitch is widened
    };
    // Three pixels at 24 bits take 9 bytes, so 12; the size is pitch times two rows.
    for (const auto& c : cases) {
        Surface s(c.w, 2, c.f, c.pitch);
        EXPECT_EQ(s.Pitch(), c.expected) << c.w << "x" << c.f.bits;
        EXPECT_EQ(s.SizeInBytes(), size_t(c.expected) * 2);
    }
}
