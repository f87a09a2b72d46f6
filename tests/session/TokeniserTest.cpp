/*
 * Raw byte strings go through ServerMessage::Parse, which gets a MessageBuffer as scratch, and the
 * outcome is compared with a result, a code and either split fields or one unsplit text. Both
 * sides of the limits are probed: 1024 bytes counting the NUL, and 256 fields. The number reader,
 * the digit check and the buffer's formatting and splitting are then called directly on their own
 * edge cases.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "session/MessageBuffer.h"
#include "session/ServerMessage.h"

namespace {

// The NUL is added as a one-character string because appending the literal "\0" would stop at its
// first byte and add nothing.
std::string Z(const std::string& text) { return text + std::string(1, '\0'); }

// Code 198 and n one-digit fields. Fields(257) is 3 + 2 * 257 = 517 characters, far below the
// receive buffer, so only the field limit can refuse it.
std::string Fields(int n) {
    std::string s = "198";
    for (int i = 0; i < n; ++i) s += " " + std::to_string(i % 10);
    return s;
}

// Every way a server message can be cut short, run long or be plain wrong.
TEST(Tokeniser, ServerMessages) {
    using R = ServerMessage::Result;
    struct Case {
        const char* name;
        std::string bytes;
        R result;
        int code;
        std::vector<std::string> fields;
        std::string text;
    } cases[] = {
        {"discard", Z("183 42"), R::Ok, 183, {"42"}, ""},
        {"code alone", Z("155"), R::Ok, 155, {}, ""},
        {"blanks around and between", Z("  183   1  2  "), R::Ok, 183, {"1", "2"}, ""},
        {"text message keeps its blanks", Z("156 3 hello  world "), R::Ok, 156, {}, "3 hello  world "},
        {"text message alone", Z("172"), R::Ok, 172, {}, ""},
        {"not a number", Z("abc 1"), R::Ok, 0, {"1"}, ""},
        {"bytes after the NUL are not read", Z("183 5") + "999", R::Ok, 183, {"5"}, ""},
        {"empty", "", R::Empty, 0, {}, ""},
        {"only blanks", Z("   "), R::Empty, 0, {}, ""},
        {"no NUL within the length", "183 42", R::NoTerminator, 0, {}, ""},
        {"over the receive buffer", Z(std::string(1024, '1')), R::TooLong, 0, {}, ""},
        {"257 fields", Z(Fields(257)), R::TooManyFields, 198, {}, ""},
    };
    // A text message loses just the one blank after its code: "156 3 hello  world " leaves "3
    // hello  world ", with no fields.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MessageBuffer scratch;
        ServerMessage m;
        // An exact-size heap copy, so that the sanitizers see any read past the length.
        std::vector<char> data(c.bytes.begin(), c.bytes.end());
        ASSERT_EQ(m.Parse(data.empty() ? nullptr : data.data(), static_cast<int>(data.size()), scratch), c.result);
        // A refused message is judged by its result alone; the other columns of its row are not
        // compared.
        if (c.result != R::Ok) continue;
        EXPECT_EQ(m.Code(), c.code);
        std::vector<std::string> got;
        for (int i = 1; i <= m.Count(); ++i) got.push_back(m.Field(i));
        EXPECT_EQ(got, c.fields);
        EXPECT_EQ(std::string(m.Text()), c.text);
        // Fields count from 1, and asking for one past the last gives an empty string, not null.
        EXPECT_STREQ(m.Field(m.Count() + 1), "");
    }
}

TEST(Tokeniser, LimitsThatStillFit) {
    MessageBuffer scratch;
    ServerMessage m;
    std::string full = Z(Fields(256));
    ASSERT_EQ(m.Parse(full.data(), static_cast<int>(full.size()), scratch), ServerMessage::Result::Ok);
    EXPECT_EQ(m.Count(), 256);
    // The last field was written with i = 255, and 255 % 10 is 5.
    EXPECT_STREQ(m.Field(256), "5");

    std::string big = Z("169 " + std::string(1019, 'k'));  // 1024 bytes with the NUL
    ASSERT_EQ(m.Parse(big.data(), static_cast<int>(big.size()), scratch), ServerMessage::Result::Ok);
    EXPECT_EQ(std::string(m.Text()).size(), 1019u);
}

TEST(Tokeniser, NumbersReadAsAtoiWithoutOverflow) {
    // Values out of range stop at the int limits. The lowest int is written as a subtraction
    // because 2147483648 does not fit an int.
    struct Case {
        const char* text;
        int value;
    } cases[] = {{"42", 42}, {"  -1", -1}, {"+7x", 7}, {"x7", 0}, {"", 0},
                 {"99999999999999", 2147483647}, {"-99999999999999", -2147483647 - 1}};
    for (const Case& c : cases) EXPECT_EQ(ReadInt(c.text), c.value) << c.text;
}

TEST(MessageBuffer, FormatsRequestsWithTheNulCounted) {
    MessageBuffer b;
    EXPECT_EQ(b.GetLength(), 1);
    ASSERT_TRUE(b.Format("%d %d", 122, 42));
    EXPECT_STREQ(b.GetBuffer(), "122 42");
    EXPECT_EQ(b.GetLength(), 7);
    ASSERT_TRUE(b.AppendFormat(" %s", "x"));
    EXPECT_STREQ(b.GetBuffer(), "122 42 x");

    // 4095 characters fit; one more is refused, never cut.
    ASSERT_TRUE(b.Format("%s", std::string(4095, 'a').c_str()));
    EXPECT_EQ(b.GetLength(), 4096);
    // A failed append drops the 4095 characters already there too, so a request is never left half
    // built.
    EXPECT_FALSE(b.AppendFormat("b"));
    EXPECT_TRUE(b.IsOverflowed());
    EXPECT_STREQ(b.GetBuffer(), "");
    EXPECT_FALSE(b.AppendFormat("c"));  // stays refused until the next Format
    ASSERT_TRUE(b.Format("%d", 141));
    EXPECT_FALSE(b.IsOverflowed());
    EXPECT_FALSE(b.Format("%s", std::string(4096, 'a').c_str()));
}

TEST(MessageBuffer, FirstTokenAndSplit) {
    MessageBuffer b;
    // A marker address that is compared but never read through; it shows that a null source leaves
    // the rest pointer alone.
    char* rest = reinterpret_cast<char*>(1);
    EXPECT_EQ(b.FirstToken(nullptr, &rest, " "), nullptr);
    EXPECT_EQ(rest, reinterpret_cast<char*>(1));  // left as it was

    char alone[] = "155";
    EXPECT_STREQ(b.FirstToken(alone, &rest, " "), "155");
    EXPECT_EQ(rest, nullptr);
    char trailing[] = "155   ";
    EXPECT_STREQ(b.FirstToken(trailing, &rest, " "), "155");
    EXPECT_EQ(rest, nullptr);
    char text[] = "  172 u1  hello there";
    EXPECT_STREQ(b.FirstToken(text, &rest, " "), "172");
    // The blank after the token is skipped, while the double blank further on stays in the rest.
    EXPECT_STREQ(rest, "u1  hello there");
    EXPECT_STREQ(b.GetBuffer(), "  172 u1  hello there");  // the buffer holds the copy

    std::string big(4095, 'q');  // a source as long as the buffer holds
    EXPECT_STREQ(b.FirstToken(big.data(), &rest, " "), big.c_str());
    // The length counts a NUL, so the copy is one character shorter than the token, which still
    // comes back whole.
    EXPECT_EQ(b.GetLength(), 4095);  // the copy keeps room for its second NUL

    char words[] = "   one    two   ";
    char* tokens[4];
    // Runs of blanks make no empty tokens. Too many words for the array give -1, and a null text
    // gives 0.
    EXPECT_EQ(MessageBuffer::Split(words, tokens, 4, " "), 2);
    EXPECT_STREQ(tokens[1], "two");
    char three[] = "a b c";
    EXPECT_EQ(MessageBuffer::Split(three, tokens, 2, " "), -1);
    EXPECT_EQ(MessageBuffer::Split(nullptr, tokens, 2, " "), 0);
}

// Empty text passes as all digits, so a caller that needs a number must check for emptiness
// itself; a sign does not pass.
TEST(MessageBuffer, IsAllDigits) {
    EXPECT_FALSE(IsAllDigits(nullptr));
    EXPECT_TRUE(IsAllDigits(""));
    EXPECT_TRUE(IsAllDigits("007"));
    EXPECT_FALSE(IsAllDigits("12a"));
    EXPECT_FALSE(IsAllDigits("-1"));
}

}  // namespace
