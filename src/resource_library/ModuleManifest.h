// The plain-text manifest from which the module tool builds a resource module.
//
//   # a comment; blank lines are skipped
//   bitmap 1000 guild/default.bmp     whole BMP file, path relative to the manifest
//   bitmap LOGO art/logo.bmp          found by name instead of id
//   icon   APP  app.ico
//   cursor HAND hand.cur
//   string 1000 Text to the end of the line, bytes kept as they are (Big5)
//
// An id is 1 to 65535 (also written "#1000"); any other word is a name. In a string,
// \\ \n \t and \xHH are escapes.
#pragma once

#include <string>
#include <vector>

#include "resource_library/ResModuleFormat.h"

namespace qorres {

// False with "line N: reason" on the first bad line or unreadable file.
bool ParseManifest(const std::string& text, const std::string& baseDir, std::vector<ModuleItem>& items,
                   std::string& error);

}  // namespace qorres
