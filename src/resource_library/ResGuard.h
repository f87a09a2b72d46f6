// Runs one resource-manager operation under the state lock; any exception becomes the
// operation's failure result, so none leaves the library.
#pragma once

#include "resource_library/ResState.h"

namespace qorres {

template <class R, class F>
R Guarded(R failure, F&& body) noexcept {
    try {
        StateLock lock(StateMutex());
        return body();
    } catch (...) {
        return failure;
    }
}

template <class F>
void GuardedVoid(F&& body) noexcept {
    try {
        StateLock lock(StateMutex());
        body();
    } catch (...) {
    }
}

}  // namespace qorres
