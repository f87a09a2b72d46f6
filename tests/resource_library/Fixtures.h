// Test fixtures for the resource library: bitmaps and icons written by code, resource
// modules built by the module tool in a temporary folder, and a current-directory guard.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Bitmap.h"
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

void WriteFile(const std::string& path, const Bytes& bytes);
void WriteText(const std::string& path, const std::string& text);
Bytes ReadFile(const std::string& path);

// A fresh temporary folder, removed with its contents at destruction.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& Path() const { return m_path; }
    std::string operator/(const std::string& name) const { return m_path + "/" + name; }

private:
    std::string m_path;
};

// Changes the current directory for the guard's lifetime.
class ChangeDir {
public:
    explicit ChangeDir(const std::string& dir);
    ~ChangeDir();
    ChangeDir(const ChangeDir&) = delete;
    ChangeDir& operator=(const ChangeDir&) = delete;

private:
    std::string m_old;
};

// Sets an environment variable for the guard's lifetime.
class SetEnv {
public:
    SetEnv(const char* name, const std::string& value);
    ~SetEnv();
    SetEnv(const SetEnv&) = delete;
    SetEnv& operator=(const SetEnv&) = delete;

private:
    std::string m_name;
    bool m_had = false;
    std::string m_old;
};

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
