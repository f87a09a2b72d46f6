#include <gtest/gtest.h>

#include <string>

#include "foundation/NameTable.h"
#include "foundation/WindName.h"

namespace {

// A two-byte Big5 word per item: lead byte 0xA4 + item / 94, trail byte 0xA1 + item % 94.
std::string Word(int i) {
    return std::string{static_cast<char>(0xA4 + i / 94), static_cast<char>(0xA1 + i % 94), static_cast<char>('0' + i % 10)};
}

TEST(NameTableTest, ReadsSeventyNineWordsWhateverTheLayout) {
    std::string oneALine, mixed;
    for (int i = 1; i <= 80; ++i) {
        oneALine += Word(i) + "\r\n";
        mixed += Word(i) + (i % 3 == 0 ? "\t" : i % 3 == 1 ? "  " : "\n");
    }
    NameTable a, b;
    a.Load(oneALine.c_str());
    b.Load(mixed.c_str());
    for (int i = 1; i <= 79; ++i) {
        EXPECT_EQ(a.GetName(i), Word(i)) << i;
        EXPECT_STREQ(b.GetName(i), a.GetName(i)) << i;
    }
    EXPECT_STREQ(a.GetName(0), "");
    EXPECT_STREQ(a.GetName(80), "");  // the 80th word is ignored
    EXPECT_STREQ(a.GetName(-5), "");
}

TEST(NameTableTest, FewerWordsAndASecondLoad) {
    NameTable t;
    t.Load(nullptr);
    EXPECT_STREQ(t.GetName(1), "");
    t.Load("one two three");
    t.Load("  uno\tdos ");
    EXPECT_STREQ(t.GetName(1), "uno");
    EXPECT_STREQ(t.GetName(2), "dos");
    EXPECT_STREQ(t.GetName(3), "three");  // kept from the first text
    EXPECT_STREQ(t.GetName(4), "");
}

TEST(NameTableTest, AnOverlongWordIsCutAtAWholeCharacterAndDoesNotSpill) {
    std::string big5(20, '\0');
    for (size_t i = 0; i < big5.size(); i += 2) big5[i] = '\xA4', big5[i + 1] = '\x40';
    NameTable t;
    t.Load(("xy" + big5 + " next " + std::string(40, 'a') + " last").c_str());
    EXPECT_EQ(std::string(t.GetName(1)), "xy" + big5.substr(0, 12));  // a 15th byte would split a character
    EXPECT_STREQ(t.GetName(2), "next");
    EXPECT_EQ(std::string(t.GetName(3)), std::string(15, 'a'));
    EXPECT_STREQ(t.GetName(4), "last");
}

TEST(WindNameTest, FourWindsAndNothingElse) {
    const char* expected[] = {"\xAA\x46", "\xAB\x6E", "\xA6\xE8", "\xA5\x5F"};
    for (int w = 0; w < 4; ++w) {
        char out[3] = {};
        GetWindName(w, out);
        EXPECT_STREQ(out, expected[w]) << w;
    }
    for (int w : {-1, 4}) {
        char out[3] = "ab";
        GetWindName(w, out);
        EXPECT_STREQ(out, "ab");
    }
}

}  // namespace
