/*
 * Copies the tiles of a rules state into a plain record and writes such a record as lines of text.
 * HandDumpOf takes the seats, the river and the wall's size but leaves money and score at zero, so
 * the caller fills those in before HandDumpText prints them.
 */
#include "rules/HandDump.h"

#include <algorithm>

namespace {

// The list is taken by value, so sorting it leaves the record's own order alone.
void Tiles(std::string& out, std::vector<TileCode> tiles, bool sorted) {
    if (sorted) std::sort(tiles.begin(), tiles.end());
    for (TileCode t : tiles) out += ' ' + std::to_string(t);
}

void Figures(std::string& out, const char* name, const int* values) {
    out += name;
    for (int s = 0; s < TEVORule::SEATS; ++s) out += ' ' + std::to_string(values[s]);
    out += '\n';
}

}  // namespace

HandDump HandDumpOf(const TEVORule& rule) {
    HandDump d;
    for (int s = 0; s < TEVORule::SEATS; ++s) {
        d.seats[s].hand = rule.GetHand(s);
        d.seats[s].melds = rule.GetMelds(s);
        d.seats[s].flowers = rule.GetFlowers(s);
    }
    d.river = rule.GetDiscards();
    d.wall = static_cast<int>(rule.GetWall().size());
    return d;
}

std::string HandDumpText(const HandDump& d, int hand) {
    std::string out = "hand " + std::to_string(hand) + '\n';
    for (int s = 0; s < TEVORule::SEATS; ++s) {
        const SeatTiles& seat = d.seats[s];
        out += "seat " + std::to_string(s) + " hand";
        Tiles(out, seat.hand, true);
        out += " | melds";
        for (const MeldRecord& m : seat.melds) {
            out += ' ' + std::to_string(m.type) + ':';
            // All four slots are written whatever the type: a pung of codes 4, 5 and 6 claimed
            // with 5 reads 1:4.5.6.0.
            for (int i = 0; i < 4; ++i) out += (i ? "." : "") + std::to_string(m.tile[i]);
        }
        out += " | flowers";
        Tiles(out, seat.flowers, true);
        out += '\n';
    }
    out += "river";
    Tiles(out, d.river, false);
    out += "\nwall " + std::to_string(d.wall) + '\n';
    Figures(out, "money", d.money);
    Figures(out, "score", d.score);
    return out;
}
