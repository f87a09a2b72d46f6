#include <gtest/gtest.h>

#include <string>

#include "TempDirEnvironment.h"
#include "foundation/IniFile.h"
#include "support/HostileFiles.h"
#include "support/TempDir.h"

namespace {

struct IniCase {
    const char* szName;
    std::string strText;
    const char* szSection;  // nullptr: the whole file
    int nLoad;
    const char* szKey;
    int nGet;
    std::string strValue;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const IniCase& c, std::ostream* os) { *os << c.szName; }

const char kEnv[] =
    "; settings\n"
    "[Video]\n"
    "Emulation=off\n"
    "Depth=16\n"
    "[Audio]\n"
    "Sound=on\n"
    "Emulation=on\n";

const std::string kLongValue = "Key=" + std::string(600, 'v');

const IniCase kCases[] = {
    {"WholeFileFirstKeyWins", kEnv, nullptr, 0, "Emulation", 0, "off"},
    {"WholeFileHasEverySection", kEnv, nullptr, 0, "Sound", 0, "on"},
    {"SectionOnly", kEnv, "Audio", 0, "Emulation", 0, "on"},
    {"SectionStopsAtNextHeader", kEnv, "Video", 0, "Sound", -1, ""},
    {"SectionMissing", kEnv, "Network", -1, "Sound", -1, ""},
    {"SectionOtherCase", kEnv, "video", -1, "Emulation", -1, ""},
    {"HeaderWithoutClosingBracket", "[Video\nEmulation=off\n", "Video", -1, "Emulation", -1, ""},
    {"HeaderWithCrLf", "[Video]\r\nEmulation=off\r\n", "Video", 0, "Emulation", 0, "off"},
    {"CrLfLineEnds", "Sound=off\r\r\nTone=2\r\n", nullptr, 0, "Sound", 0, "off"},
    {"LastLineWithoutEnd", "Tone=2", nullptr, 0, "Tone", 0, "2"},
    {"FurtherEqualsSignsKept", "Server=a=b=c\n", nullptr, 0, "Server", 0, "a=b=c"},
    {"NoEqualsSignEmptyValue", "Flag\n", nullptr, 0, "Flag", 0, ""},
    {"BlanksAreKept", "Sound = 1\n", nullptr, 0, "Sound", -1, ""},
    {"BlanksBelongToTheKey", "Sound = 1\n", nullptr, 0, "Sound ", 0, " 1"},
    {"KeysAreCaseSensitive", "Sound=1\n", nullptr, 0, "sound", -1, ""},
    {"SkippedLines", " Sound=1\n1=2\n;c=3\n\xB3\x5D=4\n", nullptr, 0, "Sound", -1, ""},
    {"Big5Value", "Name=\xB3\x5D\xA9\x77\n", nullptr, 0, "Name", 0, "\xB3\x5D\xA9\x77"},
    {"EmptyText", "", nullptr, 0, "Sound", -1, ""},
    // A line longer than 511 bytes is read in pieces; the first keeps 507 bytes of value.
    {"OverlongLineInPieces", kLongValue + "\n", nullptr, 0, "Key", 0, std::string(507, 'v')},
    {"NulInALine", std::string("Sound=o\0ff\nTone=1\n", 18), nullptr, 0, "Sound", 0, "o"},
};

class IniFileCaseTest : public ::testing::TestWithParam<IniCase> {};

TEST_P(IniFileCaseTest, LoadsAndLooksUp) {
    const IniCase& c = GetParam();
    IniFile ini;
    EXPECT_EQ(ini.LoadText(c.strText.data(), c.strText.size(), c.szSection), c.nLoad);
    char out[IniFile::VALUE_SIZE] = "junk";
    EXPECT_EQ(ini.GetValue(c.szKey, out), c.nGet);
    EXPECT_EQ(std::string(out), c.strValue);
    // The same text from a file.
    const std::string path = std::string(c.szName) + ".ini";
    WriteTestFile(path, c.strText);
    IniFile fromFile;
    EXPECT_EQ(fromFile.Load(path.c_str(), c.szSection), c.nLoad);
    EXPECT_EQ(fromFile.GetCount(), ini.GetCount());
}

INSTANTIATE_TEST_SUITE_P(Texts, IniFileCaseTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.szName); });

TEST(IniFileTest, TheRestOfAnOverlongLineIsALineOfItsOwn) {
    const std::string text = "A=" + std::string(509, 'x') + "Tail=1\n";
    IniFile ini;
    ASSERT_EQ(ini.LoadText(text.data(), text.size(), nullptr), 0);
    char out[IniFile::VALUE_SIZE];
    EXPECT_EQ(ini.GetValue("Tail", out), 0);
    EXPECT_STREQ(out, "1");
}

TEST(IniFileTest, NothingLoadedOrMissingFileAnswersMinusOne) {
    IniFile ini;
    char out[8] = "junk";
    EXPECT_EQ(ini.GetValue("Sound", out), -1);
    EXPECT_STREQ(out, "");
    EXPECT_EQ(ini.Load("no\\such.ini", nullptr), -1);
    EXPECT_EQ(ini.Load(nullptr, nullptr), -1);
    EXPECT_EQ(ini.GetValue("Sound", out), -1);
    EXPECT_EQ(ini.GetValue(nullptr, out), -1);
    // So do a folder and a file that cannot be read; an empty file loads with no keys.
    testsupport::TempDir dir;
    for (const auto& name : testsupport::MakeHostileNames(dir.Path()))
        EXPECT_EQ(ini.Load(name.path.c_str(), nullptr), name.read == platform::ReadResult::Empty ? 0 : -1) << name.what;
}

TEST(IniFileTest, WindowsPathAndSecondLoadForgetsTheFirst) {
    WriteTestFile("resource/env.ini", "Emulation=off\nSound=off\n");
    WriteTestFile("other.ini", "Sound=on\n");
    IniFile ini;
    ASSERT_EQ(ini.Load("resource\\env.ini", nullptr), 0);
    char out[IniFile::VALUE_SIZE];
    EXPECT_EQ(ini.GetValue("Emulation", out), 0);
    ASSERT_EQ(ini.Load("other.ini", nullptr), 0);
    EXPECT_EQ(ini.GetValue("Emulation", out), -1);
    EXPECT_EQ(ini.GetValue("Sound", out), 0);
    EXPECT_STREQ(out, "on");
}

TEST(IniFileTest, ValuesAreCutToTheCallersBuffer) {
    const std::string text = "Server=" + std::string(100, 's') + "\n";
    IniFile ini;
    ASSERT_EQ(ini.LoadText(text.data(), text.size(), nullptr), 0);
    char small[8];
    EXPECT_EQ(ini.GetValue("Server", small), 0);
    EXPECT_STREQ(small, "sssssss");
    char* pHeap = new char[4];
    EXPECT_EQ(ini.GetValue("Server", pHeap, 4), 0);
    EXPECT_STREQ(pHeap, "sss");
    delete[] pHeap;
}

TEST(IniFileTest, ManyLinesGrowTheArray) {
    std::string text;
    for (int i = 0; i < 95; ++i) text += "K" + std::to_string(i) + "=" + std::to_string(i * 2) + "\n";
    IniFile ini;
    ASSERT_EQ(ini.LoadText(text.data(), text.size(), nullptr), 0);
    EXPECT_EQ(ini.GetCount(), 95);
    char out[16];
    EXPECT_EQ(ini.GetValue("K94", out), 0);
    EXPECT_STREQ(out, "188");
}

TEST(IniFileTest, LargeFileKeepsEveryKeyAndTheFirstOfDuplicates) {
    // Each key twice, the second time with another value: the first line must still win.
    constexpr int kKeys = 100000;
    std::string text;
    for (int pass = 0; pass < 2; ++pass)
        for (int i = 0; i < kKeys; ++i) text += "Key" + std::to_string(i) + "=" + std::to_string(i * 3 + pass) + "\n";
    WriteTestFile("large.ini", text);
    IniFile ini;
    ASSERT_EQ(ini.Load("large.ini", nullptr), 0);
    EXPECT_EQ(ini.GetCount(), 2 * kKeys);
    char out[16];
    int wrong = 0;
    for (int i = 0; i < kKeys; ++i) {
        const std::string key = "Key" + std::to_string(i);
        if (ini.GetValue(key.c_str(), out) != 0 || std::to_string(i * 3) != out) ++wrong;
    }
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(ini.GetValue("Key100000", out), -1);
    // A reload forgets the keys of the large file.
    WriteTestFile("small.ini", "Key7=x\n");
    ASSERT_EQ(ini.Load("small.ini", nullptr), 0);
    EXPECT_EQ(ini.GetValue("Key8", out), -1);
    EXPECT_EQ(ini.GetValue("Key7", out), 0);
    EXPECT_STREQ(out, "x");
}

}  // namespace
