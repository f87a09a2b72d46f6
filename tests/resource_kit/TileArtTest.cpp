// The tile art of the table scene: the 42 faces of tpi.ini, the 15 position files, the 40
// family files with their strips and tzf.ini. Every face rectangle of a position record lies
// inside the place picture it is drawn into, on pixels that are never the colour key (the
// wipe before a face is a colour-keyed copy of the blank picture).
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "ResourceSet.h"

using namespace reskit_test;

namespace {

const int kKinds[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  17, 18, 19, 20, 21,  22,  23,  24,  25,  33,  34,  35,
                      36, 37, 38, 39, 40, 41, 64, 65, 66, 67, 80, 81, 82, 128, 129, 130, 131, 144, 145, 146, 147};

struct Rect {
    int x, y, w, h;
};

// The face rectangles of a position file in screen coordinates (width and height swapped
// for sideways records, as the loader stores them).
std::vector<Rect> Positions(Archive a, const std::string& name) {
    std::vector<std::string> t = Tokens(a, name);
    std::vector<Rect> out;
    for (size_t i = 0; i + 8 <= t.size(); i += 8) {
        int x = ToInt(t[i]), y = ToInt(t[i + 1]), w = ToInt(t[i + 2]), h = ToInt(t[i + 3]);
        int skew = ToInt(t[i + 4]), angle = ToInt(t[i + 5]), ew = ToInt(t[i + 6]), eh = ToInt(t[i + 7]);
        if (angle % 180 != 0) {
            std::swap(w, h);
            std::swap(ew, eh);
        }
        out.push_back({x, y, w + 2 * std::abs(skew) + ew, h + eh});
    }
    return out;
}

struct Place {
    Rect rect;
    platform::Bitmap picture;  // the strip's part for this place
};

// A family file: its places by 0-based number.
std::map<int, Place> Family(Archive a, const std::string& name, int digits) {
    std::vector<std::string> t = Tokens(a, name);
    std::map<int, Place> out;
    if (t.size() < 6) {
        ADD_FAILURE() << name << " has no strip record";
        return out;
    }
    platform::Bitmap strip = Picture(a, t[0]);
    EXPECT_FALSE(strip.Empty()) << t[0];
    EXPECT_EQ(strip.width, ToInt(t[3])) << t[0];
    EXPECT_EQ(strip.height, ToInt(t[4])) << t[0];
    const int step = ToInt(t[5]);
    const std::string stem = name.substr(0, name.size() - 4) + "_";
    for (size_t i = 6; i + 5 <= t.size(); i += 5) {
        // The place number: the digits after the stem, then ".bmp".
        const std::string& nm = t[i];
        const size_t end = nm.size() >= 4 ? nm.size() - 4 : 0;
        EXPECT_EQ(nm.compare(0, stem.size(), stem), 0) << nm;
        EXPECT_EQ(nm.substr(end), ".bmp") << nm;
        EXPECT_EQ(end - stem.size(), size_t(digits)) << nm;
        bool ok = false;
        const int n = ToInt(nm.substr(stem.size(), end - std::min(end, stem.size())), &ok);
        EXPECT_TRUE(ok) << nm;
        Place p{{ToInt(t[i + 1]), ToInt(t[i + 2]), ToInt(t[i + 3]), ToInt(t[i + 4])}, {}};
        EXPECT_EQ(t[i].find(' '), std::string::npos);
        EXPECT_TRUE(out.find(n - 1) == out.end()) << "place " << n << " twice";
        EXPECT_LE(step * (n - 1) + p.rect.h, strip.height) << t[i];
        EXPECT_LE(p.rect.w, strip.width) << t[i];
        EXPECT_TRUE(p.rect.x >= 0 && p.rect.y >= 0 && p.rect.x + p.rect.w <= 800 && p.rect.y + p.rect.h <= 600)
            << t[i] << " off the screen";
        p.picture.width = p.rect.w;
        p.picture.height = p.rect.h;
        for (int y = 0; y < p.rect.h; ++y)
            for (int x = 0; x < p.rect.w; ++x)
                p.picture.pixels.push_back(x < strip.width && step * (n - 1) + y < strip.height
                                               ? strip.At(x, step * (n - 1) + y)
                                               : kKey);
        out[n - 1] = p;
    }
    return out;
}

// face record r of a position file falls on place p of a family: inside, and on no key.
void ExpectFaceInside(const Rect& face, const Place& p, const std::string& what) {
    const int x = face.x - p.rect.x, y = face.y - p.rect.y;
    EXPECT_TRUE(NoKeyInside(p.picture, x, y, face.w, face.h))
        << what << ": face " << face.x << "," << face.y << " " << face.w << "x" << face.h << " on place "
        << p.rect.x << "," << p.rect.y << " " << p.rect.w << "x" << p.rect.h;
}

struct FamilyCase {
    const char* name;
    int count, digits;
    const char* positions;  // "" when no face is drawn into the family
};

const FamilyCase kFamilies[] = {
    {"tds.ini", 14, 2, "pds.ini"}, {"trs.ini", 14, 2, ""},        {"tts.ini", 14, 2, ""},
    {"tls.ini", 14, 2, ""},        {"tdf.ini", 14, 2, "pdf.ini"}, {"trf.ini", 14, 2, "prf.ini"},
    {"ttf.ini", 14, 2, "ptf.ini"}, {"tlf.ini", 14, 2, "plf.ini"}, {"tdb.ini", 14, 2, ""},
    {"trb.ini", 14, 2, ""},        {"ttb.ini", 14, 2, ""},        {"tlb.ini", 14, 2, ""},
    {"tfd.ini", 8, 2, "pfd.ini"},  {"tfr.ini", 8, 2, "pfr.ini"},  {"tft.ini", 8, 2, "pft.ini"},
    {"tfl.ini", 8, 2, "pfl.ini"},  {"th.ini", 84, 3, "ph.ini"},   {"tbd.ini", 34, 3, ""},
    {"tbr.ini", 34, 3, ""},        {"tbt.ini", 34, 3, ""},        {"tbl.ini", 34, 3, ""},
};

}  // namespace

TEST(ResourceTileArt, FortyTwoFacesWithoutKey) {
    for (Archive a : {K01, K02}) {
        std::vector<std::string> t = Tokens(a, "tpi.ini");
        ASSERT_EQ(t.size(), 44u) << ArchiveFile(a);
        const int w = ToInt(t[0]), h = ToInt(t[1]);
        std::set<int> kinds;
        for (size_t i = 2; i < t.size(); ++i) {
            int kind = 0;
            ASSERT_EQ(std::sscanf(t[i].c_str(), "tpi_%03d.bmp", &kind), 1) << t[i];
            kinds.insert(kind);
            platform::Bitmap face = Picture(a, t[i]);
            EXPECT_EQ(face.width, w) << t[i];
            EXPECT_EQ(face.height, h) << t[i];
            EXPECT_TRUE(NoKeyInside(face, 0, 0, w, h)) << t[i] << " has key pixels";
        }
        EXPECT_EQ(kinds, std::set<int>(std::begin(kKinds), std::end(kKinds)));
    }
}

TEST(ResourceTileArt, PositionFilesHoldTheirRecords) {
    const std::pair<const char*, int> files[] = {
        {"pds.ini", 14}, {"pdf.ini", 14}, {"prf.ini", 14}, {"ptf.ini", 14}, {"plf.ini", 14},
        {"pfd.ini", 8},  {"pfr.ini", 8},  {"pft.ini", 8},  {"pfl.ini", 8},  {"ph.ini", 84},
        {"pmd.ini", 16}, {"pmr.ini", 16}, {"pmt.ini", 16}, {"pml.ini", 16}, {"pzf.ini", 4}};
    for (Archive a : {K01, K02})
        for (const auto& f : files) {
            std::vector<std::string> t = Tokens(a, f.first);
            EXPECT_EQ(t.size(), size_t(8 * f.second)) << ArchiveFile(a) << " " << f.first;
            for (const std::string& w : t) {
                bool ok = false;
                ToInt(w, &ok);
                EXPECT_TRUE(ok) << f.first << ": " << w;
            }
        }
}

// Both archives hold the tile art: the readings differ on which one the scene reads.
TEST(ResourceTileArt, FamiliesCarryEveryPlaceAndTheirFacesFit) {
    for (Archive a : {K01, K02})
        for (const FamilyCase& c : kFamilies) {
            SCOPED_TRACE(std::string(ArchiveFile(a)) + " " + c.name);
            std::map<int, Place> places = Family(a, c.name, c.digits);
            ASSERT_EQ(places.size(), size_t(c.count));
            EXPECT_EQ(places.rbegin()->first, c.count - 1);
            if (!*c.positions) continue;
            std::vector<Rect> faces = Positions(a, c.positions);
            ASSERT_EQ(faces.size(), size_t(c.count));
            for (int n = 0; n < c.count; ++n) ExpectFaceInside(faces[size_t(n)], places[n], "place " + std::to_string(n));
        }
}

// Meld slot k: records 4k to 4k + 2 on the lower row, 4k + 3 on the top tile.
TEST(ResourceTileArt, MeldFamiliesCarryTheirFaces) {
    for (Archive a : {K01, K02})
        for (const char* seat : {"d", "r", "t", "l"}) {
            SCOPED_TRACE(std::string(ArchiveFile(a)) + " seat " + seat);
            std::string m = std::string("m") + seat;
            std::map<int, Place> lower = Family(a, m + "df.ini", 2), top = Family(a, m + "tf.ini", 2);
            EXPECT_EQ(Family(a, m + "db.ini", 2).size(), 4u);
            EXPECT_EQ(Family(a, m + "tb.ini", 2).size(), 4u);
            ASSERT_EQ(lower.size(), 4u);
            ASSERT_EQ(top.size(), 4u);
            std::vector<Rect> faces = Positions(a, std::string("pm") + seat + ".ini");
            ASSERT_EQ(faces.size(), 16u);
            for (int k = 0; k < 4; ++k) {
                for (int j = 0; j < 3; ++j)
                    ExpectFaceInside(faces[size_t(4 * k + j)], lower[k], "slot " + std::to_string(k));
                ExpectFaceInside(faces[size_t(4 * k + 3)], top[k], "top " + std::to_string(k));
            }
        }
}

// tzf.ini: per screen position an open tile (the face goes in) and a closed one.
TEST(ResourceTileArt, SeatDrawTilesTakeTheirWindFaces) {
    for (Archive a : {K01, K02}) {
        std::vector<std::string> t = Tokens(a, "tzf.ini");
        ASSERT_EQ(t.size(), 40u);
        std::vector<Rect> faces = Positions(a, "pzf.ini");
        ASSERT_EQ(faces.size(), 4u);
        for (int r = 0; r < 8; ++r) {
            Place p{{ToInt(t[size_t(5 * r + 1)]), ToInt(t[size_t(5 * r + 2)]), ToInt(t[size_t(5 * r + 3)]),
                     ToInt(t[size_t(5 * r + 4)])},
                    Picture(a, t[size_t(5 * r)])};
            EXPECT_EQ(p.picture.width, p.rect.w) << t[size_t(5 * r)];
            EXPECT_EQ(p.picture.height, p.rect.h) << t[size_t(5 * r)];
            if (r % 2 == 0) ExpectFaceInside(faces[size_t(r / 2)], p, t[size_t(5 * r)]);
        }
    }
}
