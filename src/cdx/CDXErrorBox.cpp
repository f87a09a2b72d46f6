/*
 * Shows failure texts in a message box unless the calling thread has silenced them, and fills a
 * name into such texts.
 */
#include "cdx/CDXErrorBox.h"

#include "platform/MessageBox.h"

namespace cdx {

namespace {
// A count instead of a flag, so nested silencers work: boxes return only when the outermost one is
// gone.
thread_local int t_quiet = 0;
}  // namespace

QuietErrorBoxes::QuietErrorBoxes() { ++t_quiet; }
QuietErrorBoxes::~QuietErrorBoxes() { --t_quiet; }

void ShowErrorBox(const std::string& text) {
    if (t_quiet > 0) return;
    platform::MessageBox(nullptr, text, "錯誤", MB_OK | MB_ICONSTOP);
}

std::string FormatName(const char* format, const char* name) {
    std::string out;
    const char* arg = name ? name : "(null)";
    for (const char* p = format; *p; ++p) {
        // Every %s gets the same name; any other % is copied as it stands.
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
