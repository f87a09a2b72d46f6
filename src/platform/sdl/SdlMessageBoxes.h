// Message boxes shown by SDL; caption and text are converted from code page 950.
#pragma once

#include "platform/MessageBox.h"

namespace platform::sdl {

class SdlMessageBoxes final : public MessageBoxes {
public:
    int Show(const Window* owner, const std::string& text, const std::string& caption, UINT type) override;
};

}  // namespace platform::sdl
