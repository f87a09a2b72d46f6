#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "TempDirEnvironment.h"
#include "foundation/RC.h"
#include "support/HostileFiles.h"
#include "support/TempDir.h"

namespace {

std::string Dump(const RC::ITEM* p) {
    static const char kLetters[] = "DMAIGBSAT";
    std::string s(1, kLetters[p->eType]);
    s += ":" + (p->eType == RC::DIALOG_ ? p->strName + "[" + p->strCaption + "]" : p->strCaption + "#" +
                                                                                       std::to_string(p->nCtrlID));
    s += "(" + std::to_string(p->nX) + "," + std::to_string(p->nY) + "," + std::to_string(p->nWidth) + "," +
         std::to_string(p->nHeight) + ")";
    if (p->nFrames) s += "f" + std::to_string(p->nFrames);
    if (p->nButtonFrames) s += "b" + std::to_string(p->nButtonFrames);
    if (p->dwStyle) {
        char hex[16];
        std::snprintf(hex, sizeof hex, "s%X", p->dwStyle);
        s += hex;
    }
    if (!p->strFile.empty()) s += " " + p->strFile;
    if (p->eType == RC::DIALOG_) {
        s += "{";
        for (size_t i = 0; i < p->vSubItems.size(); ++i) s += (i ? ";" : "") + Dump(p->vSubItems[i]);
        s += "}";
    }
    return s;
}

std::string DumpAll(const RC& rc) {
    std::string s;
    for (int i = 0; rc.GetItem(i); ++i) s += (i ? " | " : "") + Dump(rc.GetItem(i));
    return s;
}

struct ScriptCase {
    const char* szName;
    std::string strScript;
    BOOL bExpected;
    const char* szTree;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const ScriptCase& c, std::ostream* os) { *os << c.szName; }

const char kMenu[] =
    "DIALOG TokenMenu, 100, 50, 300, 200\n"
    "CAPTION \"Token menu\"\n"
    "BEGIN\n"
    "  GRAPHIC \"bg\", 1, 0, 0, 300, 200, \"menu.bmp\"   # the panel\n"
    "  PUSHBUTTON \"ok\", 2, 10, 150, 60, 20, 3, \"ok.bmp\"\n"
    "  STATIC \"label\", 3, 10, 10, 100, 16, SS_SHOW|IS_TABSTOP\n"
    "\tANIMATION \"spin\", 4, 5, 5, 32, 32, 8, \"spin.bmp\"\n"
    "  TEXT \"txt\", 5, 1, 2, 3, 4\n"
    "END\n";
const char kMenuTree[] =
    "D:TokenMenu[Token menu](100,50,300,200){G:bg#1(0,0,300,200) menu.bmp;B:ok#2(10,150,60,20)b3s1 ok.bmp;"
    "S:label#3(10,10,100,16)s101;A:spin#4(5,5,32,32)f8 spin.bmp;T:txt#5(1,2,3,4)}";

std::string WithCrLf(std::string s) {
    for (size_t i = 0; (i = s.find('\n', i)) != std::string::npos; i += 2) s.insert(i, "\r");
    return s;
}

const std::string kLongCaption(100000, 'x');

const ScriptCase kScripts[] = {
    {"Empty", "", TRUE, ""},
    {"CommentsOnly", "# one\n#two\n\n", TRUE, ""},
    {"DialogBlock", kMenu, TRUE, kMenuTree},
    {"DialogBlockCrLf", WithCrLf(kMenu), TRUE, kMenuTree},
    {"LastLineWithoutLineFeed", "GRAPHIC a,1,2,3,4,5,f.bmp", TRUE, "G:a#1(2,3,4,5) f.bmp"},
    {"CommentToTheEndOfInput", "TEXT t,1,2,3,4,5 # note", TRUE, "T:t#1(2,3,4,5)"},
    {"BlanksBeforeAComment", "TEXT t,1,2,3,4,5\n   # note\nTEXT u,1,2,3,4,5", FALSE, "T:t#1(2,3,4,5)"},
    {"EmptyFieldsYieldNothing", "GRAPHIC a,,1 , 2,3 ,4,5,f", TRUE, "G:a#1(2,3,4,5) f"},
    {"GraphicOneFieldShort", "GRAPHIC a,1,2,3,4,5", FALSE, ""},
    {"QuotedCommaSplits", "GRAPHIC \"a,b\",1,2,3,4,5,f", FALSE, ""},
    {"UnclosedQuoteIsNoError", "TEXT \"abc,1,2,3,4,5", TRUE, "T:abc#1(2,3,4,5)"},
    {"BytesAroundQuotes", "TEXT x\"ab c\"yz,1,2,3,4,5", TRUE, "T:xab c#1(2,3,4,5)"},
    {"StyleAlone", "STATIC s,1,0,0,0,0,IS_TABSTOP", TRUE, "S:s#1(0,0,0,0)s1"},
    {"StyleTrailingBar", "STATIC s,1,0,0,0,0,SS_HIDE|SS_SHOW|", TRUE, "S:s#1(0,0,0,0)s300"},
    {"StyleLowerCaseOrQuoted", "STATIC s,1,0,0,0,0,is_tabstop\nSTATIC t,1,0,0,0,0,\"SS_SHOW\"", TRUE,
     "S:s#1(0,0,0,0) | S:t#1(0,0,0,0)"},
    {"ControlsOutsideBlocks", "TEXT a,1,0,0,0,0\nDIALOG D,1,2,3,4\nBEGIN\nEND\nTEXT b,2,0,0,0,0", TRUE,
     "T:a#1(0,0,0,0) | D:D[](1,2,3,4){} | T:b#2(0,0,0,0)"},
    {"NestedBlocksInnerFirst",
     "DIALOG A,0,0,1,1\nBEGIN\nDIALOG B,0,0,2,2\nBEGIN\nTEXT t,1,0,0,0,0\nEND\nEND", TRUE,
     "D:B[](0,0,2,2){T:t#1(0,0,0,0)} | D:A[](0,0,1,1){}"},
    {"SecondEndWithoutBlock", "DIALOG A,0,0,1,1\nBEGIN\nBEGIN\nEND\nEND", FALSE, "D:A[](0,0,1,1){}"},
    {"CaptionBeforeDialog", "CAPTION x", FALSE, ""},
    {"CaptionWithTwoWords", "DIALOG A,0,0,1,1\nCAPTION a b\nBEGIN\nEND", FALSE, ""},
    {"BeginWithoutBlock", "BEGIN", FALSE, ""},
    {"EndWithoutBegin", "DIALOG A,0,0,1,1\nEND", FALSE, ""},
    {"DialogFieldCount", "DIALOG A,0,0,1", FALSE, ""},
    {"SkippedKeywords", "MENU a b c d e f g h i j\nICON\nDialog A,0,0,1,1\nfoo bar", TRUE, ""},
    {"BlockLeftOpen", "DIALOG A,1,2,3,4\nBEGIN\nTEXT t,1,2,3,4,5", TRUE, ""},
    {"Numbers", "TEXT t,\"5\",-3,+4,12abc,99999999999\nTEXT u,x,-99999999999,0,0,0", TRUE,
     "T:t#0(-3,4,12,2147483647) | T:u#0(-2147483648,0,0,0)"},
    {"Big5Bytes", "DIALOG \xAA\x46\xAB\x6E,0,0,1,1\nCAPTION \"\xB6\x52 \xAA\xBA\"\nBEGIN\nTEXT \xA5\x5F,1,0,0,0,0\nEND",
     TRUE, "D:\xAA\x46\xAB\x6E[\xB6\x52 \xAA\xBA](0,0,1,1){T:\xA5\x5F#1(0,0,0,0)}"},
    {"NulEndsTheScript", std::string("TEXT a,1,2,3,4,5\n\0CAPTION x", 27), TRUE, "T:a#1(2,3,4,5)"},
    {"OverlongToken", "TEXT " + kLongCaption + ",1,2,3,4,5", TRUE, nullptr},
    // File fields stay inside the resource folder: a line leading out of it is rejected.
    {"FileClimbsOut", "GRAPHIC a,1,2,3,4,5,f.bmp\nGRAPHIC b,1,2,3,4,5,\"..\\..\\..\\etc\\passwd\"", FALSE,
     "G:a#1(2,3,4,5) f.bmp"},
    {"FileClimbsOutWithSlashes", "ANIMATION a,1,2,3,4,5,6,sub/../../x.bmp", FALSE, ""},
    {"FileAbsolute", "PUSHBUTTON a,1,2,3,4,5,6,/etc/passwd", FALSE, ""},
    {"FileWithDrive", "DIALOG A,0,0,1,1\nBEGIN\nGRAPHIC a,1,2,3,4,5,C:\\boot.ini\nEND", FALSE, ""},
    {"FileInSubfolders", "GRAPHIC a,1,2,3,4,5,resource\\foo.bmp\nGRAPHIC b,1,2,3,4,5,sub/x\\..\\y.bmp", TRUE,
     "G:a#1(2,3,4,5) resource\\foo.bmp | G:b#1(2,3,4,5) sub/x\\..\\y.bmp"},
};

class RCScriptTest : public ::testing::TestWithParam<ScriptCase> {};

TEST_P(RCScriptTest, GivesTheExpectedResultAndTree) {
    const ScriptCase& c = GetParam();
    RC rc;
    EXPECT_EQ(rc.Open(RC::Text(c.strScript.data(), c.strScript.size())), c.bExpected);
    if (c.szTree) {
        EXPECT_EQ(DumpAll(rc), c.szTree);
    }
    // The file form reads the same.
    const std::string path = std::string(c.szName) + ".rc";
    WriteTestFile(path, c.strScript);
    RC fromFile;
    EXPECT_EQ(fromFile.Open(path.c_str()), c.bExpected);
    EXPECT_EQ(DumpAll(fromFile), DumpAll(rc));
}

INSTANTIATE_TEST_SUITE_P(Scripts, RCScriptTest, ::testing::ValuesIn(kScripts),
                         [](const auto& info) { return std::string(info.param.szName); });

TEST(RCTest, OverlongTokenIsKeptWhole) {
    RC rc;
    const std::string script = "TEXT " + kLongCaption + ",1,2,3,4,5";
    ASSERT_TRUE(rc.Open(RC::Text(script.c_str())));
    EXPECT_EQ(rc.GetItem(0)->strCaption, kLongCaption);
}

TEST(RCTest, MissingInputFails) {
    RC rc;
    EXPECT_FALSE(rc.Open("no\\such\\script.ini"));
    EXPECT_FALSE(rc.Open(static_cast<const char*>(nullptr)));
    EXPECT_FALSE(rc.Open(RC::Text(nullptr)));
    WriteTestFile("resource/buyconf.ini", "TEXT a,1,2,3,4,5\n");
    EXPECT_TRUE(rc.Open("Resource\\BuyConf.ini"));  // Windows form, other letter case
    EXPECT_EQ(DumpAll(rc), "T:a#1(2,3,4,5)");
    // A folder or a file that cannot be read is no script; an empty file is an empty one.
    testsupport::TempDir dir;
    for (const auto& name : testsupport::MakeHostileNames(dir.Path()))
        EXPECT_EQ(bool(rc.Open(name.path.c_str())), name.read == platform::ReadResult::Empty) << name.what;
}

TEST(RCTest, LookupsByIndexAndCaption) {
    RC rc;
    ASSERT_TRUE(rc.Open(RC::Text("DIALOG A,0,0,1,1\nBEGIN\nGRAPHIC inner,1,0,0,0,0,f\nEND\n"
                                 "GRAPHIC crystal,2,0,0,0,0,c.bmp\nANIMATION crystal,3,0,0,0,0,4,d.bmp\n")));
    EXPECT_EQ(rc.GetItem(-1), nullptr);
    EXPECT_EQ(rc.GetItem(3), nullptr);
    EXPECT_EQ(rc.GetItemCaptionIs("crystal"), rc.GetItem(1));  // the first of two
    EXPECT_EQ(rc.GetItemCaptionIs("crysta"), nullptr);
    EXPECT_EQ(rc.GetItemCaptionIs("inner"), nullptr);  // sub-items are not searched
    EXPECT_EQ(rc.GetItemCaptionIs(""), rc.GetItem(0));  // the DIALOG without CAPTION
    EXPECT_EQ(rc.GetItemCaptionIs(nullptr), nullptr);
    EXPECT_EQ(rc.GetItem(0)->dwMask, 0x14F7u);
    EXPECT_EQ(rc.GetItem(0)->vSubItems[0]->dwMask, 0x12FDu);
    EXPECT_EQ(rc.GetItem(2)->dwMask, 0x13FDu);
}

TEST(RCTest, OpeningAgainForgetsItemsOpenBlocksAndBeginMarks) {
    RC rc;
    EXPECT_TRUE(rc.Open(RC::Text("TEXT a,1,0,0,0,0\nDIALOG A,0,0,1,1\nBEGIN\n")));
    EXPECT_EQ(rc.m_vItems.size(), 1u);
    EXPECT_FALSE(rc.Open(RC::Text("DIALOG B,0,0,1,1\nEND\n")));  // the old BEGIN mark is gone
    EXPECT_TRUE(rc.m_vItems.empty());
}

}  // namespace
