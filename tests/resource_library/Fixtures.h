// Test fixtures for the resource library: bitmaps and icons written by code and resource
// modules built by the module tool in a temporary folder.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Bitmap.h"
#include "support/Files.h"
#include "support/TempDir.h"
#include "resource_library/QorBitmap.h"

namespace qorres_test {

using Bytes = std::vector<uint8_t>;

// A BMP file of bitCount 1, 4, 8 (grey palette of index*16), 16 (5-5-5), 24 or 32 bits
// whose pixel (x, y) has colour pixel(x, y) (0xRRGGBB; for palette depths the index).
Bytes MakeBmp(int bitCount, int width, int height, bool topDown, uint32_t (*pixel)(int, int));
// A 2x1 24-bit BMP whose first pixel says which module (R) and id (G, B) it came from.
Bytes TagBmp(int module, int id);
// (module, id) read back from a TagBmp picture; (-1, -1) for null.
std::pair<int, int> TagOf(const platform::Bitmap* bmp);
std::pair<int, int> TagOf(const QorBitmap* bmp);
// An .ico (cursor = false) or .cur file with one width x height image.
Bytes MakeIconFile(bool cursor, int width, int height, int hotX, int hotY);

// Files and folders from the shared test support.
using testsupport::ChangeDir;
using testsupport::ReadBytes;
using testsupport::SetEnv;
using testsupport::TempDir;
using testsupport::WriteFile;

// Runs the module tool; returns its exit status.
int RunModTool(const std::vector<std::string>& args);

// Collects manifest lines and asset files, then builds one module file with the tool.
class ModuleSpec {
public:
    // Every bitmap added is a TagBmp of this module number.
    explicit ModuleSpec(int module) : m_module(module) {}
    ModuleSpec& Bitmap(int id);
    ModuleSpec& NamedBitmap(const std::string& name, int tagId);
    ModuleSpec& String(int id, const std::string& text);
    ModuleSpec& Icon(const std::string& name, bool cursor, int width, int height);
    // Builds dir/fileName (via a manifest and assets in dir); false when the tool fails.
    bool Build(const std::string& dir, const std::string& fileName) const;

private:
    struct Asset {
        std::string name;
        Bytes bytes;
    };
    int m_module;
    std::string m_manifest;
    std::vector<Asset> m_assets;
};

}  // namespace qorres_test
