/*
 * Builds in memory the archive the shop tests run on: dialog scripts as text, and bitmaps painted
 * pixel by pixel from small formulas. ShopEntries pairs each picture with the file name the
 * scripts use, so a name, size or frame count changed in a script must change in its painter call
 * too. The painters hand Bmp a function of x and y; strips find their frame or digit by dividing a
 * coordinate and draw within it by the remainder.
 */
#include "ShopArt.h"

#include <algorithm>
#include <cstdint>
#include <functional>

#include "support/BmpPainter.h"

namespace shopart {

namespace {

// Fills what lies outside a digit's segments or a diamond. No other colour painted here equals it,
// so the two stay distinct.
constexpr uint32_t kKey = 0x00FF00;

using Paint = testsupport::PixelPaint;
using testsupport::Bmp;

// A panel: a border of `edge` around `fill`.
Paint Panel(int w, int h, uint32_t edge, uint32_t fill) {
    // Captured by value, because the function runs after Panel has returned.
    return [=](int x, int y) { return x < 3 || y < 3 || x >= w - 3 || y >= h - 3 ? edge : fill; };
}

// Seven segments (a b c d e f g) of each digit, in a cell of 14 x 20.
bool Segment(int digit, int x, int y) {
    // The letters run clockwise from the top, a to f, with g in the middle. Digit 1 lights b and
    // c, so just columns 10 and 11 are painted, from row 2 to row 17.
    static const char* const kOn[10] = {"abcdef", "bc", "abdeg", "abcdg", "bcfg", "acdfg", "acdefg", "abc", "abcdefg", "abcdfg"};
    auto lit = [&](char s) { return std::string(kOn[digit]).find(s) != std::string::npos; };
    const bool top = y >= 2 && y <= 3, mid = y >= 9 && y <= 10, bottom = y >= 16 && y <= 17;
    const bool left = x >= 2 && x <= 3, right = x >= 10 && x <= 11, across = x >= 2 && x <= 11;
    // Both halves take in rows 9 and 10, so the vertical strokes meet without a gap even where g
    // is off, as in 0.
    const bool upper = y >= 2 && y <= 10, lower = y >= 9 && y <= 17;
    return (lit('a') && top && across) || (lit('g') && mid && across) || (lit('d') && bottom && across) ||
           (lit('f') && left && upper) || (lit('b') && right && upper) || (lit('e') && left && lower) ||
           (lit('c') && right && lower);
}

std::string DigitStrip() {
    // Ten cells stacked from 0 down to 9: row 145 of the strip is row 5 of digit 7.
    return Bmp(14, 200, [](int x, int y) { return Segment(y / 20, x, y % 20) ? 0xFFF0C0u : kKey; });
}

// Three frames of a button: idle, pressed (darker), hovered (lighter); a bar marks it.
std::string ButtonStrip(uint32_t colour) {
    // Works on each channel alone: 0xC0 becomes 0x60 when pressed and 0xDF when hovered, halfway
    // to 255, so no channel can spill into the next.
    auto shade = [](uint32_t c, int f) {
        uint32_t r = (c >> 16) & 0xFF, g = (c >> 8) & 0xFF, b = c & 0xFF;
        if (f == 1) r /= 2, g /= 2, b /= 2;
        if (f == 2) r = (r + 255) / 2, g = (g + 255) / 2, b = (b + 255) / 2;
        return (r << 16) | (g << 8) | b;
    };
    return Bmp(240, 28, [=](int x, int y) {
        const int f = x / 80, fx = x % 80;
        // Border and bar are decided first and look the same in all three frames; only the face is
        // shaded.
        if (fx < 2 || y < 2 || fx >= 78 || y >= 26) return 0x202020u;
        if (y >= 12 && y <= 15 && fx >= 24 && fx < 56) return 0xFFFFFFu;
        return shade(colour, f);
    });
}

// A diamond of the colour on the key; `glow` lightens the upper half.
uint32_t Diamond(int w, int h, int x, int y, uint32_t colour, int glow) {
    const int cx = w / 2, cy = h / 2;
    // Each distance is multiplied by the other side, which avoids fractions. In a 96 x 96 cell a
    // pixel belongs to the diamond while its two distances from the centre add up to at most 48.
    const int d = std::abs(x - cx) * h + std::abs(y - cy) * w;
    if (d > w * h / 2) return kKey;
    if (y < cy && glow > 0) {
        uint32_t r = (colour >> 16) & 0xFF, g = (colour >> 8) & 0xFF, b = colour & 0xFF;
        // Moves each channel glow eighths of its way to 255, so glow must not exceed 8. Red 0xD2
        // with glow 2 gains 45 * 2 / 8 = 11 and becomes 0xDD.
        r += (255 - r) * glow / 8, g += (255 - g) * glow / 8, b += (255 - b) * glow / 8;
        return (r << 16) | (g << 8) | b;
    }
    return colour;
}

std::string Item(uint32_t colour) {
    return Bmp(96, 96, [=](int x, int y) { return Diamond(96, 96, x, y, colour, 2); });
}

std::string ItemStrip(uint32_t colour) {
    // The frame number serves as the glow: frame 0 is plain and frame 5 the brightest, so a
    // picture tells which frame was drawn.
    return Bmp(96 * 6, 96, [=](int x, int y) { return Diamond(96, 96, x % 96, y, colour, x / 96); });
}

std::string Icon(uint32_t colour) {
    return Bmp(20, 20, [=](int x, int y) { return Diamond(20, 20, x, y, colour, 0); });
}

// The description of rate n: n bright bars on a dark plate.
std::string Description(int n) {
    return Bmp(220, 60, [=](int x, int y) {
        // For n = 2 the bars cover x 20 to 41 and 50 to 71. Up to six fit whole into the plate.
        if (y >= 20 && y < 40 && x >= 20 && x < 20 + 30 * n && (x - 20) % 30 < 22) return 0xE0C040u;
        return 0x303048u;
    });
}

const char kTokenMenu[] =
    "# token menu\r\n"
    "DIALOG TOKENMENU,0,0,386,220\r\n"
    "CAPTION \"shop\"\r\n"
    "BEGIN\r\n"
    "    GRAPHIC BACK,12024,0,0,386,220,tmback.bmp\r\n"
    "    STATIC SLOT1,5009,22,40,96,96,SS_HIDE\r\n"
    "    STATIC SLOT2,5010,145,40,96,96,SS_HIDE\r\n"
    "    STATIC SLOT3,5011,268,40,96,96,SS_HIDE\r\n"
    "    PUSHBUTTON SOLT1_BUY,33000,30,144,80,28,3,tmbuy.bmp\r\n"
    "    PUSHBUTTON SOLT2_BUY,33304,153,144,80,28,3,tmbuy.bmp\r\n"
    "    PUSHBUTTON SOLT3_BUY,33608,276,144,80,28,3,tmbuy.bmp\r\n"
    "    PUSHBUTTON CANCEL,32696,290,186,80,28,3,tmcancel.bmp\r\n"
    "    GRAPHIC TOKEN_REMAIN,12024,96,188,14,200,tmdigit.bmp\r\n"
    "    GRAPHIC COUNT_DOWN_10,12024,182,188,14,200,tmdigit.bmp\r\n"
    "    GRAPHIC COUNT_DOWN_1,12024,196,188,14,200,tmdigit.bmp\r\n"
    "END\r\n";

// The three descriptions share one rectangle, so showing one means hiding the others. The button
// ids differ from those of the other two dialogs, which ShopTest::ButtonCentre relies on.
const char kBuyConf[] =
    "DIALOG BUYCONF,0,0,248,150\r\n"
    "BEGIN\r\n"
    "    GRAPHIC BACK,12024,0,0,248,150,bcback.bmp\r\n"
    "    GRAPHIC TOKEN1_DESC,12024,14,38,220,60,bcdesc1.bmp\r\n"
    "    GRAPHIC TOKEN2_DESC,12024,14,38,220,60,bcdesc2.bmp\r\n"
    "    GRAPHIC TOKEN3_DESC,12024,14,38,220,60,bcdesc3.bmp\r\n"
    "    PUSHBUTTON OK,34216,30,108,80,28,3,bcok.bmp\r\n"
    "    PUSHBUTTON CANCEL,34520,138,108,80,28,3,bccancel.bmp\r\n"
    "END\r\n";

const char kBuyFail[] =
    "DIALOG BUYFAIL,0,0,386,100\r\n"
    "BEGIN\r\n"
    "    GRAPHIC BACK,12024,0,0,386,100,bfback.bmp\r\n"
    "    PUSHBUTTON FAIL,33912,153,64,80,28,3,bffail.bmp\r\n"
    "END\r\n";

// Red is a still picture while blue and purple are animations of six frames, the number ItemStrip
// paints.
const char kTokenGraphic[] =
    "GRAPHIC CRYSTAL_RED,12024,0,0,96,96,tgred.bmp\r\n"
    "GRAPHIC CRYSTAL_RED_icon,12024,0,0,20,20,tgredi.bmp\r\n"
    "ANIMATION CRYSTAL_BLUE,12024,0,0,96,96,6,tgblue.bmp\r\n"
    "GRAPHIC CRYSTAL_BLUE_icon,12024,0,0,20,20,tgbluei.bmp\r\n"
    "ANIMATION CRYSTAL_PURPLE,12024,0,0,96,96,6,tgpurple.bmp\r\n"
    "GRAPHIC CRYSTAL_PURPLE_icon,12024,0,0,20,20,tgpurplei.bmp\r\n";

// The count comes first, then pairs of an item name and a graphic name from kTokenGraphic. The
// item names must be spelled as in ShopTest::ListCrystals.
const char kCrystalMap[] = "3\r\n紅水晶 CRYSTAL_RED\r\n藍水晶 CRYSTAL_BLUE\r\n紫水晶 CRYSTAL_PURPLE\r\n";

}  // namespace

Entries ShopEntries() {
    constexpr uint32_t kRed = 0xD22832, kBlue = 0x3264DC, kPurple = 0x963CBE;
    return {
        {"tokenmenu.ini", kTokenMenu},
        {"buyconf.ini", kBuyConf},
        {"buyfail.ini", kBuyFail},
        {"tokengraphic.ini", kTokenGraphic},
        {"crystalmap.ini", kCrystalMap},
        {"tmback.bmp", Bmp(386, 220, Panel(386, 220, 0xC8A050, 0x503020))},
        {"tmbuy.bmp", ButtonStrip(0xC09020)},
        {"tmcancel.bmp", ButtonStrip(0x808080)},
        {"tmdigit.bmp", DigitStrip()},
        {"bcback.bmp", Bmp(248, 150, Panel(248, 150, 0xC8A050, 0x283850))},
        {"bcdesc1.bmp", Description(1)},
        {"bcdesc2.bmp", Description(2)},
        {"bcdesc3.bmp", Description(3)},
        {"bcok.bmp", ButtonStrip(0x30A030)},
        {"bccancel.bmp", ButtonStrip(0x808080)},
        {"bfback.bmp", Bmp(386, 100, Panel(386, 100, 0xE04040, 0x402020))},
        {"bffail.bmp", ButtonStrip(0xC03030)},
        {"tgred.bmp", Item(kRed)},
        {"tgredi.bmp", Icon(kRed)},
        {"tgblue.bmp", ItemStrip(kBlue)},
        {"tgbluei.bmp", Icon(kBlue)},
        {"tgpurple.bmp", ItemStrip(kPurple)},
        {"tgpurplei.bmp", Icon(kPurple)},
    };
}

Entries ShopEntriesWithout(const std::vector<std::string>& names) {
    Entries all = ShopEntries();
    // A name that matches no entry is ignored, so a misspelt one leaves the set complete.
    all.erase(std::remove_if(all.begin(), all.end(),
                             [&](const auto& e) { return std::find(names.begin(), names.end(), e.first) != names.end(); }),
              all.end());
    return all;
}

std::string Background() {
    return Bmp(800, 600, [](int x, int y) { return ((x / 40 + y / 40) % 2) ? 0x1E5A32u : 0x236438u; });
}

}  // namespace shopart
