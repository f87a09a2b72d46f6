/*
 * Works out which part of a source rectangle lands where on a clipped destination. ClipRectTo does
 * the intersection, and ClipDest also records how far each side moved: left and top by zero or
 * more, right and bottom by zero or less. The copy functions carry those moves back to the source,
 * one to one or divided by the scale. The mirror functions run after ClipBlitRects and need the
 * moves it reports.
 */
#include "cdx/CDXClip.h"

#include <cmath>
#include <limits>

namespace cdx {
namespace {

// Truncation toward zero, held inside the int range (huge zoom factors, NaN).
int Trunc(double v) {
    // Only NaN differs from itself. It and values outside the int range must be caught first,
    // since converting them to int is undefined.
    if (!(v == v)) return 0;
    if (v >= double(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (v <= double(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return int(v);
}

SideMoves ClipDest(RECT* dest, const RECT& dstClip, bool* ok) {
    // On a miss the rectangle stays as it was, so all four moves come out as zero.
    RECT before = *dest;
    *ok = ClipRectTo(dest, dstClip);
    SideMoves m;
    m.left = dest->left - before.left;
    m.top = dest->top - before.top;
    m.right = dest->right - before.right;
    m.bottom = dest->bottom - before.bottom;
    return m;
}

}  // namespace

bool ClipRectTo(RECT* rect, const RECT& c) {
    // Right and bottom are exclusive, so rectangles that merely touch do not meet.
    if (rect->top >= c.bottom || rect->left >= c.right || rect->bottom <= c.top || rect->right <= c.left)
        return false;
    if (rect->top < c.top) rect->top = c.top;
    if (rect->left < c.left) rect->left = c.left;
    if (rect->bottom > c.bottom) rect->bottom = c.bottom;
    if (rect->right > c.right) rect->right = c.right;
    return true;
}

bool ClipBlitRects(const RECT& srcClip, const RECT& dstClip, int* x, int* y, RECT* source,
                   SideMoves* moves) {
    // The source is cut in place first; when the destination test then fails, that cut remains
    // while x and y are unchanged.
    if (!ClipRectTo(source, srcClip)) return false;
    RECT dest{*x, *y, *x + RectWidth(*source), *y + RectHeight(*source)};
    bool ok = false;
    SideMoves m = ClipDest(&dest, dstClip, &ok);
    if (!ok) return false;
    source->left += m.left;
    source->top += m.top;
    source->right += m.right;
    source->bottom += m.bottom;
    *x = dest.left;
    *y = dest.top;
    if (moves) *moves = m;
    return true;
}

void MirrorCutsLR(RECT* source, const SideMoves& m) {
    // A source of 0 to 10 cut by 3 at the left and 2 at the right is 3 to 8. The shift is 3 - 2 =
    // 1, giving 2 to 7, which is what a mirrored copy shows there.
    int shift = m.left + m.right;
    source->left -= shift;
    source->right -= shift;
}

void MirrorCutsUD(RECT* source, const SideMoves& m) {
    int shift = m.top + m.bottom;
    source->top -= shift;
    source->bottom -= shift;
}

bool ZoomRects(const RECT& dstClip, int x, int y, float zoom, RECT* source, RECT* dest) {
    // Negative zoom and NaN become 0, which yields an empty destination and a false result.
    if (!(zoom >= 0.0f)) zoom = 0.0f;
    int sw = RectWidth(*source), sh = RectHeight(*source);
    float zw = float(sw) * zoom, zh = float(sh) * zoom;
    dest->top = Trunc(sh * 0.5 + y - zh * 0.5);
    dest->left = Trunc(sw * 0.5 + x - zw * 0.5);
    // The sum is made in double, so it cannot overflow before Trunc limits it.
    dest->bottom = Trunc(double(dest->top) + Trunc(zh));
    dest->right = Trunc(double(dest->left) + Trunc(zw));
    bool ok = false;
    SideMoves m = ClipDest(dest, dstClip, &ok);
    if (!ok || RectEmpty(*dest)) return false;
    if (zoom > 0.0f) {
        // Cuts are scaled back and rounded toward zero: at zoom 4 a move of 3 cuts no source
        // pixel, a move of 9 cuts two.
        source->top += Trunc(m.top / double(zoom));
        source->left += Trunc(m.left / double(zoom));
        source->bottom += Trunc(m.bottom / double(zoom));
        source->right += Trunc(m.right / double(zoom));
    }
    return !RectEmpty(*source);
}

bool StretchRects(const RECT& dstClip, int x, int y, int width, int height, RECT* source,
                  RECT* dest) {
    if (width < 1 || height < 1) return false;
    int sw = RectWidth(*source), sh = RectHeight(*source);
    dest->top = Trunc(sh * 0.5 + y - height * 0.5);
    dest->left = Trunc(sw * 0.5 + x - width * 0.5);
    dest->right = Trunc(double(dest->left) + width);
    dest->bottom = Trunc(double(dest->top) + height);
    bool ok = false;
    SideMoves m = ClipDest(dest, dstClip, &ok);
    if (!ok || RectEmpty(*dest)) return false;
    // sh and sw are the sizes before any cut, so both sides scale alike. With sw = 50 and width =
    // 200, a left move of 30 cuts 7.5, hence 7 pixels.
    source->top += Trunc(double(m.top) * sh / height);
    source->bottom += Trunc(double(m.bottom) * sh / height);
    source->left += Trunc(double(m.left) * sw / width);
    source->right += Trunc(double(m.right) * sw / width);
    return !RectEmpty(*source);
}

// Each step keeps x minus source->left constant. With x = -5, source 0 to 20 and clip 0 to 10,
// right becomes 15, then left 5 and x 0, leaving ten pixels.
void ClipRect(int* x, int* y, RECT* source, const RECT* clip) {
    if (*x + RectWidth(*source) > clip->right) source->right = clip->right - *x + source->left;
    if (*x < clip->left) {
        source->left += clip->left - *x;
        *x = clip->left;
    }
    if (*y < clip->top) {
        source->top += clip->top - *y;
        *y = clip->top;
    }
    if (*y + RectHeight(*source) > clip->bottom) source->bottom = clip->bottom - *y + source->top;
}

}  // namespace cdx
