// The plain C form of a bitmap for the exported C functions.
#pragma once

#include <memory>

#include "platform/Bitmap.h"
#include "resource_library/QorBitmap.h"

namespace qorres {

// A QorBitmap copy of `bmp` (null for null or when memory runs out); the platform bitmap is
// released either way.
QorBitmap* ToQorBitmap(std::unique_ptr<platform::Bitmap> bmp);

}  // namespace qorres
