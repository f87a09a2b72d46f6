// Label rows and edit-box text: Big5 characters are never split.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "widgets/GLEditText.h"
#include "widgets/LabelLayout.h"

namespace {

// Checks how label text is cut into rows and how edit text is built byte by byte, both with
// two-byte characters among the single bytes. RowLengths reduces a layout to the byte length of
// each row, so a table case can state its result as plain numbers. The edit text tests feed bytes
// through Type and Backspace, then compare the stored text or its shown form, which adds the caret
// and the mask.
std::vector<size_t> RowLengths(const std::string& text) {
    std::vector<size_t> out;
    for (const LabelRow& r : LayoutLabelText(text)) out.push_back(r.length);
    return out;
}

// leadIndex must be below length, and the lead needs one more byte after it to form a pair. With
// 300 bytes and the lead at 255, the pair covers bytes 255 and 256, so a full 256-byte row would
// split it: the row stops at 255 and leaves 45.
std::string WithLeadAt(size_t length, size_t leadIndex) {
    std::string s(length, 'a');
    s[leadIndex] = char(0xA4);  // lead byte; the next byte completes it
    return s;
}

}  // namespace

TEST(LabelLayout, RowsTable) {
    struct Case {
        const char* name;
        std::string text;
        std::vector<size_t> rows;
    };
    std::string cr = "A\rB";
    cr[2] = '\n';
    // A row holds at most 256 bytes. The 300 bytes of 0xA4 pair up as 150 characters: 128 of them
    // fill the first row exactly and the other 22 make 44 bytes.
    const std::vector<Case> cases = {
        {"double line feed is one separator", "A\n\nB", {1, 1}},
        {"leading and trailing line feeds draw nothing", "\nA\n", {1}},
        {"carriage return stays in the row", "A\r\nB", {2, 1}},
        {"300 ASCII bytes", std::string(300, 'x'), {256, 44}},
        {"lead byte at byte 256 starts the next row", WithLeadAt(300, 255), {255, 45}},
        {"lead byte at byte 255 stays whole", WithLeadAt(300, 254), {256, 44}},
        {"exactly 512 bytes then a line", std::string(512, 'x') + "\nB", {256, 256, 1}},
        {"all double-byte: rows of whole characters", std::string(300, char(0xA4)), {256, 44}},
        {"a lone lead byte at the end of a line", std::string("ab") + char(0xA4), {3}},
        {"empty text", "", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(RowLengths(c.text), c.rows) << c.name;
}

TEST(EditText, TypingBackspaceAndLimit) {
    GLEditText t;
    t.Type('a');
    t.Type('b');
    EXPECT_EQ(t.Shown(false, true), "ab_");
    t.Backspace();
    EXPECT_EQ(t.Shown(false, true), "a_");

    // A double-byte character arrives as two bytes and leaves as one character.
    t.Type(0xA4);
    EXPECT_EQ(t.Text(), "a") << "a lead byte alone is not shown";
    t.Type(0x40);
    EXPECT_EQ(t.Text().size(), 3u);
    // The mask puts one star per stored byte, so 'a' and one double-byte character give three
    // stars.
    EXPECT_EQ(t.Shown(true, true), "***_");
    t.Backspace();
    EXPECT_EQ(t.Text(), "a");
    t.Backspace();
    EXPECT_FALSE(t.Backspace()) << "backspace on an empty text";
    EXPECT_EQ(t.Text(), "");
}

TEST(EditText, LimitNeverKeepsHalfACharacter) {
    GLEditText t;
    for (int i = 0; i < 59; ++i) t.Type('x');
    EXPECT_FALSE(t.Type(0xA4));
    EXPECT_FALSE(t.Type(0xA1)) << "the refused character's second byte is refused with it";
    EXPECT_EQ(t.Text().size(), 59u);
    // The limit is 60 bytes. The pair would have made 61, so both its bytes were refused and the
    // text stayed at 59; no pending lead is left to swallow 'y', which becomes the 60th byte.
    EXPECT_TRUE(t.Type('y'));
    EXPECT_FALSE(t.Type('z')) << "the 61st byte";
    EXPECT_EQ(t.Text().size(), 60u);

    GLEditText u;
    for (int i = 0; i < 58; ++i) u.Type('x');
    u.Type(0xA4);
    EXPECT_TRUE(u.Type(0xA1)) << "a character that just fits";
    EXPECT_EQ(u.Text().size(), 60u);
}

TEST(EditText, ControlCharactersAreNotText) {
    GLEditText t;
    for (unsigned char c : {0x01, 0x09, 0x0A, 0x1F, 0x7F}) EXPECT_FALSE(t.Type(c)) << int(c);
    EXPECT_EQ(t.Text(), "");
    // A trail byte may have any value, so a pending lead takes the next byte whatever it is.
    t.Type(0xB0);
    t.Type(0x7E);
    EXPECT_EQ(t.Text(), "\xB0\x7E");
}
