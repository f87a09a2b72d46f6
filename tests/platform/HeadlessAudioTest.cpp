// The headless sound output over a long driven run: it keeps only the latest samples, in
// order and whole, while counting every frame it pulled.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include "platform/Clock.h"
#include "platform/headless/AudioHeadless.h"

using namespace platform;

namespace {

// Each frame carries its own number (low 16 bits) on both channels.
struct CountingPull {
    uint64_t next = 0;
    size_t largest = 0;  // the most frames asked for at once
    void operator()(int16_t* out, size_t frames) {
        largest = std::max(largest, frames);
        for (size_t i = 0; i < frames; ++i, ++next) out[2 * i] = out[2 * i + 1] = int16_t(uint16_t(next));
    }
};

// The samples held are the last ones pulled, one after another.
void ExpectLatestInOrder(const HeadlessAudio& sink, uint64_t pulled) {
    const auto& s = sink.Samples();
    ASSERT_EQ(s.size() % 2, 0u);
    const uint64_t first = pulled - s.size() / 2;
    for (size_t i = 0; i < s.size(); i += 997 * 2)
        ASSERT_EQ(uint16_t(s[i]), uint16_t(first + i / 2)) << i;
    EXPECT_EQ(uint16_t(s.back()), uint16_t(pulled - 1));
}

TEST(HeadlessAudio, ALongDrivenRunKeepsOnlyTheLatestSeconds) {
    const uint32_t rate = 44100;
    const size_t kept = size_t(rate) * HeadlessAudio::KeptSeconds * 2;  // samples
    HeadlessAudio sink;
    CountingPull pull;
    ASSERT_TRUE(sink.Open({int(rate), 2}, [&pull](int16_t* out, size_t n) { pull(out, n); }));
    DrivenClock clock(0xFFFF0000u);  // wraps on the way
    sink.Follow(clock);
    // Five minutes, one millisecond a pass, as the headless loop syncs it.
    size_t most = 0;
    for (int pass = 0; pass < 5 * 60 * 1000; ++pass) {
        clock.Advance(1);
        sink.Sync();
        most = std::max(most, sink.Samples().size());
    }
    EXPECT_EQ(sink.FramesPulled(), uint64_t(rate) * 5 * 60);
    EXPECT_EQ(pull.next, sink.FramesPulled());
    EXPECT_GE(sink.Samples().size(), kept);
    EXPECT_LE(most, 2 * kept);
    ExpectLatestInOrder(sink, pull.next);

    // An hour in one step is pulled piecewise and bounded the same way.
    clock.Advance(3600 * 1000);
    sink.Sync();
    EXPECT_EQ(sink.FramesPulled(), uint64_t(rate) * (5 * 60 + 3600));
    EXPECT_LE(pull.largest, kept / 2);
    EXPECT_GE(sink.Samples().size(), kept);
    EXPECT_LE(sink.Samples().size(), 2 * kept);
    ExpectLatestInOrder(sink, pull.next);

    // A short run after a Take holds all of it; a new open counts from nothing.
    sink.Take();
    sink.Advance(1000);
    EXPECT_EQ(sink.Samples().size(), size_t(rate) * 2);
    ExpectLatestInOrder(sink, pull.next);
    ASSERT_TRUE(sink.Open({int(rate), 2}, [&pull](int16_t* out, size_t n) { pull(out, n); }));
    EXPECT_EQ(sink.FramesPulled(), 0u);
    EXPECT_TRUE(sink.Samples().empty());
}

}  // namespace
