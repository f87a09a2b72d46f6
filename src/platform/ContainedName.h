// Names that data files (resource scripts, layouts, sprite and art scripts) give for files
// are joined to one of the program's folders ("resource\" + name). Such a name must stay
// inside that folder whatever the file says.
#pragma once

#include <string_view>

namespace platform {

// TRUE when the name is relative, has no drive prefix ("C:") and never climbs above its
// start with ".." parts; either slash separates parts. "sub\..\pic.bmp" stays inside.
bool IsContainedName(std::string_view name);

}  // namespace platform
