// Entry names: the reader compares the first 13 characters, letters in either case, so the
// archives store names cut to 13 characters, no two alike, and the generator refuses a set
// in which two names would meet.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <set>

#include "ResourceSet.h"

using namespace reskit_test;

namespace {

std::string Fold(const std::string& name) {
    std::string s = name.substr(0, 13);
    for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

int CheckNames(const std::vector<std::string>& names) {
    std::string cmd = std::string(KOVA_PYTHON3) + " " + KOVA_KIT_SCRIPT + " --check-names";
    for (const std::string& n : names) cmd += " '" + n + "'";
    cmd += " 2>/dev/null";
    int rc = std::system(cmd.c_str());
    return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
}

}  // namespace

TEST(ResourceArchiveNames, StoredNamesAreCutAndUnique) {
    for (Archive a : {K01, K02, GUILD, EMOTION}) {
        SCOPED_TRACE(ArchiveFile(a));
        EXPECT_EQ(Open(a).Kind(), 3);
        std::vector<std::string> names = EntryNames(GameDir() + "/resource/" + ArchiveFile(a));
        ASSERT_FALSE(names.empty());
        std::set<std::string> seen;
        for (const std::string& n : names) {
            EXPECT_LE(n.size(), 13u) << n;
            EXPECT_EQ(n.find_first_of("\\/ "), std::string::npos) << n;
            EXPECT_TRUE(seen.insert(Fold(n)).second) << n << " meets another entry";
        }
    }
}

// A long name is found by its whole name, as the programs ask for it.
TEST(ResourceArchiveNames, LongNamesAreFoundWhole) {
    EXPECT_TRUE(HasEntry(EMOTION, "emoctrl_bubble.bmp"));
    EXPECT_TRUE(HasEntry(EMOTION, "resource\\emoctrl_bubble.bmp"));
    EXPECT_TRUE(HasEntry(K01, "face_computer.bmp"));
    EXPECT_TRUE(HasEntry(K01, "STR.INI"));
}

TEST(ResourceArchiveNames, GeneratorRefusesNamesTheReaderCannotTellApart) {
    struct Case {
        std::vector<std::string> names;
        int result;
    };
    const Case cases[] = {
        {{"emoctrl_bubble.bmp", "emoctrl.bmp", "tpi_001.bmp"}, 0},
        {{"emoctrl_bubble.bmp", "emoctrl_bubble2.bmp"}, 1},  // alike over 13 characters
        {{"Back.bmp", "back.BMP"}, 1},                       // alike but for case
        {{"resource\\back.bmp"}, 1},                         // not a bare name
        {{"abcdefghijklm", "abcdefghijkl"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.names[0] + (c.names.size() > 1 ? " / " + c.names[1] : ""));
        EXPECT_EQ(CheckNames(c.names), c.result);
    }
}
