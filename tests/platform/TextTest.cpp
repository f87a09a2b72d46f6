#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>

#include "platform/Font.h"
#include "platform/SurfaceOps.h"
#include "platform/TextBig5.h"
#include "support/Golden.h"

using namespace platform;

namespace {

// The picture as rows of '#' (text colour) and '.' (background); anything else is a fault.
std::string Mask(const Surface& s, uint32_t bg, uint32_t fg, int* stray) {
    std::ostringstream out;
    out << s.Width() << "x" << s.Height() << "\n";
    for (int y = 0; y < s.Height(); ++y) {
        for (int x = 0; x < s.Width(); ++x) {
            uint32_t p = GetPixel(s, x, y);
            if (s.Format().bits == 32) p &= 0xFFFFFF;
            out << (p == fg ? '#' : '.');
            if (p != fg && p != bg) ++*stray;
        }
        out << "\n";
    }
    return out.str();
}

struct TextCase {
    const char* name;
    const char* face;  // Big5 bytes
    int width, height;
    std::string text;  // Big5 bytes
};

// Big5 bytes written out so that the cases do not depend on the compiler's character set.
const std::string kSystemNotice = "\xA8\x74\xB2\xCE\xA4\xBD\xA7\x69";  // the four-character "system notice"
const std::string kError = "\xBF\xF9\xBB\x7E";                         // "error", two characters
const char* kKai = "\xBC\xD0\xB7\xA2\xC5\xE9";
const char* kMing = "\xB7\x73\xB2\xD3\xA9\xFA\xC5\xE9";

const TextCase kCases[] = {
    {"text_arial_ascii", "Arial", 7, 16, "Kova 0123 Mahjong"},
    {"text_courier_ascii", "Courier New", 7, 16, "Score: 1,234"},
    {"text_arial_big5_fallback", "Arial", 7, 16, kError + " Error"},
    {"text_kai_big5", kKai, 7, 16, kSystemNotice},
    {"text_ming_big5", kMing, 6, 12, kSystemNotice + "12"},
};

}  // namespace

TEST(Text, DrawnAt16And32BitsMatchesTheGoldenImages) {
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        auto font = Font::Get(c.face, c.width, c.height);
        EXPECT_EQ(font->Metrics().height, c.height);
        EXPECT_EQ(font->Metrics().averageWidth, c.width);
        const SIZE ext = font->TextExtent(c.text);
        EXPECT_EQ(ext.cy, c.height);
        ASSERT_GT(ext.cx, 0);
        std::string masks[2];
        int i = 0;
        for (const PixelFormat& f : {PixelFormat::RGB565(), PixelFormat::XRGB8888()}) {
            Surface s(ext.cx + 4, c.height + 4, f);
            const uint32_t bg = MatchColor(0x00FF00, f), fg = MatchColor(0x804020, f);
            Fill(s, nullptr, bg);
            ASSERT_TRUE(font->DrawText(s, 2, 2, c.text, 0x804020));
            int stray = 0;
            masks[i++] = Mask(s, bg, fg, &stray);
            // The text stays inside its extent.
            for (int y = 0; y < s.Height(); ++y)
                for (int x = 0; x < s.Width(); ++x)
                    if (GetPixel(s, x, y) == fg) {
                        EXPECT_TRUE(x >= 2 && x < 2 + ext.cx && y >= 2 && y < 2 + ext.cy) << x << "," << y;
                    }
            EXPECT_EQ(stray, 0) << "pixels neither text nor background at " << f.bits << " bits";
        }
        EXPECT_EQ(masks[0], masks[1]) << "16 and 32 bits draw differently";
        EXPECT_NE(masks[1].find('#'), std::string::npos) << "nothing drawn";
        testsupport::ExpectGoldenText(testsupport::FixturePath(std::string("platform/") + c.name + ".txt"), masks[1]);
    }
    EXPECT_EQ(Font::Get("Arial", 7, 16), Font::Get("Arial", 7, 16));  // cached
}

// A requested width is the face's average width as the platform's fonts count it (the
// lower-case letters weighted), so Arial at the panels' 7 x 17 is drawn about as wide as high:
// the money line fills its 154-pixel label and its minus sign is a dash, not a dot.
TEST(Text, ARequestedWidthKeepsTheFacesProportions) {
    struct Case {
        int width, height;
    };
    for (const Case c : {Case{7, 17}, Case{6, 14}, Case{7, 16}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        auto asked = Font::Get("Arial", c.width, c.height);
        auto own = Font::Get("Arial", 0, c.height);
        const std::string line = "$: 1,234,567( - 3,000)";
        const double ratio = double(asked->TextExtent(line).cx) / double(own->TextExtent(line).cx);
        EXPECT_GT(ratio, 0.9) << "squeezed";
        EXPECT_LT(ratio, 1.2) << "stretched";
        Surface s(16, c.height, PixelFormat::XRGB8888());
        ASSERT_TRUE(asked->DrawText(s, 2, 0, "-", 0xFFFFFF));
        int widest = 0;
        for (int y = 0; y < c.height; ++y) {
            int n = 0;
            for (int x = 0; x < 16; ++x) n += (GetPixel(s, x, y) & 0xFFFFFF) != 0;
            widest = std::max(widest, n);
        }
        EXPECT_GE(widest, 3) << "the minus sign";
    }
    const int money = Font::Get("Arial", 7, 17)->TextExtent("$: 1,234,567( - 3,000)").cx;
    EXPECT_GT(money, 140);
    EXPECT_LE(money, 154);
}

TEST(Text, BadBig5NeverReadsPastTheCount) {
    auto font = Font::Get("Arial", 7, 16);
    auto draw = [&](std::string_view t) {
        Surface s(64, 20, PixelFormat::RGB565());
        font->DrawText(s, 0, 0, t, 0xFFFFFF);
        int stray = 0;
        return Mask(s, 0, 0xFFFF, &stray);
    };
    const char buffer[] = "A\xA4\xA4";  // 'A' and a full character, viewed without its trail byte
    const std::string_view lone(buffer, 2);
    EXPECT_EQ(draw(lone), draw("A"));
    EXPECT_EQ(font->TextExtent(lone).cx, font->TextExtent("A").cx);
    EXPECT_EQ(DecodeBig5(lone), (std::vector<uint32_t>{'A'}));
    EXPECT_EQ(DecodeBig5("\xA4\xA4"), (std::vector<uint32_t>{0x4E2D}));
    // An undefined code draws the default glyph: something, the same for every such code.
    const std::string undefinedA = "\xFF\xFF", undefinedB = "\x80\x30";
    EXPECT_EQ(DecodeBig5(undefinedA), (std::vector<uint32_t>{kNoGlyph}));
    EXPECT_GT(font->TextExtent(undefinedA).cx, 0);
    EXPECT_EQ(draw(undefinedA), draw(undefinedB));
    EXPECT_NE(draw(undefinedA), draw(""));
    EXPECT_EQ(font->TextExtent("").cx, 0);
}

TEST(Text, ClippedAndUnknownFaces) {
    auto font = Font::Get("Arial", 7, 16);
    Surface s(40, 16, PixelFormat::XRGB8888());
    RECT clip{0, 0, 10, 16};
    ASSERT_TRUE(font->DrawText(s, 0, 0, "WWWWW", 0xFFFFFF, &clip));
    for (int y = 0; y < 16; ++y)
        for (int x = 10; x < 40; ++x) ASSERT_EQ(GetPixel(s, x, y), 0u) << x << "," << y;
    // Drawing off the surface is clipped, not a fault.
    EXPECT_TRUE(font->DrawText(s, -100, -100, "WWWW", 0xFFFFFF));
    EXPECT_TRUE(font->DrawText(s, 35, 10, "WWWW", 0xFFFFFF));
    // A face nobody has still draws.
    auto other = Font::Get("No Such Face", 0, 14);
    EXPECT_EQ(other->Metrics().height, 14);
    EXPECT_GT(other->TextExtent("abc").cx, 0);
    // Heavy weights are drawn emboldened.
    auto count = [](const std::shared_ptr<const Font>& f) {
        Surface t(80, 20, PixelFormat::RGB565());
        f->DrawText(t, 0, 0, "Hello", 0xFFFFFF);
        int n = 0;
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 80; ++x) n += GetPixel(t, x, y) != 0;
        return n;
    };
    EXPECT_GT(count(Font::Get("Arial", 7, 16, 700)), count(Font::Get("Arial", 7, 16, 400)));
    EXPECT_EQ(MapFaceName(kMing), "AR PL UMing TW");
    EXPECT_EQ(MapFaceName(kKai), "AR PL UKai TW");
}
