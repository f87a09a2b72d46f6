/*
 * Checks how message bytes from the lobby become text, a yes or no, or an emotion request. The
 * data comes as a pointer and a length and may lack a terminating NUL, so the rows cover it with
 * and without one.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "frame/LobbyMessages.h"

namespace {

TEST(LobbyText, CopiesAreCutToTheBufferLessOneAndTerminated) {
    char dest[4096];
    // Filled with 'x' so that the NUL expected at index 4095 must have been written by the copy.
    std::memset(dest, 'x', sizeof dest);
    const std::string noNul(5000, 'a');
    EXPECT_EQ(CopyLobbyText(dest, sizeof dest, noNul.data(), noNul.size()), 4095u);
    EXPECT_EQ(dest[4095], '\0');

    const char withNul[] = "join\0stale";
    EXPECT_EQ(CopyLobbyText(dest, sizeof dest, withNul, sizeof withNul), 4u);
    EXPECT_STREQ(dest, "join");
    // The buffer still holds "join", so without a new terminator it would read "abcn".
    EXPECT_EQ(CopyLobbyText(dest, sizeof dest, "abc", 3), 3u);  // no NUL sent: terminated here
    EXPECT_STREQ(dest, "abc");
    EXPECT_EQ(CopyLobbyText(dest, sizeof dest, nullptr, 10), 0u);
    EXPECT_STREQ(dest, "");
}

// The text is compared, not parsed as a number, so "04" and "4 " fail. The lengths given to
// std::string keep the bytes from the NUL on in the data.
TEST(LobbyRegistration, OnlyTheTextFourIsAccepted) {
    struct Row {
        std::string data;
        bool accepted;
    } rows[] = {{std::string("4\0", 2), true}, {"4", true},   {"4 ", false}, {"04", false},
                {"", false},                   {"5", false},  {"44", false}, {std::string("4\0junk", 6), true}};
    for (const Row& r : rows) EXPECT_EQ(IsRegistrationAccepted(r.data.data(), r.data.size()), r.accepted) << r.data;
    EXPECT_FALSE(IsRegistrationAccepted(nullptr, 0));
}

TEST(LobbyEmotion, SlotAndTextOrTheDefaultName) {
    struct Row {
        std::string data;
        bool taken;
        int slot;
        bool hasText;
        std::string text;
    } rows[] = {
        {"3 wink", true, 3, true, "wink"},
        {"3", true, 3, false, ""},
        {"3 ", true, 3, false, ""},
        {"14 a b", true, 14, true, "a b"},
        {"15 x", false, 0, false, ""},
        {"0 x", false, 0, false, ""},
        {"-1 x", false, 0, false, ""},
        {"x3 y", false, 0, false, ""},
        {"", false, 0, false, ""},
    };
    for (const Row& r : rows) {
        EmotionRequest got;
        ASSERT_EQ(ParseEmotionRequest(r.data.data(), r.data.size(), got), r.taken) << r.data;
        // The output is checked only for an accepted request; slots run from 1 to 14.
        if (!r.taken) continue;
        EXPECT_EQ(got.slot, r.slot) << r.data;
        EXPECT_EQ(got.hasText, r.hasText) << r.data;
        EXPECT_EQ(got.text, r.text) << r.data;
    }
    // At most 511 bytes are looked at.
    std::string longText = "2 " + std::string(2000, 'e');
    EmotionRequest got;
    ASSERT_TRUE(ParseEmotionRequest(longText.data(), longText.size(), got));
    // 511 bytes less the two of "2 " leave 509.
    EXPECT_EQ(got.text.size(), 509u);
    EXPECT_STREQ(DefaultEmotionName(3), "奸笑");
    EXPECT_STREQ(DefaultEmotionName(15), "");
}

}  // namespace
