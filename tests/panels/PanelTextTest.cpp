// The panels' texts: one table per kind of text, Big5 cuts and wraps among them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "panels/PanelText.h"
#include "panels/t_NumericCtrl.h"

using namespace panels;

namespace {

// The result is stored as text when the table is built, so all calls in a table have run before
// the first comparison.
struct TextCase {
    const char* what;
    std::string got;
    std::string expected;
};

const std::string kBig5 = "麻";  // one double-byte character

}  // namespace

// Pins rules that are easy to break. A minus is written with a space on both sides, which gives
// two spaces after the colon in "$:  - 5", and zero has no sign. Streaks are named from 2 upwards,
// and a winning count above 0 hides the losing one, so RecordTitle with 1 and 5 is the bare title.
TEST(PanelText, Formats) {
    // Worked values: 1441 minutes is one day of 1440 plus 1, and the empty hour part is left out;
    // a bare hour keeps its trailing space. A rate of 5 in 30 is 16.67, cut to 16, and rates are
    // held to 0 to 100. Hot keys run four to a group: group 1, item 3 is 4 + 3 + 1 = F8, and group
    // 2 starts again at F1 with SHIFT.
    const TextCase cases[] = {
        {"thousands 0", Thousands(0), "0"},
        {"thousands 999", Thousands(999), "999"},
        {"thousands 1000", Thousands(1000), "1,000"},
        {"thousands 1234567", Thousands(1234567), "1,234,567"},
        {"money line zero", MoneyLine(0, 0), "$: 0(0)"},
        {"money line negative total", MoneyLine(-1500, 200), "$:  - 1,500(200)"},
        {"money line negative change", MoneyLine(1234567, -3000), "$: 1,234,567( - 3,000)"},
        {"money tooltip", MoneyText(-5), "$:  - 5"},
        {"money tooltip zero", MoneyText(0), "$: 0"},
        {"sheet money loss", SheetMoney("50", true), "$:  - 50"},
        {"sheet money win", SheetMoney("1,000", false), "$: + 1,000"},
        {"title count 1", TitleText("Ace", 1, true), "Ace"},
        {"title winning 2", TitleText("Ace", 2, true), "Ace ( 2 連勝 )"},
        {"title losing 3", TitleText("Ace", 3, false), "Ace ( 3 連敗 )"},
        {"record title win 3", RecordTitle("Ace", 3, 0), "Ace ( 3 連勝 )"},
        {"record title win 1", RecordTitle("Ace", 1, 5), "Ace"},
        {"record title lose 2", RecordTitle("Ace", 0, 2), "Ace ( 2 連敗 )"},
        {"record title lose 1", RecordTitle("Ace", 0, 1), "Ace"},
        {"streak plain", StreakText(1, 0), "一般"},
        {"streak losing", StreakText(0, 3), "3 連敗"},
        {"streak winning", StreakText(4, 7), "4 連勝"},
        {"online 0", OnlineTime(0), "0 分"},
        {"online 59", OnlineTime(59), "59 分"},
        {"online an hour", OnlineTime(60), "1 時 "},
        {"online a day and a minute", OnlineTime(1441), "1 天 1 分"},
        {"online all parts", OnlineTime(1440 + 120 + 5), "1 天 2 時 5 分"},
        {"online negative", OnlineTime(-30), "0 分"},
        {"rate no games", DisconnectRateText(0, 5), "0 ％"},
        {"rate 16", DisconnectRateText(30, 5), "16 ％"},
        {"rate capped", DisconnectRateText(10, 20), "100 ％"},
        {"rate negative", DisconnectRateText(10, -20), "0 ％"},
        {"hot key F1", HotKeyText(0, 0), "熱鍵： F1"},
        {"hot key F8", HotKeyText(1, 3), "熱鍵： F8"},
        {"hot key shift F4", HotKeyText(2, 3), "熱鍵： SHIFT - F4"},
        {"wait clock 75 s", WaitClock(75), "已等待時間： 01 分 15 秒"},
        {"wait clock 0", WaitClock(0), "已等待時間： 00 分 00 秒"},
        {"countdown 10", CountdownText(10), "結束倒數： 10 秒"},
        {"countdown 0", CountdownText(0), "結束倒數： 00 秒"},
        {"sex", std::string(SexText(true)) + SexText(false), "女男"},
    };
    for (const TextCase& c : cases) EXPECT_EQ(c.got, c.expected) << c.what;
}

// Limits are in bytes, while a Big5 character takes two, so a limit can fall inside one. The
// character then moves or drops whole; half of it would garble the text.
TEST(PanelText, Big5CutsAndWraps) {
    std::string twenty(20, 'a');
    // The character's lead byte is the 16th byte and its trail byte the 17th, so at width 16 the
    // line ends after 15 bytes.
    std::string lead16 = std::string(15, 'a') + kBig5 + "b";
    std::string log31(31, 'x');
    // Bytes 30 and 31 hold the character, straddling the 30-byte end of the first log line.
    std::string log29big5 = std::string(29, 'x') + kBig5 + "yz";
    // With a two-byte character added this is 256 bytes, one over the title's 255; the cut gives
    // back the 254 single bytes.
    std::string longTitle = std::string(254, 't');
    // The line break counts towards the next bubble line: 30 bytes at width 14 become 14, then 13,
    // then 3. A lone lead byte at the end of the text has no partner and comes back as it is.
    const TextCase cases[] = {
        {"cut keeps a short text", CutBig5("abc", 3), "abc"},
        {"cut before a split character", CutBig5((std::string(4, 'a') + kBig5).c_str(), 5), "aaaa"},
        {"cut after a whole character", CutBig5((kBig5 + kBig5).c_str(), 3), kBig5},
        {"cut of null", CutBig5(nullptr, 3), ""},
        {"title cut at 255 on a whole character", TitleText((longTitle + kBig5).c_str(), 0, true), longTitle},
        {"bubble of 20 bytes", WrapBubble(twenty.c_str(), 16), std::string(16, 'a') + "\n" + std::string(4, 'a')},
        {"bubble lead byte at 16 moves whole", WrapBubble(lead16.c_str(), 16),
         std::string(15, 'a') + "\n" + kBig5 + "b"},
        {"bubble line break counts a byte", WrapBubble(std::string(30, 'c').c_str(), 14),
         std::string(14, 'c') + "\n" + std::string(13, 'c') + "\n" + std::string(3, 'c')},
        {"bubble of nothing", WrapBubble("", 16), ""},
        {"bubble of a lone lead byte", WrapBubble("\xA4", 16), "\xA4"},
    };
    for (const TextCase& c : cases) EXPECT_EQ(c.got, c.expected) << c.what;

    // The first log line holds 30 bytes; later ones hold 28 behind a two-space indent, so 60 bytes
    // split into 30, 28 and 2. Empty text gives no lines at all, not one empty line.
    struct LogCase {
        const char* what;
        std::string text;
        std::vector<std::string> lines;
    } logs[] = {
        {"30 bytes, one line", std::string(30, 'x'), {std::string(30, 'x')}},
        {"31 bytes", log31, {std::string(30, 'x'), "  x"}},
        {"a character at the 30th byte moves", log29big5, {std::string(29, 'x'), "  " + kBig5 + "yz"}},
        {"long text continues in 28-byte lines", std::string(60, 'z'),
         {std::string(30, 'z'), "  " + std::string(28, 'z'), "  " + std::string(2, 'z')}},
        {"empty", "", {}},
    };
    for (const LogCase& c : logs) EXPECT_EQ(WrapLog(c.text.c_str()), c.lines) << c.what;
}

// Frames 0 to 9 are the digits and 10 is the blank used for hidden leading zeros. The last digit
// is drawn even for 0, and the zero inside 105 stays. A value too long for the control keeps its
// low digits, 1234 becoming 2, 3, 4, and a negative one shows as 0.
TEST(NumericCtrl, DigitFrames) {
    struct Case {
        int digits;
        BOOL hideLeading;
        int value;
        std::vector<int> frames;
    } cases[] = {
        {3, TRUE, 7, {10, 10, 7}},   {3, TRUE, 0, {10, 10, 0}},  {3, TRUE, 12, {10, 1, 2}},
        {3, TRUE, 105, {1, 0, 5}},   {3, TRUE, 1234, {2, 3, 4}}, {3, TRUE, -5, {10, 10, 0}},
        {2, FALSE, 5, {0, 5}},       {2, FALSE, 0, {0, 0}},      {2, FALSE, 59, {5, 9}},
    };
    for (const Case& c : cases) {
        t_NumericCtrl ctrl(10, c.digits, c.hideLeading, nullptr);
        // A new control reports -1, so "nothing set yet" can be told from a value of 0.
        EXPECT_EQ(ctrl.GetValue(), -1);
        ctrl.SetValue(c.value);
        std::vector<int> frames;
        // Index 0 is the leftmost, highest digit.
        for (int i = 0; i < c.digits; ++i) frames.push_back(ctrl.GetFrame(i));
        EXPECT_EQ(frames, c.frames) << "value " << c.value << " on " << c.digits << " digits";
    }
}
