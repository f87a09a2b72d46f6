// One medal place of a seat status panel: the medal, its frame strip from the resource
// library, its animation script and where the script's playing stands.
#pragma once

#include <memory>

#include "panels/CAnimScript.h"
#include "platform/Bitmap.h"
#include "platform/win_types.h"

struct MedalSlot {
    int nID = 0;
    std::unique_ptr<platform::Bitmap> pBitmap;
    CAnimScript Script;
    int nIndex = 0;
    int nDelay = 0;
    DWORD dwLastTick = 0;
    char szTooltip[50] = {};

    // Back to an empty slot: no medal, no strip, playing from the start.
    void Clear();
    // One step of the script at `now`: the strip frame to show, or -1 when nothing is drawn.
    int Step(DWORD now);
};
