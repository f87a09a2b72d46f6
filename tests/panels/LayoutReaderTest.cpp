// The layout files' reader: the record forms, where a bad or short file stops it, and the
// tile kinds of the phrase table.
#include <gtest/gtest.h>

#include <string>

#include "panels/PanelLayouts.h"

using namespace panels;

namespace {

// A record is a name, four edges and usually a frame count; the back picture has no count. Four
// bare edges and a step close the text, 22 tokens in all.
const char* const kQuery = "wqmback.bmp 200 100 500 400 exit.bmp 270 5 290 25 3 face.bmp 10 10 78 86 1 90 10 290 24 18";
const char* const kSetting =
    "icon.bmp 760 560 790 590 3\npop.bmp 700 520 790 550 3\nwemback.bmp 300 150 500 400\n"
    "exit.bmp 180 5 195 20 3\nchoice.bmp 100 30 130 50 2 40 30\n";

}  // namespace

TEST(LayoutReader, ReadsTheRecordForms) {
    QueryLayout q;
    ASSERT_TRUE(QueryLayout::Parse(kQuery, &q));
    EXPECT_EQ(q.back.name, "wqmback.bmp");
    EXPECT_EQ(q.back.rc.right, 500);
    EXPECT_EQ(q.exit.n, 3);
    // The width is right minus left, 78 - 10, with nothing added for the last column.
    EXPECT_EQ(q.face.Width(), 68);
    EXPECT_EQ(q.columns.top, 10);
    EXPECT_EQ(q.step, 18);

    SettingLayout s;
    ASSERT_TRUE(SettingLayout::Parse(kSetting, &s));
    EXPECT_EQ(s.choice.name, "choice.bmp");
    EXPECT_EQ(s.dx, 40);
    EXPECT_EQ(s.dy, 30);

    // Tokens past the last record are ignored; tabs and line ends separate like blanks.
    std::string longer = std::string(kQuery) + " trailing words 1 2 3";
    EXPECT_TRUE(QueryLayout::Parse(longer.c_str(), &q));
    // These are exactly the 22 tokens needed, with a tab and a line end between some of them.
    EXPECT_TRUE(QueryLayout::Parse("a\t1\r\n2 3 4 b 1 2 3 4 1 c 1 2 3 4 1 1 2 3 4 5", &q));
}

TEST(LayoutReader, RefusesBadOrShortFiles) {
    // Apart from the blank texts and the short one, each row spoils a single token of the valid
    // text above, so a refusal can only come from that token. Keep this up when adding rows.
    struct Case {
        const char* what;
        std::string text;
    } cases[] = {
        {"empty", ""},
        {"blanks only", " \n\t "},
        {"one token short", std::string(kQuery).substr(0, std::string(kQuery).rfind(' '))},
        {"a word for a number", "wqmback.bmp 200 100 five 400 exit.bmp 270 5 290 25 3 face.bmp 10 10 78 86 1 90 10 290 24 18"},
        {"a number with a tail", "wqmback.bmp 200 100 500x 400 exit.bmp 270 5 290 25 3 face.bmp 10 10 78 86 1 90 10 290 24 18"},
        {"a number past int", "wqmback.bmp 200 100 99999999999 400 exit.bmp 270 5 290 25 3 face.bmp 10 10 78 86 1 90 10 290 24 18"},
        {"a coordinate off any screen", "wqmback.bmp 200 100 90000 400 exit.bmp 270 5 290 25 3 face.bmp 10 10 78 86 1 90 10 290 24 18"},
        {"right left of left", "wqmback.bmp 500 100 200 400 exit.bmp 270 5 290 25 3 face.bmp 10 10 78 86 1 90 10 290 24 18"},
        {"no frames", "wqmback.bmp 200 100 500 400 exit.bmp 270 5 290 25 0 face.bmp 10 10 78 86 1 90 10 290 24 18"},
        {"negative frames", "wqmback.bmp 200 100 500 400 exit.bmp 270 5 290 25 -3 face.bmp 10 10 78 86 1 90 10 290 24 18"},
        {"a name too long", std::string(70, 'n') + " 200 100 500 400 exit.bmp 270 5 290 25 3 face.bmp 10 10 78 86 1 90 10 290 24 18"},
        {"a lone sign", "wqmback.bmp 200 100 - 400 exit.bmp 270 5 290 25 3 face.bmp 10 10 78 86 1 90 10 290 24 18"},
    };
    for (const Case& c : cases) {
        QueryLayout q;
        EXPECT_FALSE(QueryLayout::Parse(c.text.c_str(), &q)) << c.what;
    }
    QueryLayout q;
    EXPECT_FALSE(QueryLayout::Parse(nullptr, &q)) << "a missing file";
    SettingLayout s;
    std::string oneFrameChoice = std::string(kSetting);
    // The replacement has the same eight characters, so only the frame count changes. One frame is
    // fine elsewhere, as for the face picture above; the choice strip alone asks for two.
    oneFrameChoice.replace(oneFrameChoice.find("130 50 2"), 8, "130 50 1");
    EXPECT_FALSE(SettingLayout::Parse(oneFrameChoice.c_str(), &s)) << "the choice strip needs two looks";

    LayoutReader r("12 x");
    int v = 0;
    EXPECT_TRUE(r.Int(&v));
    EXPECT_FALSE(r.Int(&v));
    EXPECT_FALSE(r.Int(&v)) << "a stopped reader stays stopped";
    // The position stays right after "12": neither failed read moves it, so it marks where the
    // file went wrong.
    EXPECT_EQ(r.Position(), 2);
}

TEST(LayoutReader, NamesStayInsideTheirFolder) {
    // This starts at the first blank, so a name put in front of it makes a complete text.
    const std::string rest = std::string(kQuery).substr(std::string(kQuery).find(' '));
    const struct {
        const char* name;
        // Going up is allowed as long as the path stays within its folder: sub/../wqmback.bmp goes
        // down one and up one, while sub\..\..\env.ini ends one level above and is refused. Both
        // kinds of slash count, and a leading slash or a drive letter is refused outright.
        bool read;
    } table[] = {
        {"wqmback.bmp", true},
        {"sub\\wqmback.bmp", true},
        {"resource\\wqmback.bmp", true},
        {"sub/../wqmback.bmp", true},
        {"..\\..\\..\\etc\\passwd", false},
        {"../kova0001.wad", false},
        {"sub\\..\\..\\env.ini", false},
        {"/etc/passwd", false},
        {"\\etc\\passwd", false},
        {"C:\\boot.ini", false},
    };
    for (const auto& row : table) {
        QueryLayout q;
        EXPECT_EQ(QueryLayout::Parse((row.name + rest).c_str(), &q), row.read) << row.name;
    }
    // Sound folders and files of the phrase table go through the same reader.
    LayoutReader r("voice1 ..\\..\\x.wav");
    std::string name;
    EXPECT_TRUE(r.Name(&name));
    // A refused name stops the reader just as a bad number does.
    EXPECT_FALSE(r.Name(&name));
}

TEST(LayoutReader, TileCallKinds) {
    // Three runs of nine start at 1, 17 and 33, followed by four from 64 and three from 80. Each
    // group starts at a multiple of 16, plus one for the runs of nine, so index 10 is the second
    // of its run and gives 18.
    const int expected[34] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  17, 18, 19, 20, 21, 22, 23, 24,
                              25, 33, 34, 35, 36, 37, 38, 39, 40, 41, 64, 65, 66, 67, 80, 81, 82};
    for (int i = 0; i < 34; ++i) EXPECT_EQ(PhraseLayout::TileKind(i), expected[i]) << i;
    // An index just outside 0 to 33 gives -1, which is none of the kinds in the table.
    EXPECT_EQ(PhraseLayout::TileKind(34), -1);
    EXPECT_EQ(PhraseLayout::TileKind(-1), -1);
}
