// The device layer's failure box: caption "錯誤", stop icon, the text formatted in full.
#pragma once

#include <string>

namespace cdx {

void ShowErrorBox(const std::string& text);

// While one exists on this thread, ShowErrorBox shows nothing (a failure already reported).
class QuietErrorBoxes {
public:
    QuietErrorBoxes();
    ~QuietErrorBoxes();
    QuietErrorBoxes(const QuietErrorBoxes&) = delete;
    QuietErrorBoxes& operator=(const QuietErrorBoxes&) = delete;
};
// printf-style with one string argument, whatever its length (null prints as "(null)").
std::string FormatName(const char* format, const char* name);

}  // namespace cdx
