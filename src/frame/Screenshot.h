// Screenshots: the composed back buffer written as a Windows bitmap "..\Picture\KOVA%04d.bmp"
// under the next free number of the series.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform {
class Surface;
}

// The number after the highest KOVA<n>.bmp of the listing (letter case ignored), or 1 when
// names are listed but none carries a number, or 0 for none: never one that is taken.
int NextScreenshotNumber(const std::vector<std::string>& names);

// Bits per pixel raised to the next of 1, 4, 8, 16, 24, 32.
int BitmapDepthClass(int bits);

// The whole file: file header, info header, colour table (2^depth entries below 24 bits, left
// zero as the system leaves it for a true-colour bitmap) and the rows bottom-up.
std::vector<uint8_t> EncodeScreenshot(const platform::Surface& back);

// Writes the back buffer into "..\Picture" (made when missing) under the next number; the
// path written, or empty when anything failed (nothing is shown to the user).
std::string SaveScreenshotFile(const platform::Surface& back);
