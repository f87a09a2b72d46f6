// The computer player: a sound, simple game. It wins whenever the win is offered, lays out
// flowers at once, takes kongs that cost nothing and pungs and chows that bring the hand
// closer to winning, discards the tile whose loss leaves the best shape (isolated honours
// first), declares a ready hand when a concealed hand becomes ready, and once ready throws
// what it draws. It decides from one seat's state of the hand and the offers that seat has,
// so a human seat on automatic play is played by exactly the same code.
#pragma once

#include "rules/TEVORule.h"
#include "table_server/Offers.h"

namespace table {

// One decision, as the request a client would send (code 0: pass).
struct Move {
    int code = 0;
    TileCode tile[4] = {0, 0, 0, 0};
    int declare = 0;  // with a discard: 3 declares a ready hand
};

class ComputerPlayer {
public:
    // Own turn with 3n + 2 tiles: flower, win, kong or discard.
    static Move OwnTurn(const TEVORule& rule, const Offers& offers, const HandChecker& checker);
    // Another seat's discard `tile`: claim it or pass.
    static Move OnDiscard(const TEVORule& rule, const Offers& offers, TileCode tile, const HandChecker& checker);
    // Another seat's kong or flower: win on it or pass.
    static Move OnRob(const Offers& offers);
    // The best discard of the own hand (never a flower).
    static TileCode BestDiscard(const TEVORule& rule);
};

}  // namespace table
