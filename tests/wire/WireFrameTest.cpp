/*
 * Tests the framing of text messages as a four-byte little-endian length followed by a payload
 * whose last byte is NUL. Raw and Text build the expected bytes by hand, so the encoder is
 * compared with something other than itself. Decode pushes a stream through one FrameDecoder in
 * pieces of a chosen size and lists the results, which lets the same stream be checked under many
 * splits. The last test drives a decoder directly to see its state between calls.
 */
#include "wire/WireFrame.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Result = wire::FrameDecoder::Result;

struct Event {
    Result result;
    std::string payload;  // for Frame
    bool operator==(const Event& o) const { return result == o.result && payload == o.payload; }
};

// Feeds `stream` in pieces of `step` bytes and collects every result but NeedMore.
std::vector<Event> Decode(const std::string& stream, size_t step, size_t maxPayload = 1024) {
    // One decoder takes the whole stream, since a length or payload cut by a piece must carry over
    // to the next Feed.
    wire::FrameDecoder decoder(maxPayload);
    std::vector<Event> events;
    for (size_t at = 0; at < stream.size(); at += step) {
        decoder.Feed(stream.data() + at, std::min(step, stream.size() - at));
        std::string payload;
        // A single piece can complete several frames, so Next is called until it asks for more.
        // Refusals are stored with an empty payload, leaving whatever the string holds then out of
        // the comparison.
        for (Result r; (r = decoder.Next(payload)) != Result::NeedMore;)
            events.push_back({r, r == Result::Frame ? payload : std::string()});
    }
    return events;
}

// n is written as given and not checked against bytes, which is how the tests forge lengths that
// do not match.
std::string Raw(uint32_t n, const std::string& bytes) {
    std::string s;
    for (int i = 0; i < 4; ++i) s.push_back(static_cast<char>((n >> (8 * i)) & 0xFF));
    return s + bytes;
}

// Adds the NUL that the length counts: "183 42" has 6 characters and gives 7 bytes.
std::string Text(const char* s) { return std::string(s) + '\0'; }

TEST(WireFrame, EncodesLittleEndianLengthCountingTheNul) {
    EXPECT_EQ(wire::FrameText("183 42"), Raw(7, Text("183 42")));
    // 301 needs two length bytes, 45 and then 1 (45 + 256), so a swapped byte order would show.
    std::string big(300, 'x');
    const std::string frame = wire::FrameText(big);
    EXPECT_EQ(static_cast<unsigned char>(frame[0]), 301 & 0xFF);
    EXPECT_EQ(static_cast<unsigned char>(frame[1]), 301 >> 8);
    EXPECT_EQ(frame.size(), 4u + 301u);

    std::string out = "keep";
    EXPECT_TRUE(wire::AppendFrame(out, "141", 4));
    EXPECT_EQ(out, "keep" + Raw(4, Text("141")));
}

TEST(WireFrame, AppendRefusesPayloadsWithoutClosingNul) {
    std::string out = "keep";
    // Three bytes end at the '1', so the last byte counted is not NUL.
    EXPECT_FALSE(wire::AppendFrame(out, "141", 3));  // NUL not counted
    EXPECT_FALSE(wire::AppendFrame(out, "", 0));
    EXPECT_FALSE(wire::AppendFrame(out, nullptr, 4));
    EXPECT_EQ(out, "keep");
}

// Every way of cutting the stream gives the same frames in the same order.
TEST(WireFrame, DecodesWholeFramesWhateverTheSplit) {
    // The last payload is 1023 characters plus NUL, exactly the 1024 limit, and must pass. The
    // empty text is still a one-byte payload.
    const std::string stream = wire::FrameText("162 0") + wire::FrameText("") + wire::FrameText("172 u1 a b  c") +
                               wire::FrameText(std::string(1023, 'y'));
    const std::vector<Event> expected = {{Result::Frame, Text("162 0")},
                                         {Result::Frame, Text("")},
                                         {Result::Frame, Text("172 u1 a b  c")},
                                         {Result::Frame, std::string(1023, 'y') + '\0'}};
    // Steps 1 to 3 cut inside the length itself; 4096 exceeds the stream's 1061 bytes and delivers
    // it in one Feed.
    for (size_t step : {size_t(1), size_t(2), size_t(3), size_t(5), size_t(4096)}) {
        SCOPED_TRACE(step);
        EXPECT_EQ(Decode(stream, step), expected);
    }
}

// A refused frame is skipped whole and the frame after it comes out intact.
TEST(WireFrame, RefusesBadFramesAndResumesAfterThem) {
    const std::string good = wire::FrameText("183 42");
    // In the "NUL inside" case the literal is split so that \0 does not absorb the 2 as an octal
    // digit, and the explicit 4 keeps the string from stopping at the NUL.
    struct Case {
        const char* name;
        std::string bad;
        Result result;
    } cases[] = {
        {"one byte over the maximum", wire::FrameText(std::string(1024, 'z')), Result::TooLarge},
        {"far over the maximum", Raw(5000, std::string(4999, 'q') + '\0'), Result::TooLarge},
        {"no closing NUL", Raw(6, "183 42"), Result::NoTerminator},
        {"NUL inside but not last", Raw(4, std::string("1\0" "23", 4)), Result::NoTerminator},
        {"empty frame", Raw(0, ""), Result::NoTerminator},
    };
    for (const Case& c : cases) {
        for (size_t step : {size_t(1), size_t(7), size_t(10000)}) {
            SCOPED_TRACE(std::string(c.name) + " step " + std::to_string(step));
            // The refusal must appear exactly once, even when the skipped bytes arrive over many
            // calls.
            const std::vector<Event> expected = {{Result::Frame, Text("183 42")}, {c.result, ""},
                                                 {Result::Frame, Text("183 42")}};
            EXPECT_EQ(Decode(good + c.bad + good, step), expected);
        }
    }
}

TEST(WireFrame, ReportsLengthsAndPartialFrames) {
    wire::FrameDecoder decoder(16);
    std::string payload;
    const std::string frame = wire::FrameText("121");
    // Six of the eight bytes: the length and half of the four-byte payload.
    decoder.Feed(frame.data(), 6);
    EXPECT_EQ(decoder.Next(payload), Result::NeedMore);
    EXPECT_FALSE(decoder.AtBoundary());
    decoder.Feed(frame.data() + 6, frame.size() - 6);
    EXPECT_EQ(decoder.Next(payload), Result::Frame);
    EXPECT_EQ(decoder.LastLength(), 4u);
    EXPECT_TRUE(decoder.AtBoundary());

    // A huge length is skipped as its bytes arrive, without buffering them.
    const std::string huge = Raw(0xFFFFFFFFu, std::string(100, 'h'));
    decoder.Feed(huge.data(), huge.size());
    EXPECT_EQ(decoder.Next(payload), Result::TooLarge);
    EXPECT_EQ(decoder.LastLength(), 0xFFFFFFFFu);
    EXPECT_EQ(decoder.Buffered(), 0u);
    // Only 100 of the 4294967295 announced bytes have come, so the decoder is still inside the
    // refused frame and does not report it again.
    EXPECT_FALSE(decoder.AtBoundary());
    EXPECT_EQ(decoder.Next(payload), Result::NeedMore);
}

}  // namespace
