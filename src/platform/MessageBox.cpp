/*
 * Routes each message box to the installed back-end, or to stderr when there is no live runtime or
 * no back-end.
 */
#include "platform/MessageBox.h"

#include <cstdio>

#include "platform/Codepage.h"
#include "platform/RuntimeState.h"

namespace platform {
namespace {

// Until a back-end is installed: the box goes to stderr and gets its default answer.
class StderrMessageBoxes final : public MessageBoxes {
public:
    int Show(const Window*, const std::string& text, const std::string& caption, UINT type) override {
        std::fprintf(stderr, "[%s] %s\n", Cp950ToUtf8(caption).c_str(), Cp950ToUtf8(text).c_str());
        return DefaultAnswer(type);
    }
};

}  // namespace

int DefaultAnswer(UINT type) {
    // Short rows repeat an answer, so a default index up to 2 stays inside the table.
    static const int buttons[][3] = {
        {IDOK, IDOK, IDOK},                  // MB_OK
        {IDOK, IDCANCEL, IDCANCEL},          // MB_OKCANCEL
        {IDABORT, IDRETRY, IDIGNORE},        // MB_ABORTRETRYIGNORE
        {IDYES, IDNO, IDCANCEL},             // MB_YESNOCANCEL
        {IDYES, IDNO, IDNO},                 // MB_YESNO
        {IDRETRY, IDCANCEL, IDCANCEL},       // MB_RETRYCANCEL
    };
    UINT kind = type & MB_TYPEMASK;
    if (kind > MB_RETRYCANCEL) kind = MB_OK;
    // MB_YESNO with MB_DEFBUTTON2 is 0x104: kind 4 and def 1 give IDNO.
    UINT def = (type & MB_DEFMASK) >> 8;
    if (def > 2) def = 0;
    return buttons[kind][def];
}

MessageBoxes& CurrentMessageBoxes() {
    static StderrMessageBoxes fallback;
    detail::RuntimeState* s = detail::LiveState();
    MessageBoxes* boxes = s ? s->boxes.load() : nullptr;
    return boxes ? *boxes : fallback;
}

MessageBoxes* InstallMessageBoxes(MessageBoxes* boxes) {
    // Returns the previous back-end, which lets a caller put it back later; installing null brings
    // back the stderr boxes.
    return detail::RequireState("installing message boxes").boxes.exchange(boxes);
}

}  // namespace platform
