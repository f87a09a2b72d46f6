// The device layer's failure box: caption "錯誤", stop icon, the text formatted in full.
#pragma once

#include <string>

namespace cdx {

void ShowErrorBox(const std::string& text);
// printf-style with one string argument, whatever its length (null prints as "(null)").
std::string FormatName(const char* format, const char* name);

}  // namespace cdx
