// Message boxes with Big5 caption and text. The back-end (SDL: a real box; headless: recorded
// and answered from a script) is installed once at the composition root.
#pragma once

#include <string>

#include "platform/win_types.h"

namespace platform {

class Window;

class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    // `type` holds the MB_ button, icon and default-button flags; returns IDOK, IDYES, ...
    // `owner` may be null (a box without owner).
    virtual int Show(const Window* owner, const std::string& text, const std::string& caption,
                     UINT type) = 0;
};

// The answer a box gives when nobody chooses: its default button.
int DefaultAnswer(UINT type);

// The installed back-end; until one is installed, boxes go to stderr (converted to UTF-8)
// and give their default answer.
MessageBoxes& CurrentMessageBoxes();
MessageBoxes* InstallMessageBoxes(MessageBoxes* boxes);

inline int MessageBox(const Window* owner, const std::string& text, const std::string& caption,
                      UINT type = MB_OK) {
    return CurrentMessageBoxes().Show(owner, text, caption, type);
}

}  // namespace platform
