/*
 * Turns a position text into records of eight bounded ints, read strictly in order. A record is
 * built in a local and stored only once it is whole, so a failure at record 5 leaves the first
 * four filled and the rest untouched.
 */
#include "scene/PosTable.h"

#include <utility>

#include "scene/ArtTokens.h"

namespace {

// Screen coordinates and sizes of an 800 x 600 table; anything past this is a broken file.
constexpr int kLimit = 1 << 16;

}  // namespace

bool LoadPosRecords(const char* text, t_PosRecord* records, int n, std::string* error) {
    if (!text) {
        if (error) *error = "no text";
        return false;
    }
    ArtTokens tokens(text);
    for (int i = 0; i < n; ++i) {
        int v[8];
        for (int& f : v) {
            if (!tokens.NextInt(f) || f < -kLimit || f > kLimit) {
                if (error)
                    *error = "record " + std::to_string(i + 1) + " of " + std::to_string(n) +
                             " is short or holds a bad number";
                return false;
            }
        }
        t_PosRecord r;
        r.x = v[0];
        r.y = v[1];
        r.width = v[2];
        r.height = v[3];
        r.skew = v[4];
        r.angle = v[5];
        r.extraWidth = v[6];
        r.extraHeight = v[7];
        // A quarter turn swaps the sides: 30 by 40 at angle 90 or 270 is stored as 40 by 30, while
        // 0 and 180 keep theirs.
        if (r.angle % 180 != 0) {
            std::swap(r.width, r.height);
            std::swap(r.extraWidth, r.extraHeight);
        }
        records[i] = r;
    }
    return true;
}
