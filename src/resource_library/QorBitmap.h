/* Pictures of the resource library in plain C form: bitmaps for the exported C functions
 * (the class hands out platform::Bitmap), icons and cursors for both. Each is one heap
 * block (the header, then the pixels or file bytes) that the caller owns and releases with
 * QorBitmapFree / QorIconFree (plain free()). */
#ifndef QORRES_QORBITMAP_H
#define QORRES_QORBITMAP_H

#include <stdlib.h>

#ifdef __cplusplus
extern "C" {
#endif

/* A decoded bitmap: top-down rows of 32-bit pixels, bytes B, G, R, A in memory (a
 * little-endian 0xAARRGGBB word, the layout of an X8R8G8B8 surface); alpha is 255.
 * bitCount is the depth of the stored picture (1, 4, 8, 16, 24 or 32). */
typedef struct QorBitmap {
    int width;
    int height;
    int bitCount;
    int pitch; /* bytes per row of bits, width * 4 */
    unsigned char* bits;
} QorBitmap;

/* An icon or cursor: the whole stored .ico/.cur file, with the size and hot spot of the
 * image chosen from it (the 32x32 one when present, else the first). */
typedef struct QorIcon {
    int isCursor;
    int width;
    int height;
    int hotX;
    int hotY;
    unsigned int size;  /* bytes of the file */
    unsigned char* data;
} QorIcon;

static inline void QorBitmapFree(QorBitmap* bmp) { free(bmp); }
static inline void QorIconFree(QorIcon* icon) { free(icon); }

#ifdef __cplusplus
}

#include <memory>

struct QorBitmapDeleter {
    void operator()(QorBitmap* b) const { QorBitmapFree(b); }
};
struct QorIconDeleter {
    void operator()(QorIcon* i) const { QorIconFree(i); }
};
using QorBitmapPtr = std::unique_ptr<QorBitmap, QorBitmapDeleter>;
using QorIconPtr = std::unique_ptr<QorIcon, QorIconDeleter>;
#endif

#endif
