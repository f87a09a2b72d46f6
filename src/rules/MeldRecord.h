// One meld: its type and four tile codes.
#pragma once

#include "rules/TileCode.h"

enum MeldType : int {
    MELD_CHI = 0,       // run claimed from a discard
    MELD_PENG = 1,      // pung claimed from a discard
    MELD_ANGANG = 2,    // concealed kong
    MELD_MINGGANG = 3,  // kong on a discard
    MELD_BUGANG = 4,    // pung upgraded to a kong
};

struct MeldRecord {
    int type = MELD_CHI;
    TileCode tile[4] = {0, 0, 0, 0};

    MeldRecord() = default;
    MeldRecord(int t, TileCode a, TileCode b, TileCode c, TileCode d = 0) : type(t), tile{a, b, c, d} {}

    TileCode GetTile0() const { return tile[0]; }
    TileCode GetTile1() const { return tile[1]; }
    TileCode GetTile2() const { return tile[2]; }
    TileCode GetTile3() const { return tile[3]; }
    TileCode GetChiLowest() const { return type == MELD_CHI ? tile[3] : 0; }
    bool IsKong() const { return type == MELD_ANGANG || type == MELD_MINGGANG || type == MELD_BUGANG; }

    bool operator==(const MeldRecord& o) const {
        return type == o.type && tile[0] == o.tile[0] && tile[1] == o.tile[1] && tile[2] == o.tile[2] &&
               tile[3] == o.tile[3];
    }
    bool operator!=(const MeldRecord& o) const { return !(*this == o); }
};
