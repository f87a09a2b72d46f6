/*
 * Plays a medal's script one entry per due call: an entry either gives the strip frame to draw or
 * sets the wait before the next entry, and clearing the slot starts again at the first.
 */
#include "panels/MedalSlot.h"

void MedalSlot::Clear() {
    nID = 0;
    nIndex = 0;
    nDelay = 0;
    pBitmap.reset();
}

int MedalSlot::Step(DWORD now) {
    if (DWORD(now - dwLastTick) < DWORD(nDelay < 0 ? 0 : nDelay)) return -1;
    dwLastTick = now;
    if (!pBitmap) return -1;
    int record = Script.FindRecord(1);
    int high = Script.IsHigh(record, nIndex);
    int value = Script.GetValue(record, nIndex);
    int frame = -1;
    if (high == 0) {
        frame = value;
        nDelay = 0;
    } else if (high == 1) {
        nDelay = value;
    }
    if (++nIndex > Script.GetValueCount(record)) nIndex = 0;
    return frame;
}
