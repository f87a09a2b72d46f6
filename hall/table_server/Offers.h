// What a client at the table offers its own player, computed exactly as the client does from
// its own state of the hand: the win check against the table's minimum, the own-turn offers
// (concealed kong, added kong, self-drawn win) and the offers on another seat's discard,
// added kong, concealed kong or flower. The server runs the same checks on its copy of each
// client's state, so that what it waits for and what it accepts agree with what the client
// shows.
#pragma once

#include <string>

#include "rules/FanResult.h"
#include "rules/HandChecker.h"
#include "rules/TEVORule.h"

namespace table {

// Fan values indexed by fan item (1 to 79; index 0 unused), as CheckHu takes them.
struct FanValues {
    int score = 0;  // the number before the values in a fan-value file
    int value[FAN_SLOTS] = {};
};

struct WinCheck {
    bool complete = false;  // the tiles make a winning hand (CanWin)
    bool offered = false;   // and the tai reaches the minimum
    int tai = 0;
    FanResult fans;
};

struct Offers {
    bool chi = false;
    bool peng = false;
    bool mingGang = false;
    bool anGang = false;
    bool buGang = false;
    bool hu = false;    // a win on another seat's tile
    bool ziMo = false;  // a self-drawn win
    WinCheck win;       // the last win check made (empty when none ran)

    bool AnyClaim() const { return chi || peng || mingGang || hu; }
};

// The tai of a fan result: count times value over items 1 to 79 but 73 and 74.
int Tai(const FanResult& fans, const FanValues& values);
// The fan-count text a win request carries: "-" and the 79 counts, no separators.
std::string FanCountText(const FanResult& fans);

// The checks are made for the rule's own seat.
class OfferRules {
public:
    OfferRules(const HandChecker& checker, const FanValues& values, int minimum)
        : checker_(checker), values_(values), minimum_(minimum) {}

    // The own hand with `extra` (0: none) checked for a win; `needComplete` false skips the
    // complete-hand test (the eighth flower).
    WinCheck CheckWin(const TEVORule& rule, TileCode extra, bool needComplete = true) const;
    // On the own turn with 3n + 2 tiles; `tested` is the tile the added kong is tested with.
    Offers OwnTurn(const TEVORule& rule, TileCode tested) const;
    // On another seat's discard `tile` (the current seat discarded it). The pass-over rule is
    // applied; the caller records a below-minimum win in the pass-over list.
    Offers OnDiscard(const TEVORule& rule, TileCode tile) const;
    // Robbing another seat's kong: the added tile, or the shown tile of a concealed kong
    // (only thirteen orphans may rob that one).
    Offers OnKong(const TEVORule& rule, TileCode tile, bool concealed) const;
    // Robbing another seat's eighth flower, with seven of one's own.
    Offers OnFlower(const TEVORule& rule) const;

    int Minimum() const { return minimum_; }
    const FanValues& Values() const { return values_; }
    const HandChecker& Checker() const { return checker_; }

private:
    const HandChecker& checker_;
    const FanValues& values_;
    int minimum_;
};

}  // namespace table
