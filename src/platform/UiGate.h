// The re-entrant gate between the user-interface thread and the workers that move its
// objects: a worker runs each step under it, and "suspending" the worker takes it. One per
// runtime.
#pragma once

#include <mutex>

namespace platform {

std::recursive_mutex& UiGate();

}  // namespace platform
