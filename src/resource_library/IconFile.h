// Checks a whole .ico or .cur file (as stored in a resource module) and hands it out.
#pragma once

#include <cstddef>
#include <cstdint>

#include "resource_library/QorBitmap.h"

namespace qorres {

// Null unless the file is an icon (cursor = false) or cursor (cursor = true) file whose
// directory and images lie inside it.
QorIcon* DecodeIconFile(const uint8_t* data, size_t size, bool cursor);

}  // namespace qorres
