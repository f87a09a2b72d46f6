// Reply lines, PASV replies, remote name patterns and remote file times.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "patch_downloader/FileTime.h"
#include "patch_downloader/FtpNamePattern.h"
#include "patch_downloader/FtpReply.h"

using namespace vandrel;

TEST(FtpReply, ClassIsTheFirstDigitAndGarbageIsNoClass) {
    EXPECT_EQ(ReplyClass("220 ready"), 2);
    EXPECT_EQ(ReplyClass("550 nope"), 5);
    // An empty line counts as class 1, a preliminary reply, while a first character that is no
    // digit gives 0.
    EXPECT_EQ(ReplyClass(""), 1);
    EXPECT_EQ(ReplyClass("x20 what"), 0);
}

// A lone "220" is a complete reply when it comes first, but inside a "220-" reply it is just text,
// because the closing line needs a blank after the code.
TEST(FtpReply, AssemblerReadsToTheClosingLineOfTheReplysOwnCode) {
    using Step = ReplyAssembler::Step;
    const Step M = Step::More, D = Step::Done, X = Step::Malformed;
    // Each step is the expected answer to the line at the same index.
    struct Case {
        const char* name;
        std::vector<std::string> lines;
        std::vector<Step> steps;
    } cases[] = {
        {"single line", {"200 ok"}, {D}},
        {"code only", {"220"}, {D}},
        {"empty line is a preliminary reply", {""}, {D}},
        {"other codes and a bare code stay inside",
         {"220-Welcome", "220-still", "230 another code", "220", "220 done"}, {M, M, M, M, D}},
        {"free text lines", {"220-Hello", "Welcome text", "", "  indented", "220 ready"}, {M, M, M, M, D}},
        {"code without a blank does not close", {"220-Hello", "220-x", "220x", "220 ready"}, {M, M, M, D}},
        {"code inside the text does not close", {"211-Status", " 211 end", "211 end"}, {M, M, D}},
        {"a new reply after the end", {"220-a", "220 b", "331 password"}, {M, D, D}},
        {"first line without a digit", {"Hello there"}, {X}},
        {"multi-line opener without a code", {"2x0-Hello"}, {X}},
        {"a reply after a malformed line", {"x", "200 ok"}, {X, D}},
    };
    for (const Case& c : cases) {
        // One assembler reads all lines of a case, so it must be ready for a new reply after Done
        // and also after Malformed.
        ReplyAssembler r;
        ASSERT_EQ(c.lines.size(), c.steps.size()) << c.name;
        for (size_t i = 0; i < c.lines.size(); ++i)
            EXPECT_EQ(r.Feed(c.lines[i]), c.steps[i]) << c.name << ", line " << i;
    }
    ReplyAssembler r;
    r.Feed("220-Welcome");
    // The code of the opening line is kept until the reply ends, since the closing line is
    // compared with it.
    EXPECT_EQ(r.MultiLineCode(), 220);
    EXPECT_TRUE(r.InMultiLine());
}

TEST(FtpReply, NumberAfterTheCode) {
    EXPECT_EQ(ReplyNumber("213 12345"), 12345);
    EXPECT_EQ(ReplyNumber("213 0"), 0);
    EXPECT_EQ(ReplyNumber("213 -5"), -1);
    EXPECT_EQ(ReplyNumber("213 size"), -1);
    EXPECT_EQ(ReplyNumber("213"), -1);
    // -1 stands for no usable number. This one has twenty digits and is too large even for 64
    // bits, so it must be refused rather than wrapped round.
    EXPECT_EQ(ReplyNumber("213 99999999999999999999"), -1);
}

TEST(FtpReply, PasvReplies) {
    // A good reply has exactly six numbers from 0 to 255 in brackets, separated by commas, with
    // blanks allowed after a comma. The port is the fifth times 256 plus the sixth, so 4 and 5
    // give 1029, and a port of 0 is refused.
    struct Case {
        const char* line;
        bool ok;
        const char* host;
        int port;
    } cases[] = {
        {"227 Entering Passive Mode (127,0,0,1,195,80).", true, "127.0.0.1", 195 * 256 + 80},
        {"227 =(10, 1, 2, 3, 4, 5)", true, "10.1.2.3", 1029},
        {"227 (1,2,3,4,5)", false, "", 0},
        {"227 (1,2,3,4,5,6,7)", false, "", 0},
        {"227 (1,2,3,256,5,6)", false, "", 0},
        {"227 (1,2,3,4,,6)", false, "", 0},
        {"227 (1,2,3,4,5 6,7)", false, "", 0},
        {"227 )1,2,3,4,5,6(", false, "", 0},
        {"227 no numbers", false, "", 0},
        {"227 (1,2,3,4,0,0)", false, "", 0},
    };
    for (const Case& c : cases) {
        PasvAddress a;
        EXPECT_EQ(ParsePasvReply(c.line, a), c.ok) << c.line;
        // Host and port are compared only after a success; a refused reply makes no promise about
        // them.
        if (c.ok) {
            EXPECT_EQ(a.host, c.host) << c.line;
            EXPECT_EQ(a.port, c.port) << c.line;
        }
    }
}

TEST(FtpNamePattern, Expansions) {
    // A letter conversion gives 26 names. A number starts at 1 and runs to 99, or to 999 with a
    // width of three. Only the first conversion is filled in: "a%c%s%d" starts with "aa%s%d".
    struct Case {
        const char* name;
        FtpNamePattern::Kind kind;
        int count;
        const char* first;
        const char* last;
    } cases[] = {
        {"pic%c.bmp", FtpNamePattern::Kind::Pattern, 26, "pica.bmp", "picz.bmp"},
        {"PIC%C.BMP", FtpNamePattern::Kind::Pattern, 26, "PICA.BMP", "PICZ.BMP"},
        {"data%d.bin", FtpNamePattern::Kind::Pattern, 99, "data1.bin", "data99.bin"},
        {"data%03d.bin", FtpNamePattern::Kind::Pattern, 999, "data001.bin", "data999.bin"},
        {"data%02d.bin", FtpNamePattern::Kind::Pattern, 99, "data01.bin", "data99.bin"},
        {"*readme.txt", FtpNamePattern::Kind::Optional, 1, "readme.txt", "readme.txt"},
        {"plain.txt", FtpNamePattern::Kind::Plain, 1, "plain.txt", "plain.txt"},
        // Only conversions of the list count; anything else stays as it stands.
        {"%s%n%x.txt", FtpNamePattern::Kind::Plain, 1, "%s%n%x.txt", "%s%n%x.txt"},
        {"a%c%s%d", FtpNamePattern::Kind::Pattern, 26, "aa%s%d", "az%s%d"},
        {"end%", FtpNamePattern::Kind::Plain, 1, "end%", "end%"},
    };
    for (const Case& c : cases) {
        FtpNamePattern p(c.name);
        EXPECT_EQ(p.kind(), c.kind) << c.name;
        // The count has to be right before it is used to ask for the last name.
        ASSERT_EQ(p.Count(), c.count) << c.name;
        // Indexes start at 0 although the numbers start at 1, so index 0 of "data%03d.bin" is
        // data001.bin.
        EXPECT_EQ(p.Name(0), c.first) << c.name;
        EXPECT_EQ(p.Name(c.count - 1), c.last) << c.name;
    }
}

TEST(FileTime, FourteenDigitsAsLocalTime) {
    // 29 February exists only in leap years, so this date also checks that the day is kept and not
    // moved to 1 March.
    std::time_t t = ParseFileTime("20240229235958");
    ASSERT_NE(t, -1);
    std::tm local{};
    localtime_r(&t, &local);
    // tm_year counts from 1900 and tm_mon from 0, so 2024 reads as 124 and February as 1.
    EXPECT_EQ(local.tm_year, 124);
    EXPECT_EQ(local.tm_mon, 1);
    EXPECT_EQ(local.tm_mday, 29);
    EXPECT_EQ(local.tm_hour, 23);
    EXPECT_EQ(local.tm_min, 59);
    EXPECT_EQ(local.tm_sec, 58);
    // A text with thirteen digits, a letter among the digits, month 13 and an empty text all give
    // -1 instead of a shifted date.
    EXPECT_EQ(ParseFileTime("2024022923595"), -1);
    EXPECT_EQ(ParseFileTime("2024x229235958"), -1);
    EXPECT_EQ(ParseFileTime("20241329235958"), -1);
    EXPECT_EQ(ParseFileTime(""), -1);
}
