// Conversion between the system's Big5 text (code page 950) and UTF-8, for text that
// leaves for SDL, the terminal or file names.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// Bytes that are not valid Big5 become U+FFFD; never fails.
std::string Cp950ToUtf8(std::string_view big5);

// Characters that code page 950 lacks become '?'; invalid UTF-8 bytes likewise.
std::string Utf8ToCp950(std::string_view utf8);

}  // namespace platform
