#include <gtest/gtest.h>

#include "platform/Codepage.h"

using namespace platform;

namespace {

// This file is compiled with the Big5 execution character set: plain literals are Big5,
// u8 literals UTF-8.
TEST(Codepage, Big5AndUtf8RoundTrip) {
    const struct {
        const char* big5;
        const char* utf8;
    } table[] = {
        {"系統公告", reinterpret_cast<const char*>(u8"系統公告")},
        {"Lumo麻將館(v0090)", reinterpret_cast<const char*>(u8"Lumo麻將館(v0090)")},
        {"狀態不正確，程式正常關閉。", reinterpret_cast<const char*>(u8"狀態不正確，程式正常關閉。")},
        {"plain ASCII", "plain ASCII"},
        {"", ""},
    };
    for (const auto& row : table) {
        EXPECT_EQ(Cp950ToUtf8(row.big5), row.utf8);
        EXPECT_EQ(Utf8ToCp950(row.utf8), row.big5);
    }
}

TEST(Codepage, BadBytesAreReplacedNotFatal) {
    EXPECT_EQ(Cp950ToUtf8("ab\x81"), "ab\xEF\xBF\xBD");          // lead byte cut off at the end
    EXPECT_EQ(Cp950ToUtf8("\xFF" "ab"), "\xEF\xBF\xBD" "ab");      // not a Big5 byte
    EXPECT_EQ(Utf8ToCp950("a\xC3"), "a?");                         // UTF-8 cut off
    EXPECT_EQ(Utf8ToCp950("\xE2\x82\xAC" "x"), std::string("\xA3\xE1x"));  // the euro sign exists in 950
    EXPECT_EQ(Utf8ToCp950("\xF0\x9F\x98\x80x"), "?x");  // an emoji: no such character
    EXPECT_EQ(Utf8ToCp950("\x80z"), "?z");
}

}  // namespace
