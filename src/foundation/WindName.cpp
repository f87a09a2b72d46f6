#include "foundation/WindName.h"

#include <cstring>

namespace {

// Written as bytes so that every compiler gives the same Big5 text.
const char kWindNames[4][3] = {
    "\xAA\x46",  // East
    "\xAB\x6E",  // South
    "\xA6\xE8",  // West
    "\xA5\x5F",  // North
};

}  // namespace

void GetWindName(int nWind, char* out) {
    if (nWind < 0 || nWind > 3 || !out) return;
    std::memcpy(out, kWindNames[nWind], 3);
}
