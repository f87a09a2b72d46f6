// The texts the panels format: moneys, titles and streaks, record columns, clocks, hot keys,
// and Big5-safe cuts of texts that come from the server.
#pragma once

#include <string>
#include <vector>

namespace panels {

// printf into a string (at most 511 bytes).
std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));

// The text cut to at most maxBytes without splitting a double-byte character.
std::string CutBig5(const char* text, size_t maxBytes);

// n with a comma before every group of three digits counted from the right (n >= 0; the
// magnitude of a negative n).
std::string Thousands(long long n);
// " - " for a negative amount, else "".
const char* MinusSign(long long amount);
// The status panel's money line "$: <total>(<change>)", each with its minus sign.
std::string MoneyLine(long long total, long long change);
// "$: " and the amount with its minus sign (the money tooltip, the record columns).
std::string MoneyText(long long amount);
// The sheets' money "$: " + (" - " or "+ ") + digits.
std::string SheetMoney(const char* digits, bool negative);

// Title line: the text, then " ( n 連勝 )" or " ( n 連敗 )" when count >= 2; at most 255 bytes.
std::string TitleText(const char* text, int count, bool winning);
// The title of a record: the winning streak when it is 2 or more, else the losing streak
// when there is no winning streak.
std::string RecordTitle(const char* text, int winStreak, int loseStreak);
// "一般", "n 連勝" or "n 連敗" (join and query panels).
std::string StreakText(int winStreak, int loseStreak);
// Time online from minutes: "d 天 h 時 m 分" with the zero parts left out.
std::string OnlineTime(int minutes);
// Disconnects per hundred games, 0 to 100 ("%d ％").
int DisconnectRate(int played, int disconnects);
std::string DisconnectRateText(int played, int disconnects);
const char* SexText(bool female);

// Bubble text wrapped at width bytes: every further line starts with "\n", which counts as a
// byte of that line; a double-byte character never splits.
std::string WrapBubble(const char* text, size_t width);

// A message-log text cut into lines of at most 30 bytes; every further line starts with two
// blanks; a double-byte character never splits.
std::vector<std::string> WrapLog(const char* text);

// "熱鍵： F<k>" or "熱鍵： SHIFT - F<k-8>" for the phrase of emotion e, index i.
std::string HotKeyText(int emotion, int index);
// "已等待時間： mm 分 ss 秒".
std::string WaitClock(unsigned seconds);
// "結束倒數： ss 秒".
std::string CountdownText(int seconds);

}  // namespace panels
