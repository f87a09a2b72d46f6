// A complete small set of the table's art for the scene tests: every position, tile-art,
// sprite and menu text the start-up steps read, with plain pictures. The same entries go
// into both archives, so either reading of where a text lives finds it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "support/ArchiveWriter.h"
#include "support/BmpPainter.h"

namespace testart {

// Colours of the pictures (0x00RRGGBB).
constexpr uint32_t kTile = 0xF0E8D0;  // a blank tile
constexpr uint32_t kBack = 0x206070;  // a face-down tile
uint32_t FaceColour(int kind);        // the body of the face of a kind

// A 24-bit bitmap file whose pixel (x, y) is f(x, y).
using testsupport::Bmp;

std::vector<archive::Entry> Entries();
// Writes "resource/kova0001.wad" and "resource/kova0002.wad" in the working directory,
// leaving out the named entries (for the failure tests).
void WriteArchives(const std::vector<std::string>& without = {});

}  // namespace testart
