// Checks of a JPEG file's Huffman tables made before the image library reads it: that library
// trusts them in ways a hostile file turns into reads and writes outside its tables.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/Bitmap.h"

namespace platform {

// BadHeader for a file that starts as a JPEG (FF, fill bytes FF, D8) and has a Huffman table
// of more than 256 codes, or a scan that decodes with a table not defined before it; None for
// anything else (other formats included).
BitmapError CheckJpegTables(const uint8_t* data, size_t size);

}  // namespace platform
