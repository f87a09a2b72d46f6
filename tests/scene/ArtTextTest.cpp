// Reading the scene's art, layout and sprite texts: the documented edge cases, and short or
// malformed texts refused with a reason.
#include <gtest/gtest.h>

#include <string>

#include "scene/MenuLayout.h"
#include "scene/PosTable.h"
#include "scene/SpriteScript.h"
#include "scene/TileArtText.h"

namespace {

TEST(PositionFile, SidewaysRecordsAreStoredSwapped) {
    // A record reads x, y, width, height, skew, angle, extraWidth, extraHeight. At 90 or 270
    // degrees both size pairs swap on loading, so 30 by 40 with extras 5 and 6 becomes 40 by 30
    // with 6 and 5.
    struct Case {
        const char* text;
        int width, height, extraWidth, extraHeight;
        RECT face;
    } cases[] = {
        {"10 20 30 40 2 90 5 6", 40, 30, 6, 5, {10, 20, 60, 55}},
        {"10 20 30 40 2 180 5 6", 30, 40, 5, 6, {10, 20, 49, 66}},
        {"10 20 30 40 2 270 5 6", 40, 30, 6, 5, {10, 20, 60, 55}},
        {"10 20 30 40 -2 0 5 6", 30, 40, 5, 6, {10, 20, 49, 66}},  // negative skew widens too
        {"0 0 8 9\n0\t0 0 0", 8, 9, 0, 0, {0, 0, 8, 9}},           // line ends and tabs are blanks
    };
    for (const Case& c : cases) {
        t_PosTable<1> table;
        ASSERT_TRUE(table.Load(c.text)) << c.text;
        const t_PosRecord& r = table[0];
        EXPECT_EQ(r.width, c.width) << c.text;
        EXPECT_EQ(r.height, c.height) << c.text;
        EXPECT_EQ(r.extraWidth, c.extraWidth) << c.text;
        EXPECT_EQ(r.extraHeight, c.extraHeight) << c.text;
        // FaceRect works from the stored, already swapped sizes. In the first row right is 10 + 40
        // + 6 + 4 = 60, the 4 coming from the skew of 2, and bottom is 20 + 30 + 5 = 55.
        RECT f = r.FaceRect();
        EXPECT_EQ(f.left, c.face.left);
        EXPECT_EQ(f.top, c.face.top);
        EXPECT_EQ(f.right, c.face.right) << c.text;
        EXPECT_EQ(f.bottom, c.face.bottom) << c.text;
    }
}

TEST(PositionFile, ShortOrMalformedTextsAreRefused) {
    // One record needs eight whole numbers, each ending at a blank or the end of the text. The
    // last two texts are about range: 99999999999 overflows a 32-bit int, while -2147483648 fits
    // but cannot be negated.
    const char* bad[] = {"", "1 2 3 4 5 6 7", "1 2 3 4 5 6 7 x", "1 2 3 4 5 6 7 8x", "1 2 3 4 5 6 7 99999999999",
                         "1 2 3 4 5 6 7 -2147483648"};
    for (const char* text : bad) {
        t_PosTable<1> table;
        std::string error;
        EXPECT_FALSE(table.Load(text, &error)) << text;
        EXPECT_FALSE(error.empty());
    }
    t_HandPos hand;
    std::string error;
    EXPECT_FALSE(hand.Load(nullptr, &error));
    // A text that ends early keeps what it read and zeros after it.
    EXPECT_FALSE(hand.Load("1 2 3 4 0 0 0 0", &error));
    EXPECT_EQ(hand[0].x, 1);
    EXPECT_EQ(hand[1].x, 0);
    EXPECT_NE(error.find("record 2 of 14"), std::string::npos) << error;
}

TEST(TileArt, NamesGivePlacesByTheirFamilyPattern) {
    // The whole name has to match, not just the number: with %02d, tds_015.bmp yields 01 and then
    // has a 5 where the dot belongs. A blank may stand for the padding digit, as in mddf_ 4.bmp.
    struct Case {
        const char* name;
        const char* pattern;
        bool ok;
        int number;
    } cases[] = {
        {"tds_01.bmp", "tds_%02d.bmp", true, 1},   {"tbl_034.bmp", "tbl_%03d.bmp", true, 34},
        {"mddf_01.bmp", "mddf_%2d.bmp", true, 1},  {"mddf_ 4.bmp", "mddf_%2d.bmp", true, 4},
        {"tpi_065.bmp", "tpi_%03d.bmp", true, 65}, {"tds_015.bmp", "tds_%02d.bmp", false, 0},
        {"tds_1x.bmp", "tds_%02d.bmp", false, 0},  {"tds_01.bmpx", "tds_%02d.bmp", false, 0},
        {"trs_01.bmp", "tds_%02d.bmp", false, 0},  {"tds_.bmp", "tds_%02d.bmp", false, 0},
    };
    for (const Case& c : cases) {
        int n = -1;
        EXPECT_EQ(ScanArtNumber(c.name, c.pattern, &n), c.ok) << c.name;
        if (c.ok) {
            EXPECT_EQ(n, c.number) << c.name;
        }
    }
}

TEST(TileArt, StripFamilyCutsOnePicturePerPlace) {
    t_StripArt art;
    std::string error;
    // The text gives the strip and its rectangle, the step, then the places. Place n is cut at (n
    // - 1) * step, so place 2 runs from 10 to 20, within the strip's height of 30.
    ASSERT_TRUE(ParseStripArt("strip.bmp 0 0 20 30\n10\nx_02.bmp 5 6 20 10\nx_01.bmp 1 2 20 10", "x_%02d.bmp", 2,
                              art, &error))
        << error;
    EXPECT_EQ(art.source.entry, "resource\\strip.bmp");
    EXPECT_EQ(art.step, 10);
    ASSERT_EQ(art.places.size(), 2u);
    // Places keep the order of the text, and number is the one in the name less 1.
    EXPECT_EQ(art.places[0].number, 1);
    EXPECT_EQ(art.places[0].entry, "resource\\x_02.bmp");
    EXPECT_EQ(art.places[1].number, 0);
    EXPECT_EQ(art.places[1].Rect().right, 21);
    EXPECT_EQ(art.places[1].Rect().bottom, 12);

    struct Bad {
        const char* text;
        // Part of the expected message, which shows that a row fails at the intended check and not
        // at an earlier one.
        const char* reason;
    } bad[] = {
        {"", "source"},
        {"strip.bmp 0 0 20 30", "step"},
        {"strip.bmp 0 0 20 30 10 x_01.bmp 1 2 20 10", "place 2 is missing"},
        {"strip.bmp 0 0 20 30 10 x_01.bmp 1 2 20 10 x_03.bmp 1 2 20 10", "outside the table"},
        {"strip.bmp 0 0 20 30 10 x_01.bmp 1 2 20 10 x_00.bmp 1 2 20 10", "outside the table"},
        {"strip.bmp 0 0 20 30 10 x_01.bmp 1 2 20 10 y_02.bmp 1 2 20 10", "does not match"},
        {"strip.bmp 0 0 20 30 10 x_01.bmp 1 2 20 10 x_02.bmp 1 2 20 21", "outside the strip"},  // 10 + 21 > 30
        {"strip.bmp 0 0 20 30 10 x_01.bmp 1 2 21 10 x_02.bmp 1 2 20 10", "outside the strip"},
        {"strip.bmp 0 0 20 30 10 x_01.bmp 1 2 20 10 x_02.bmp 1 2 20", "short or bad"},
        {"strip.bmp 0 0 0 30 10 x_01.bmp 1 2 20 10 x_02.bmp 1 2 20 10", "source"},
    };
    for (const Bad& b : bad) {
        EXPECT_FALSE(ParseStripArt(b.text, "x_%02d.bmp", 2, art, &error)) << b.text;
        EXPECT_NE(error.find(b.reason), std::string::npos) << b.text << " -> " << error;
    }
}

TEST(TileArt, FacePoolFileNamesTileKinds) {
    t_FaceArt faces;
    std::string error;
    // Here the number in the name is the tile kind itself, 65 = 4 * 16 + 1, so it is stored
    // unchanged, unlike the places of a strip.
    ASSERT_TRUE(ParseFaceArt("30 40 tpi_065.bmp tpi_001.bmp", "tpi_%03d.bmp", faces, &error)) << error;
    EXPECT_EQ(faces.width, 30);
    EXPECT_EQ(faces.height, 40);
    ASSERT_EQ(faces.faces.size(), 2u);
    EXPECT_EQ(faces.faces[0].number, 65);  // the South wind, not made 0-based
    EXPECT_EQ(faces.faces[0].entry, "resource\\tpi_065.bmp");
    for (const char* text : {"30", "0 40", "30 40 tpi_000.bmp", "30 40 tpi_010.bmp", "30 40 tpi_999.bmp",
                             "30 40 face.bmp"})
        EXPECT_FALSE(ParseFaceArt(text, "tpi_%03d.bmp", faces, &error)) << text;
}

TEST(TileArt, SeatWindTilesGoByRecordOrder) {
    std::string text;
    // Names count down from 8 while x counts up from 0, which tells record order from name order:
    // the last record is tzf_01.bmp with x 7.
    for (int i = 0; i < 8; ++i) text += "tzf_0" + std::to_string(8 - i) + ".bmp " + std::to_string(i) + " 0 10 10\n";
    t_SeatWindArt art;
    std::string error;
    ASSERT_TRUE(ParseSeatWindArt(text.c_str(), art, &error)) << error;
    EXPECT_EQ(art.records[0].name, "tzf_08.bmp");
    EXPECT_EQ(art.records[7].x, 7);
    EXPECT_FALSE(ParseSeatWindArt("tzf_01.bmp 0 0 10 10", art, &error));
}

TEST(SpriteScript, FramesHaveTheirOwnPositions) {
    t_SpriteScript s;
    std::string error;
    // The same script on one line or several.
    for (const char* text : {"dice.bmp 100 200 40 40 2 100 200 104 198", "dice.bmp\n100 200\n40 40\n2\n100 200\n104 198 9"}) {
        ASSERT_TRUE(ParseSpriteScript(text, 1, 64, s, &error)) << error;
        EXPECT_EQ(s.entry, "resource\\dice.bmp");
        EXPECT_EQ(s.Rect().right, 140);
        EXPECT_EQ(s.frames, 2);
        EXPECT_EQ(s.points[1].x, 104);
        EXPECT_EQ(s.points[1].y, 198);
    }
    struct Bad {
        const char* text;
        int minFrames, maxFrames;
    } bad[] = {
        {"dice.bmp 100 200 40 40 0", 1, 64},                 // no frame
        {"dice.bmp 100 200 40 40 2 100 200 104", 1, 64},     // a pair short
        {"dice.bmp 100 200 40 40 19 0 0", 16, 18},           // more points than the roll path holds
        {"dice.bmp 100 200 40 40 2 1 1 2 2", 16, 18},        // a roll path needs 16
        {"dice.bmp 100 200 40 x 2 1 1 2 2", 1, 64},
    };
    for (const Bad& b : bad) EXPECT_FALSE(ParseSpriteScript(b.text, b.minFrames, b.maxFrames, s, &error)) << b.text;
}

TEST(ArtNames, NamesLeadingOutOfTheResourceFolderAreRefused) {
    // What counts is the depth after each part of the path, with both slashes as separators.
    // sub/x/../dice.bmp goes 1, 2, 1 and is read; sub\..\..\dice.bmp goes 1, 0, -1 and is refused.
    const struct {
        const char* name;
        bool read;
    } table[] = {
        {"dice.bmp", true},
        {"sub\\dice.bmp", true},
        {"sub/x/../dice.bmp", true},
        {"..\\..\\..\\etc\\passwd", false},
        {"../kova.ini", false},
        {"sub\\..\\..\\dice.bmp", false},
        {"/etc/passwd", false},
        {"\\dice.bmp", false},
        {"D:\\dice.bmp", false},
    };
    for (const auto& row : table) {
        std::string error;
        t_SpriteScript sprite;
        // The rest of the text is complete, with one frame at 1 2, so the name alone decides the
        // result. The strip and menu texts below work the same way.
        EXPECT_EQ(ParseSpriteScript((std::string(row.name) + " 1 2 40 40 1 1 2").c_str(), 1, 64, sprite, &error),
                  row.read)
            << row.name;
        // A strip family's source and its places, and a menu layout's records, read names alike.
        t_StripArt strip;
        EXPECT_EQ(ParseStripArt((std::string(row.name) + " 0 0 10 10 0 p_01.bmp 0 0 10 10").c_str(), "p_%02d.bmp",
                                1, strip, &error),
                  row.read)
            << row.name;
        std::string menu = std::string(row.name) + " 0 0 100 20\nstrip.bmp 0 0 30 140\n";
        for (int i = 2; i < 16; ++i) menu += "b.bmp 0 5 30 10\n";
        t_MenuLayout m;
        EXPECT_EQ(ParseActionMenuLayout(menu.c_str(), m, &error), row.read) << row.name;
    }
    t_FaceArt faces;
    std::string error;
    // %*[^_] skips everything up to the underscore, so ../tpi gets past the pattern, and 001 is a
    // real kind. That leaves the folder check to refuse the name, which the message confirms.
    EXPECT_FALSE(ParseFaceArt("30 40 ../tpi_001.bmp", "%*[^_]_%03d.bmp", faces, &error));
    EXPECT_NE(error.find("leads out of the resource folder"), std::string::npos) << error;
}

// Builds an action bar text of n records in all: background, strip, then n - 2 buttons, each 30
// wide and h high.
std::string Records(int n, int stripW, int stripH, int h) {
    std::string t = "back.bmp 0 0 100 20\nstrip.bmp 0 0 " + std::to_string(stripW) + " " + std::to_string(stripH) + "\n";
    for (int i = 2; i < n; ++i) t += "b.bmp " + std::to_string(i * 10) + " 5 30 " + std::to_string(h) + "\n";
    return t;
}

TEST(MenuLayout, ActionBarButtonsAreCutDownTheStrip) {
    t_MenuLayout m;
    std::string error;
    ASSERT_TRUE(ParseActionMenuLayout(Records(16, 30, 140, 10).c_str(), m, &error)) << error;
    // -1 marks a record that is not cut from the strip, since 0 is a real cut. Record i starts at
    // (i - 2) * 10, so record 15 runs from 130 to 140, the strip's full height.
    EXPECT_EQ(m.cutY[0], -1);
    EXPECT_EQ(m.cutY[1], -1);
    EXPECT_EQ(m.cutY[2], 0);
    EXPECT_EQ(m.cutY[15], 130);
    EXPECT_FALSE(ParseActionMenuLayout(Records(16, 30, 139, 10).c_str(), m, &error));  // the last cut leaves the strip
    EXPECT_FALSE(ParseActionMenuLayout(Records(15, 30, 140, 10).c_str(), m, &error));
    EXPECT_FALSE(ParseActionMenuLayout(nullptr, m, &error));
}

TEST(MenuLayout, TileMenuBoxesShareOneCutEach) {
    // Records 1-4 whole, 5 the strip (record index 4 here: Records puts the strip second, so build by hand).
    std::string t;
    for (int i = 0; i < 4; ++i) t += "s.bmp 0 0 100 50\n";
    t += "strip.bmp 0 0 40 100\n";
    for (int i = 0; i < 4; ++i) t += "h.bmp 0 0 40 10\n";   // y 0, 10, 20, 30
    for (int i = 0; i < 5; ++i) t += "c.bmp 0 0 40 20\n";   // all at 40
    for (int i = 0; i < 9; ++i) t += "k.bmp 0 0 40 30\n";   // all at 60
    t += "1 2 3 4 5 6 7 8 9";
    t_MenuLayout m;
    std::string error;
    ASSERT_TRUE(ParseTileMenuLayout(t.c_str(), m, &error)) << error;
    // The first group moves down 10 per record, while each later group shares one cut that starts
    // where the group before it ends: 4 * 10 = 40, then 40 + 20 = 60. The last boxes end at 90,
    // within the strip's 100.
    EXPECT_EQ(m.cutY[5], 0);
    EXPECT_EQ(m.cutY[8], 30);
    EXPECT_EQ(m.cutY[9], 40);
    EXPECT_EQ(m.cutY[13], 40);
    EXPECT_EQ(m.cutY[14], 60);
    EXPECT_EQ(m.cutY[22], 60);
    EXPECT_EQ(m.extra[0], 1);
    EXPECT_EQ(m.extra[8], 9);
    EXPECT_FALSE(ParseTileMenuLayout(t.substr(0, t.size() - 2).c_str(), m, &error));  // eight offsets
}

}  // namespace
