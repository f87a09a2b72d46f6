// One tile of every kind in every view, composed from the set as the scene composes a
// place: the place picture of the seat's family, the face of tpi.ini turned to the seat's
// view and stretched into the face rectangle of the seat's position record. Compared with
// the pictures in tests/fixtures/resource_kit/ at a tolerance of zero (--update-expected
// rewrites them after an intended change of the art).
#include <gtest/gtest.h>

#include <cstdio>

#include "ResourceSet.h"
#include "support/Golden.h"

using namespace reskit_test;

namespace {

constexpr uint32_t kCloth = 0x1A7040;  // the table shows through the key
constexpr int kGap = 2, kColumns = 7;

const int kKinds[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  17, 18, 19, 20, 21,  22,  23,  24,  25,  33,  34,  35,
                      36, 37, 38, 39, 40, 41, 64, 65, 66, 67, 80, 81, 82, 128, 129, 130, 131, 144, 145, 146, 147};

platform::Bitmap Blank(int w, int h, uint32_t colour) {
    platform::Bitmap b;
    b.width = w;
    b.height = h;
    b.bitCount = 32;
    b.pixels.assign(size_t(w) * size_t(h), colour);
    return b;
}

uint32_t& Px(platform::Bitmap& b, int x, int y) { return b.pixels[size_t(y) * size_t(b.width) + size_t(x)]; }

// The pool's views: 0 as loaded, 2 turned 180 degrees, 3 a quarter turn clockwise, 1 three.
platform::Bitmap Turn(const platform::Bitmap& s, int view) {
    const bool side = view == 1 || view == 3;
    platform::Bitmap d = Blank(side ? s.height : s.width, side ? s.width : s.height, 0);
    for (int y = 0; y < s.height; ++y)
        for (int x = 0; x < s.width; ++x) {
            int nx = x, ny = y;
            if (view == 2) nx = s.width - 1 - x, ny = s.height - 1 - y;
            if (view == 3) nx = s.height - 1 - y, ny = x;
            if (view == 1) nx = y, ny = s.width - 1 - x;
            Px(d, nx, ny) = s.At(x, y);
        }
    return d;
}

// Nearest-sample stretch of src over the rectangle, skipping key pixels.
void DrawKeyed(platform::Bitmap& dst, const platform::Bitmap& src, int x0, int y0, int w, int h) {
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint32_t c = src.At(x * src.width / w, y * src.height / h);
            if (c != kKey && x0 + x >= 0 && y0 + y >= 0 && x0 + x < dst.width && y0 + y < dst.height)
                Px(dst, x0 + x, y0 + y) = c;
        }
}

struct Record {
    int x, y, w, h;
};

Record PlaceOf(Archive a, const std::string& family, int place) {
    std::vector<std::string> t = Tokens(a, family);
    for (size_t i = 6; i + 5 <= t.size(); i += 5) {
        const size_t under = t[i].rfind('_');
        if (under != std::string::npos && ToInt(t[i].substr(under + 1, t[i].size() - under - 5)) == place + 1)
            return {ToInt(t[i + 1]), ToInt(t[i + 2]), ToInt(t[i + 3]), ToInt(t[i + 4])};
    }
    ADD_FAILURE() << family << " has no place " << place + 1;
    return {0, 0, 1, 1};
}

Record FaceOf(Archive a, const std::string& positions, int record) {
    std::vector<std::string> t = Tokens(a, positions);
    const size_t i = size_t(8 * record);
    if (t.size() < i + 8) {
        ADD_FAILURE() << positions << " has no record " << record;
        return {0, 0, 1, 1};
    }
    int w = ToInt(t[i + 2]), h = ToInt(t[i + 3]);
    if (ToInt(t[i + 5]) % 180 != 0) std::swap(w, h);
    return {ToInt(t[i]), ToInt(t[i + 1]), w + 2 * std::abs(ToInt(t[i + 4])), h};
}

// A sheet of the 42 kinds drawn into place 0 of a family with record 0 of a position file.
platform::Bitmap Sheet(const std::string& family, const std::string& positions, int view) {
    std::vector<std::string> t = Tokens(K01, family);
    platform::Bitmap strip = Picture(K01, t.empty() ? "" : t[0]);
    const Record place = PlaceOf(K01, family, 0), face = FaceOf(K01, positions, 0);
    const int rows = (int(std::size(kKinds)) + kColumns - 1) / kColumns;
    platform::Bitmap sheet = Blank(kColumns * (place.w + kGap) + kGap, rows * (place.h + kGap) + kGap, kCloth);
    std::vector<std::string> tpi = Tokens(K01, "tpi.ini");
    for (size_t k = 0; k < std::size(kKinds); ++k) {
        platform::Bitmap tile = Blank(place.w, place.h, 0);
        for (int y = 0; y < place.h; ++y)
            for (int x = 0; x < place.w; ++x) Px(tile, x, y) = strip.At(x, y);
        char name[32];
        std::snprintf(name, sizeof name, "tpi_%03d.bmp", kKinds[k]);
        DrawKeyed(tile, Turn(Picture(K01, name), view), face.x - place.x, face.y - place.y, face.w, face.h);
        DrawKeyed(sheet, tile, kGap + int(k % kColumns) * (place.w + kGap), kGap + int(k / kColumns) * (place.h + kGap),
                  place.w, place.h);
    }
    return sheet;
}

// The pictures that carry no face: standing backs, face-down tiles and the wall stacks.
platform::Bitmap Backs() {
    const char* const families[] = {"trs.ini", "tts.ini", "tls.ini", "tdb.ini", "trb.ini", "ttb.ini",
                                    "tlb.ini", "tbd.ini", "tbl.ini", "mddb.ini", "mtdb.ini", "tzf.ini"};
    platform::Bitmap sheet = Blank(560, 80, kCloth);
    int x = kGap;
    for (const char* f : families) {
        std::vector<std::string> t = Tokens(K01, f);
        platform::Bitmap pic = Picture(K01, t.empty() ? "" : (std::string(f) == "tzf.ini" ? t[5] : t[0]));
        DrawKeyed(sheet, pic, x, kGap, pic.width, pic.height);
        x += pic.width + kGap;
    }
    return sheet;
}

void ExpectGolden(const std::string& name, const platform::Bitmap& got) {
    testsupport::ExpectGoldenImage(testsupport::FixturePath("resource_kit/" + name + ".png"), got);
}

}  // namespace

TEST(ResourceTileGolden, EveryKindInEveryView) {
    struct Case {
        const char* golden;
        const char* family;
        const char* positions;
        int view;
    };
    const Case cases[] = {
        {"tiles_down_standing", "tds.ini", "pds.ini", 0}, {"tiles_down_lying", "tdf.ini", "pdf.ini", 0},
        {"tiles_right_lying", "trf.ini", "prf.ini", 1},   {"tiles_top_lying", "ttf.ini", "ptf.ini", 2},
        {"tiles_left_lying", "tlf.ini", "plf.ini", 3},    {"tiles_river", "th.ini", "ph.ini", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.golden);
        ExpectGolden(c.golden, Sheet(c.family, c.positions, c.view));
    }
}

TEST(ResourceTileGolden, FaceDownPicturesAndTheWall) { ExpectGolden("tiles_backs", Backs()); }
