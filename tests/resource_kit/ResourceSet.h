// The generated resource set as the game reads it: the four archives through CDXResource,
// pictures decoded by the platform's bitmap reader, texts split into tokens.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "cdx/CDXResource.h"
#include "platform/Bitmap.h"

namespace reskit_test {

constexpr uint32_t kKey = 0x00FF00;

enum Archive { K01, K02, GUILD, EMOTION };

std::string GameDir();  // the game's working directory (resource/, sound/)
std::string HallDir();  // around it: env.ini, Picture/, patch/, the resource modules
const char* ArchiveFile(Archive a);

// The four archives, opened once for every test.
cdx::CDXResource& Open(Archive a);

bool HasEntry(Archive a, const std::string& name);
// The entry's text; "" when missing (use HasEntry to tell).
std::string Text(Archive a, const std::string& name);
std::vector<std::string> Tokens(const std::string& text);
std::vector<std::string> Tokens(Archive a, const std::string& name);
// The entry decoded; an empty bitmap when missing or unreadable.
platform::Bitmap Picture(Archive a, const std::string& name);
platform::Bitmap PictureFile(const std::string& path);
std::string ReadFile(const std::string& path);

// Names of the directory table of an archive file, as stored.
std::vector<std::string> EntryNames(const std::string& path);

int ToInt(const std::string& token, bool* ok = nullptr);
// True when no pixel of the rectangle (x, y, w, h) of bmp is the colour key; false also
// when the rectangle does not lie inside the bitmap.
bool NoKeyInside(const platform::Bitmap& bmp, int x, int y, int w, int h);

}  // namespace reskit_test
