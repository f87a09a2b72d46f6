#include "cdx/CDXErrorBox.h"

#include "platform/MessageBox.h"

namespace cdx {

void ShowErrorBox(const std::string& text) {
    platform::MessageBox(nullptr, text, "錯誤", MB_OK | MB_ICONSTOP);
}

std::string FormatName(const char* format, const char* name) {
    std::string out;
    const char* arg = name ? name : "(null)";
    for (const char* p = format; *p; ++p) {
        if (p[0] == '%' && p[1] == 's') {
            out += arg;
            ++p;
        } else {
            out += *p;
        }
    }
    return out;
}

}  // namespace cdx
