// The state of a hand at its end in one text form: every seat's hand, melds and flowers, the
// river, the wall count and the money and score of the cycle. The table server writes its own
// record this way and each client its copy, so soak runs compare them line by line.
#pragma once

#include <string>
#include <vector>

#include "rules/TEVORule.h"

struct HandDump {
    SeatTiles seats[TEVORule::SEATS];
    std::vector<TileCode> river;
    int wall = 0;
    int money[TEVORule::SEATS] = {};
    int score[TEVORule::SEATS] = {};
};

// The tiles of a rules state: seats, river (its discards) and the wall it keeps.
HandDump HandDumpOf(const TEVORule& rule);

// Lines "hand N", "seat S hand ... | melds T:a.b.c.d ... | flowers ...", "river ...",
// "wall N", "money a b c d", "score a b c d". Hands and flowers are written sorted (the
// order a table shows them in is not part of the state); melds and the river in order.
std::string HandDumpText(const HandDump& dump, int hand);
