// The software blend and shadow loops of the surface blits, on raw pixel rows.
// Clipping and locking are done by the caller; these only walk the rows.
#pragma once

#include <cstdint>

namespace cdx {

enum class SoftOp {
    Alpha,
    KeyAlpha,
    Half,
    KeyHalf,
    Shadow,
    KeyShadow,
    HalfShadow,
    KeyHalfShadow,
    AlphaPlane,
};

struct SoftBlitJob {
    const uint8_t* src = nullptr;    // source pixel at (left, top)
    int srcPitch = 0;
    uint8_t* dst = nullptr;          // destination pixel at (x, y)
    int dstPitch = 0;
    int width = 0;
    int height = 0;
    int bits = 0;                    // destination layout: 15, 16, 24 or 32
    uint32_t key = 0xFFFFFFFFu;      // source colour key field
    unsigned factor = 0;             // alpha or shadow depth, 0..256
    const uint8_t* plane = nullptr;  // alpha plane value of the first source pixel
    int planePitch = 0;
};

// Runs the loop for the job's layout. Returns false (and touches nothing) for a layout
// that is not 15, 16, 24 or 32 bits.
bool SoftBlit(SoftOp op, const SoftBlitJob& job);

}  // namespace cdx
