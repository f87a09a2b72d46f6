/*
 * Turns numbers and server texts into the strings the panels show, each function working from its
 * arguments alone. Titles, times, hot keys and clocks go through Format, while the money functions
 * join MinusSign with Thousands. CutBig5, WrapBubble and WrapLog step through a text by
 * big5::CharLength, so that a byte limit falls between characters.
 */
#include "panels/PanelText.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "widgets/Big5Text.h"

namespace panels {

std::string Format(const char* format, ...) {
    char buffer[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    return buffer;
}

namespace {

long long Magnitude(long long n) { return n < 0 ? -n : n; }

}  // namespace

// Keeps the last character end that still fits. With maxBytes 3, two letters followed by a
// double-byte character give just the two letters, as the next end would be 4.
std::string CutBig5(const char* text, size_t maxBytes) {
    if (!text) return {};
    size_t length = std::strlen(text);
    if (length <= maxBytes) return text;
    size_t end = 0;
    while (end < length) {
        size_t next = end + big5::CharLength(text, end, length);
        if (next > maxBytes) break;
        end = next;
    }
    return std::string(text, end);
}

// A comma goes before a digit when the count of digits left is a multiple of 3: 1234567 gets one
// at i = 1 (6 left) and i = 4 (3 left), giving 1,234,567. The sign is dropped, so callers add
// MinusSign themselves.
std::string Thousands(long long n) {
    std::string digits = std::to_string(Magnitude(n));
    std::string out;
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

const char* MinusSign(long long amount) { return amount < 0 ? " - " : ""; }

// A total of -12500 with a change of -300 reads "$:  - 12,500( - 300)".
std::string MoneyLine(long long total, long long change) {
    return "$: " + std::string(MinusSign(total)) + Thousands(total) + "(" + MinusSign(change) + Thousands(change) + ")";
}

std::string MoneyText(long long amount) { return "$: " + std::string(MinusSign(amount)) + Thousands(amount); }

std::string SheetMoney(const char* digits, bool negative) {
    return std::string("$: ") + (negative ? " - " : "+ ") + (digits ? digits : "");
}

std::string TitleText(const char* text, int count, bool winning) {
    std::string title = text ? text : "";
    if (count >= 2) title += Format(winning ? " ( %d 連勝 )" : " ( %d 連敗 )", count);
    // The streak stands at the end, so an overlong text loses the streak before its own words.
    return CutBig5(title.c_str(), 255);
}

std::string RecordTitle(const char* text, int winStreak, int loseStreak) {
    if (winStreak >= 2) return TitleText(text, winStreak, true);
    if (winStreak <= 0) return TitleText(text, loseStreak, false);
    // A winning streak of exactly 1 passes count 0: no streak is added, and loseStreak is ignored
    // even if it is set.
    return TitleText(text, 0, true);
}

std::string StreakText(int winStreak, int loseStreak) {
    bool winning = winStreak >= 1;
    int n = winning ? winStreak : loseStreak;
    if (n < 2) return "一般";
    return Format(winning ? "%d 連勝" : "%d 連敗", n);
}

std::string OnlineTime(int minutes) {
    if (minutes < 0) minutes = 0;
    int days = minutes / 1440, hours = minutes % 1440 / 60, mins = minutes % 60;
    std::string out;
    if (days > 0) out += Format("%d %s ", days, "天");
    if (hours > 0) out += Format("%d %s ", hours, "時");
    // Minutes also appear when all parts are zero, so 0 gives "0 分" and not an empty text; 1500
    // minutes give 1 day and 1 hour with no minutes part.
    if (mins > 0 || (days == 0 && hours == 0)) out += Format("%d %s", mins, "分");
    return out;
}

int DisconnectRate(int played, int disconnects) {
    if (played <= 0) return 0;
    // Widening before the multiplication keeps large counts from overflowing int. The division
    // truncates: 3 disconnects in 7 games give 300 / 7 = 42.
    long long rate = (long long)disconnects * 100 / played;
    return rate > 100 ? 100 : (rate < 0 ? 0 : int(rate));
}

std::string DisconnectRateText(int played, int disconnects) {
    return Format("%d ％", DisconnectRate(played, disconnects));
}

const char* SexText(bool female) { return female ? "女" : "男"; }

std::string WrapBubble(const char* text, size_t width) {
    std::string out, line;
    if (!text) return out;
    size_t length = std::strlen(text);
    for (size_t i = 0; i < length;) {
        size_t size = big5::CharLength(text, i, length);
        if (line.size() + size > width) {
            out += line;
            // The line break takes one byte of the new line: at width 5, "abcdefghi" becomes
            // "abcde", then the break and "fghi".
            line = "\n";
        }
        line.append(text + i, size);
        i += size;
    }
    return out + line;
}

std::vector<std::string> WrapLog(const char* text) {
    constexpr size_t kLine = 30;
    std::vector<std::string> lines;
    std::string line;
    size_t length = text ? std::strlen(text) : 0;
    for (size_t i = 0; i < length;) {
        size_t size = big5::CharLength(text, i, length);
        if (line.size() + size > kLine) {
            lines.push_back(line);
            // The indent counts towards the limit, so further lines hold 28 bytes of text: 60
            // letters split into 30, 28 and 2.
            line = "  ";
        }
        line.append(text + i, size);
        i += size;
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

std::string HotKeyText(int emotion, int index) {
    // Each emotion owns four consecutive keys: emotion 1, index 3 gives k = 8 and F8, while
    // emotion 2, index 0 gives k = 9 and SHIFT - F1.
    int k = emotion * 4 + index + 1;
    return "熱鍵：" + (k <= 8 ? Format(" F%d", k) : Format(" SHIFT - F%d", k - 8));
}

std::string WaitClock(unsigned seconds) {
    return Format("已等待時間： %02u 分 %02u 秒", seconds / 60, seconds % 60);
}

std::string CountdownText(int seconds) { return Format("結束倒數： %02d 秒", seconds); }

}  // namespace panels
