// One window message as it travels through the post queue and to handlers.
#pragma once

#include "platform/win_types.h"

namespace platform {

struct Message {
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
};

}  // namespace platform
