// Test notation for tiles: "123m 55p 789s" number tiles (m, p, s suits), "E S W N" winds,
// "C F B" dragons, "1f".."4f" and "1g".."4g" the two flower sets (by seat wind).
// Each further tile of a kind gets the next copy, so codes stay distinct.
#pragma once

#include <cctype>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "rules/MeldRecord.h"
#include "rules/TileCode.h"

class TileNotation {
public:
    std::vector<TileCode> operator()(const std::string& text) {
        std::vector<TileCode> out;
        std::string digits;
        for (char ch : text) {
            if (std::isdigit(static_cast<unsigned char>(ch))) {
                digits += ch;
                continue;
            }
            if (ch == ' ') continue;
            const int suit = SuitOfLetter(ch);
            if (suit >= 0) {
                for (char d : digits) out.push_back(Next(suit, d - '0' - (suit >= SUIT_FLOWER_A ? 1 : 0)));
                digits.clear();
                continue;
            }
            static const std::string honors = "ESWNCFB";
            const auto pos = honors.find(ch);
            if (pos == std::string::npos) throw std::invalid_argument(text);
            out.push_back(pos < 4 ? Next(SUIT_WIND, static_cast<int>(pos)) : Next(SUIT_DRAGON, static_cast<int>(pos) - 4));
        }
        return out;
    }
    TileCode One(const std::string& text) { return (*this)(text).at(0); }

private:
    static int SuitOfLetter(char ch) {
        switch (ch) {
        case 'm': return 0;
        case 'p': return 1;
        case 's': return 2;
        case 'f': return SUIT_FLOWER_A;
        case 'g': return SUIT_FLOWER_B;
        default: return -1;
        }
    }
    TileCode Next(int suit, int rank) {
        const int kind = suit * 16 + rank;
        return MakeTile(suit, rank, used_[kind]++ & 3);
    }
    std::map<int, int> used_;
};

// One-shot notation with fresh copies.
inline std::vector<TileCode> T(const std::string& text) { return TileNotation()(text); }
inline TileCode T1(const std::string& text) { return T(text).at(0); }
