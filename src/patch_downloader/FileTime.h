// Remote file times as 14 digits YYYYMMDDhhmmss, read as local time.
#pragma once

#include <ctime>

namespace vandrel {

// The local time value of text, or -1 when it is not 14 digits of a valid time.
std::time_t ParseFileTime(const char* text);

}  // namespace vandrel
