/*
 * Drives the mixer by hand: voices are made from literal samples, Render pulls a set number of
 * frames, and the output is compared value by value. Pcm16 and Wave turn readable numbers into the
 * bytes that voices and the wave parser take. One test renders on a second thread while voices
 * come and go, then lets the headless sink pull through a callback as time advances. The last one
 * plays a file from disk and feeds malformed ones to ParseWave.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/AudioWave.h"
#include "platform/Mixer.h"
#include "platform/headless/AudioHeadless.h"

using namespace platform;

namespace {

// Low byte first, the order of 16-bit wave data: 1000 (0x03E8) becomes E8 03.
std::vector<uint8_t> Pcm16(const std::vector<int16_t>& s) {
    std::vector<uint8_t> b;
    for (int16_t v : s) b.push_back(uint8_t(v)), b.push_back(uint8_t(uint16_t(v) >> 8));
    return b;
}

std::vector<int16_t> Render(Mixer& m, size_t frames) {
    std::vector<int16_t> out(frames * size_t(m.OutputFormat().channels));
    m.Render(out.data(), frames);
    return out;
}

// The RIFF size stays 0 while each chunk carries its real size, so parsing has to go by the
// chunks. The format chunk starts at byte 12 and its body at byte 20; the malformed cases further
// down patch the bytes at these offsets.
std::vector<uint8_t> Wave(int channels, int bits, int rate, const std::vector<uint8_t>& data, bool extraChunk) {
    std::vector<uint8_t> w;
    auto u32 = [&](uint32_t v) { for (int i = 0; i < 4; ++i) w.push_back(uint8_t(v >> (8 * i))); };
    auto u16 = [&](uint16_t v) { w.push_back(uint8_t(v)), w.push_back(uint8_t(v >> 8)); };
    auto tag = [&](const char* t) { w.insert(w.end(), t, t + 4); };
    tag("RIFF"), u32(0), tag("WAVE");
    tag("fmt "), u32(16), u16(1), u16(uint16_t(channels)), u32(uint32_t(rate));
    u32(uint32_t(rate * channels * bits / 8)), u16(uint16_t(channels * bits / 8)), u16(uint16_t(bits));
    // RIFF pads a chunk of odd length to an even offset: the size says 3 but 4 bytes follow. A
    // parser that skips only 3 misses the data chunk.
    if (extraChunk) tag("LIST"), u32(3), w.push_back('a'), w.push_back('b'), w.push_back('c'), w.push_back(0);
    tag("data"), u32(uint32_t(data.size()));
    w.insert(w.end(), data.begin(), data.end());
    return w;
}

}  // namespace

TEST(Mixer, OverlappingCopiesWithPanAndVolume) {
    Mixer m({22050, 2});
    // The vector is a temporary that ends with this statement, yet the voice is rendered later, so
    // the sums below hold only if CreateVoice keeps its own copy.
    const auto a = m.CreateVoice({1, 16, 22050}, Pcm16(std::vector<int16_t>(100, 1000)).data(), 200);
    const auto b = m.Duplicate(a), c = m.Duplicate(a);
    ASSERT_TRUE(a && b && c);
    m.SetPan(a, -10000);  // left only
    m.SetPan(b, 0), m.SetVolume(b, -600);
    // Levels are in hundredths of a decibel. On the left this copy is 62 dB down: 1000 *
    // 10^(-62/20) is 0.79, which rounds to 1.
    m.SetPan(c, 5000), m.SetVolume(c, -1200);
    for (auto v : {a, b, c}) ASSERT_TRUE(m.Play(v, false));
    auto out = Render(m, 10);
    // a: 1000 / 0; b: 501 / 501 (-6 dB); c: 1 / 251 (-12 dB, left a further -50 dB).
    for (size_t i = 0; i < 10; ++i) {
        EXPECT_EQ(out[i * 2], 1502) << i;
        EXPECT_EQ(out[i * 2 + 1], 752) << i;
    }
    // 8-bit unsigned stereo: 192 is +16384, 64 is -16384; the sum clips.
    const uint8_t u8[] = {192, 64, 192, 64};
    const auto d = m.CreateVoice({2, 8, 22050}, u8, sizeof u8);
    m.Stop(a), m.Stop(b), m.Stop(c);
    const auto e = m.Duplicate(d);
    m.Play(d, true), m.Play(e, true);
    out = Render(m, 2);
    // 16384 + 16384 is one more than an int16_t holds and becomes 32767, while -32768 just fits.
    EXPECT_EQ(out, (std::vector<int16_t>{32767, -32768, 32767, -32768}));
}

TEST(Mixer, ResamplesToTheOutputRate) {
    Mixer m({22050, 1});
    const auto v = m.CreateVoice({1, 16, 11025}, Pcm16({0, 1000, 2000, 3000}).data(), 8);
    m.Play(v, false);
    // Each output frame moves half a source frame, with values in between interpolated. At
    // position 3.5 a one-shot has no next frame to blend with, so 3000 is held; silence fills the
    // last two frames.
    EXPECT_EQ(Render(m, 10), (std::vector<int16_t>{0, 500, 1000, 1500, 2000, 2500, 3000, 3000, 0, 0}));
    EXPECT_FALSE(m.IsPlaying(v));
}

TEST(Mixer, LoopingOneShotStopAndRewind) {
    Mixer m({8000, 1});
    const auto v = m.CreateVoice({1, 16, 8000}, Pcm16({100, 200, 300, 400}).data(), 8);
    m.Play(v, true);
    EXPECT_EQ(Render(m, 10), (std::vector<int16_t>{100, 200, 300, 400, 100, 200, 300, 400, 100, 200}));
    EXPECT_TRUE(m.IsPlaying(v));
    m.Stop(v);  // keeps the position
    EXPECT_EQ(Render(m, 2), (std::vector<int16_t>{0, 0}));
    // Ten frames of a four-frame loop left the position at 2, so play resumes with 300.
    m.Play(v, false);
    EXPECT_EQ(Render(m, 3), (std::vector<int16_t>{300, 400, 0}));
    EXPECT_FALSE(m.IsPlaying(v));
    // Preset to a wrong value, so the 0 expected below has to come from GetPosition.
    size_t pos = 9;
    ASSERT_TRUE(m.GetPosition(v, &pos));
    EXPECT_EQ(pos, 0u);  // a finished one-shot starts over
    m.SetPosition(v, 3);
    m.Play(v, false);
    EXPECT_EQ(Render(m, 2), (std::vector<int16_t>{400, 0}));
    EXPECT_FALSE(m.Play(999, false));
    EXPECT_EQ(m.CreateVoice({3, 16, 8000}, Pcm16({1, 2, 3}).data(), 6), 0);
    EXPECT_EQ(m.CreateVoice({1, 24, 8000}, Pcm16({1, 2, 3}).data(), 6), 0);
    EXPECT_EQ(m.CreateVoice({2, 16, 8000}, Pcm16({1}).data(), 2), 0);  // not one whole frame
}

TEST(Mixer, ReleaseWhilePlayingOnTheSinkThread) {
    Mixer m({22050, 2});
    HeadlessAudio sink;  // stands in for the device thread's pulls
    std::atomic<bool> done{false};
    // Renders without pause while the main thread creates, pans and releases voices, so samples
    // freed too early would be read here.
    std::thread device([&] {
        std::vector<int16_t> buf(256 * 2);
        while (!done) m.Render(buf.data(), 256);
    });
    const auto pcm = Pcm16(std::vector<int16_t>(4096, 300));
    for (int i = 0; i < 200; ++i) {
        auto v = m.CreateVoice({1, 16, 22050}, pcm.data(), pcm.size());
        auto d = m.Duplicate(v);
        m.Play(v, true), m.Play(d, false);
        m.SetPan(d, i * 50 - 5000);
        EXPECT_TRUE(m.Release(v));  // the duplicate keeps the shared samples alive
        EXPECT_TRUE(m.Release(d));
        EXPECT_FALSE(m.IsPlaying(d));
    }
    // Must be set before the join, or the loop never ends.
    done = true;
    device.join();
    EXPECT_EQ(m.VoiceCount(), 0);
    // The sink only pulls while open and keeps what it pulled.
    EXPECT_TRUE(sink.Open({22050, 2}, [&](int16_t* out, size_t n) { m.Render(out, n); }));
    sink.Advance(1);
    // 1 ms is 22.05 frames. Cutting each call to whole frames would give 22 + 22027, one short, so
    // the fraction has to carry over.
    sink.Advance(999);
    EXPECT_EQ(sink.Samples().size(), 22050u * 2);
    DrivenClock clock(0xFFFFFF00u);  // about to wrap
    sink.Follow(clock);
    // Empties the kept samples, so the count below covers only what the clock drives.
    sink.Take();
    // The tick wraps from 0xFFFFFF00 to 0x100. The elapsed time is still 512 ms, which is 11289
    // whole frames.
    clock.Advance(0x200);
    sink.Sync();
    // The clock has not moved since the last call, so this must add nothing.
    sink.Sync();
    EXPECT_EQ(sink.Samples().size(), size_t(0x200) * 22050 / 1000 * 2);
    sink.SetNoDevice(true);
    EXPECT_FALSE(sink.Open({22050, 2}, [](int16_t*, size_t) {}));
    EXPECT_FALSE(sink.IsOpen());
}

TEST(Mixer, PlayFileAndWaveParsing) {
    const std::string path = std::string(KOVA_BINARY_DIR) + "/mixer_test.wav";
    const auto w = Wave(1, 16, 8000, Pcm16({7, 8, 9}), true);
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(w.data()), std::streamsize(w.size()));
    Mixer m({8000, 1});
    ASSERT_TRUE(m.PlayFile(path));
    EXPECT_EQ(Render(m, 4), (std::vector<int16_t>{7, 8, 9, 0}));
    ASSERT_TRUE(m.PlayFile(path));
    EXPECT_TRUE(m.PlayFile(""));  // stops it
    // Would be 7 if the second play were still running.
    EXPECT_EQ(Render(m, 1), (std::vector<int16_t>{0}));
    EXPECT_EQ(m.VoiceCount(), 0);
    EXPECT_FALSE(m.PlayFile(path + ".missing"));
    std::remove(path.c_str());

    struct Bad { const char* name; std::vector<uint8_t> bytes; };
    auto compressed = Wave(1, 16, 8000, Pcm16({1}), false);
    // Byte 20 is the format tag, where 1 means PCM.
    compressed[20] = 2;
    auto noFormat = Wave(1, 16, 8000, Pcm16({1}), false);
    noFormat[12] = 'x';
    auto cut = Wave(1, 16, 8000, Pcm16({1, 2}), false);
    // The format body needs 16 bytes from byte 20 on; only 10 remain.
    cut.resize(30);
    const Bad bad[] = {
        {"three channels", Wave(3, 16, 8000, Pcm16({1, 2, 3}), false)},
        {"24 bits", Wave(1, 24, 8000, {1, 2, 3}, false)},
        {"compressed", compressed},
        {"data before format", noFormat},
        {"cut in the format", cut},
        {"no data", {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E'}},
    };
    for (const auto& b : bad) {
        WaveData wd;
        EXPECT_FALSE(ParseWave(b.bytes.data(), b.bytes.size(), &wd)) << b.name;
    }
}
