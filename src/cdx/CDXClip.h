// Rectangle arithmetic of the surface blits: clipping against clip rectangles and the
// destination rectangles of the mirrored, zoomed and stretched copies.
#pragma once

#include "platform/win_types.h"

namespace cdx {

inline int RectWidth(const RECT& r) { return r.right - r.left; }
inline int RectHeight(const RECT& r) { return r.bottom - r.top; }
inline bool RectEmpty(const RECT& r) { return r.right <= r.left || r.bottom <= r.top; }

// Clips rect against clip; false (rect unchanged) when they do not meet.
bool ClipRectTo(RECT* rect, const RECT& clip);

// How far clipping against the destination moved each side (new minus old).
struct SideMoves {
    int left = 0, top = 0, right = 0, bottom = 0;
};

// Clips a blit of source (in a surface clipped by srcClip) to (x, y) of a surface clipped
// by dstClip. Updates x, y and source; moves receives what the destination clip did.
bool ClipBlitRects(const RECT& srcClip, const RECT& dstClip, int* x, int* y, RECT* source,
                   SideMoves* moves = nullptr);

// Moves the cuts that the destination made on one side of the source to the other side, so
// that a mirrored copy shows the part of the picture that lands inside the destination.
void MirrorCutsLR(RECT* source, const SideMoves& moves);
void MirrorCutsUD(RECT* source, const SideMoves& moves);

// Scaled copy about the centre. source is already clipped to its own surface; dest gets the
// destination rectangle. False when nothing is left.
bool ZoomRects(const RECT& dstClip, int x, int y, float zoom, RECT* source, RECT* dest);
bool StretchRects(const RECT& dstClip, int x, int y, int width, int height, RECT* source,
                  RECT* dest);

// Clipping of the keyed copy against a caller's rectangle; no test for what is left.
void ClipRect(int* x, int* y, RECT* source, const RECT* clip);

}  // namespace cdx
