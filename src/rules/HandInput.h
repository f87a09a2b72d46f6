// What the fan analysis looks at: the tiles of one seat and the tallies counted from them.
#pragma once

#include "rules/MeldRecord.h"
#include "rules/TileCode.h"

struct HandInput {
    TileCode hand[MAX_HAND_TILES] = {};
    int handCount = 0;
    MeldRecord melds[MAX_MELDS];
    int meldCount = 0;
    TileCode flowers[MAX_FLOWERS] = {};
    int flowerCount = 0;
};

struct MeldCounts {
    int winds[4] = {};     // by wind rank: 3 pung or kong, 2 pair; 1 or 0 once counted
    int dragons[3] = {};   // by dragon rank, the same way
    int flowerA[4] = {};   // first flower set, by rank
    int flowerB[4] = {};   // second flower set, by rank
    int pungs = 0;         // pungs and kongs, melded or in the hand
    int concealedPungs = 0;
    int kongs = 0;
};
