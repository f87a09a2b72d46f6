// The one lock over the resource manager's shared state. Callers are meant to use the
// library from one thread; the lock keeps a second thread from corrupting the tables.
#pragma once

#include <mutex>

namespace qorres {

std::recursive_mutex& StateMutex();

using StateLock = std::lock_guard<std::recursive_mutex>;

}  // namespace qorres
