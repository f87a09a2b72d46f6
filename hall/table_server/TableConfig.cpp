/*
 * Turns the text of the table's setup files into checked records and supplies the built-in fan
 * values. The readers share one pattern: they fill local results, leave through Fail at the first
 * bad entry, and assign to the caller's objects at the very end, so a refused file changes nothing
 * but the error text. Players and items are read line by line through Words, while fan values are
 * a plain run of words in which line breaks have no meaning.
 */
#include "table_server/TableConfig.h"

#include <sstream>

#include "platform/FileSystem.h"
#include "table_server/MessageText.h"

namespace table {

namespace {

// Value per fan item: the items the hand checker counts, valued as a common house rule, and
// the dealer's items (73 the dealer, 74 each hand the dealer kept) that the table adds.
constexpr int kDefaultValues[][2] = {
    {4, 1},  {5, 1},  {6, 3},   {7, 24},  {8, 16},  {10, 16}, {11, 8},  {12, 8},  {13, 4},  {15, 5},
    {17, 16}, {18, 8}, {19, 4},  {20, 4},  {21, 2},  {22, 2},  {23, 1},  {24, 1},  {25, 1},  {26, 8},
    {27, 8},  {28, 2}, {29, 1},  {30, 1},  {31, 1},  {42, 1},  {43, 2},  {52, 16}, {53, 8},  {54, 4},
    {58, 2},  {60, 2}, {61, 2},  {62, 2},  {63, 2},  {64, 1},  {65, 1},  {66, 1},  {67, 1},  {68, 1},
    {69, 1},  {70, 1}, {71, 1},  {72, 8},  {73, 1},  {74, 2},
};

// Blank-separated words of one line, '#' starting a comment.
std::vector<std::string> Words(const std::string& line) {
    std::vector<std::string> words;
    // The cut is made at any '#', even inside a word: "ab#c" gives "ab", so names in these files
    // cannot contain one. A carriage return counts as a blank and vanishes.
    std::istringstream in(line.substr(0, line.find('#')));
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

bool Fail(std::string& error, int line, const std::string& why) {
    error = "line " + std::to_string(line) + ": " + why;
    return false;
}

// The limit counts bytes, not characters. Bytes from 0x80 up pass, which admits UTF-8 names;
// without the cast they would be negative where char is signed, and refused.
bool IsName(const std::string& s, size_t limit) {
    if (s.empty() || s.size() > limit) return false;
    for (const char c : s)
        if (static_cast<unsigned char>(c) < 0x21 || c == 0x7F) return false;
    return true;
}

}  // namespace

FanValues DefaultFanValues() {
    FanValues v;
    // The pair {6, 3} sets value[6] to 3; items that are not listed keep what FanValues starts
    // with.
    for (const auto& pair : kDefaultValues) v.value[pair[0]] = pair[1];
    return v;
}

bool ReadFanValues(const std::string& text, FanValues& out, std::string& error) {
    std::istringstream in(text);
    std::string word;
    for (int i = 0; i < 80; ++i)
        if (!(in >> word)) return Fail(error, 0, "fewer than 80 words before the values");
    FanValues v;
    int n = 0;
    // This is word 81 of the file; the value of item 1 is word 82.
    if (!(in >> word) || !ToInt(word, v.score)) return Fail(error, 0, "the score is not a number");
    for (int i = 1; i <= FAN_ITEMS; ++i) {
        if (!(in >> word) || !ToInt(word, n)) return Fail(error, 0, "fan value " + std::to_string(i) + " missing");
        // Zero is allowed and negative values are not. Words after the last value are not looked
        // at.
        if (n < 0 || n > 1000) return Fail(error, 0, "fan value " + std::to_string(i) + " out of range");
        v.value[i] = n;
    }
    out = v;
    return true;
}

bool ReadPlayers(const std::string& text, std::vector<PlayerRecord>& out, std::string& error) {
    std::vector<PlayerRecord> players;
    std::istringstream in(text);
    int line = 0;
    for (std::string s; std::getline(in, s);) {
        ++line;
        const std::vector<std::string> w = Words(s);
        if (w.empty()) continue;
        // The medals are optional, so five words are enough.
        if (w.size() < 5) return Fail(error, line, "want uid nickname money character guild [medals]");
        PlayerRecord r;
        r.uid = w[0];
        r.nickname = w[1];
        if (!IsName(r.uid, 64) || !IsName(r.nickname, 64)) return Fail(error, line, "bad uid or nickname");
        if (!ToInt(w[2], r.money) || !ToInt(w[3], r.character) || !ToInt(w[4], r.guild))
            return Fail(error, line, "money, character and guild must be numbers");
        // Medals start at the sixth word; a player may have up to 32, and a 33rd refuses the file.
        for (size_t i = 5; i < w.size(); ++i) {
            int medal = 0;
            if (!ToInt(w[i], medal) || r.medals.size() >= 32) return Fail(error, line, "bad medal");
            r.medals.push_back(medal);
        }
        // A linear search suffices because the list is capped at 1000 players.
        for (const PlayerRecord& p : players)
            if (p.uid == r.uid) return Fail(error, line, "uid listed twice");
        if (players.size() >= 1000) return Fail(error, line, "too many players");
        players.push_back(r);
    }
    out = players;
    return true;
}

// `limit` is read as well as written: without a limit line it keeps the value passed in, and of
// several such lines the last one counts.
bool ReadItems(const std::string& text, std::vector<ShopItem>& items, int& limit, std::string& error) {
    std::vector<ShopItem> list;
    int lim = limit;
    std::istringstream in(text);
    int line = 0;
    for (std::string s; std::getline(in, s);) {
        ++line;
        const std::vector<std::string> w = Words(s);
        if (w.empty()) continue;
        // A limit line that is malformed or out of range falls through to the next test, which
        // refuses it because its first word is not "item".
        if (w[0] == "limit" && w.size() == 2 && ToInt(w[1], lim) && lim >= 0 && lim <= 99) continue;
        if (w[0] != "item" || w.size() != 5) return Fail(error, line, "want 'limit N' or 'item name id rate cost'");
        ShopItem it;
        it.name = w[1];
        // The rate must be 1 to 9 and the id above 0, while a cost of 0 is accepted.
        if (!IsName(it.name, 51) || !ToInt(w[2], it.id) || !ToInt(w[3], it.rate) || !ToInt(w[4], it.cost) ||
            it.id <= 0 || it.rate < 1 || it.rate > 9 || it.cost < 0)
            return Fail(error, line, "bad item");
        if (list.size() >= 3) return Fail(error, line, "at most three items");
        list.push_back(it);
    }
    items = list;
    limit = lim;
    return true;
}

bool ReadTextFile(const std::string& path, std::string& out, size_t limit) {
    return platform::ReadTextFile(path, out, limit);
}

}  // namespace table
