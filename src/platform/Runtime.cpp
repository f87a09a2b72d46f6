/*
 * Publishes the one live Runtime through an atomic pointer and gives the rest of the platform
 * access to its state. Readers load the pointer without a lock; making or dropping a runtime
 * changes it under liveMutex, which WithLiveRuntime also holds while its action runs. LiveState
 * leaves a missing runtime to the caller, while RequireState and Runtime::Current abort. Devices
 * and the lobby link have mutexes of their own inside the state.
 */
#include "platform/Runtime.h"

#include <cstdio>
#include <cstdlib>

#include "platform/LobbyLink.h"
#include "platform/MessageQueue.h"
#include "platform/RuntimeState.h"
#include "platform/UiGate.h"

namespace platform {
namespace {

std::atomic<Runtime*> live{nullptr};
std::atomic<uint64_t> generations{0};
std::mutex liveMutex;  // held while the live runtime changes

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "platform: %s\n", what);
    std::abort();
}

}  // namespace

namespace detail {

RuntimeState::RuntimeState() = default;

RuntimeState::~RuntimeState() {
    // The lobby link serves published windows from its own thread: it goes first, then the
    // queues (which may still name windows), then the registry.
    lobby.reset();
    queues.clear();
    // The registry holds plain pointers, so leftover windows are reported here but not deleted.
    if (!windows.empty())
        std::fprintf(stderr, "platform: %zu window(s) outlived the runtime\n", windows.size());
}

// Nothing keeps the state alive for the caller: the pointer is good only until the runtime is
// dropped.
RuntimeState* LiveState() {
    Runtime* r = live.load(std::memory_order_acquire);
    return r ? &r->State() : nullptr;
}

RuntimeState& RequireState(const char* what) {
    RuntimeState* s = LiveState();
    if (!s) {
        std::fprintf(stderr, "platform: %s needs a live platform::Runtime (make one in main)\n", what);
        std::abort();
    }
    return *s;
}

// ~Runtime needs liveMutex to withdraw the pointer, so it waits for a running action. The action
// must not make or drop a runtime or call this again, as the mutex is not recursive. With another
// generation live, say 2 when the caller remembers 1, the action is silently skipped.
void WithLiveRuntime(uint64_t generation, const std::function<void(RuntimeState&)>& action) {
    std::lock_guard<std::mutex> lock(liveMutex);
    Runtime* r = live.load();
    if (r && r->Generation() == generation) action(r->State());
}

}  // namespace detail

// The counter is raised before it is read, so the first runtime gets 1.
Runtime::Runtime() : generation_(++generations), state_(std::make_unique<detail::RuntimeState>()) {
    std::lock_guard<std::mutex> lock(liveMutex);
    if (live.load()) Fail("a second platform::Runtime in one process");
    live.store(this, std::memory_order_release);
}

Runtime::~Runtime() {
    // The shared lobby link goes first, while the runtime is live: its teardown answers the
    // requests still being served through this thread's queue.
    std::unique_ptr<LobbyLink> lobby;
    {
        // Only the move happens under the lock; the link is destroyed after it is released, so its
        // teardown does not run with lobbyMutex held.
        std::lock_guard<std::mutex> lock(state_->lobbyMutex);
        lobby = std::move(state_->lobby);
    }
    lobby.reset();
    {
        std::lock_guard<std::mutex> lock(liveMutex);
        // Withdrawn before the state is destroyed, so that later lookups find no runtime instead
        // of a dying one.
        live.store(nullptr, std::memory_order_release);
    }
    state_.reset();
}

Runtime& Runtime::Current() {
    Runtime* r = live.load(std::memory_order_acquire);
    if (!r) Fail("no live platform::Runtime (make one in main)");
    return *r;
}

Runtime* Runtime::Live() { return live.load(std::memory_order_acquire); }

// Returns a copy taken under the lock, or default Devices without a runtime.
Devices CurrentDevices() {
    detail::RuntimeState* s = detail::LiveState();
    if (!s) return {};
    std::lock_guard<std::mutex> lock(s->devicesMutex);
    return s->devices;
}

// Swaps under one lock and hands back the former set, so the caller can reinstall it.
Devices InstallDevices(const Devices& devices) {
    detail::RuntimeState& s = detail::RequireState("installing devices");
    std::lock_guard<std::mutex> lock(s.devicesMutex);
    Devices previous = s.devices;
    s.devices = devices;
    return previous;
}

std::recursive_mutex& UiGate() { return detail::RequireState("the user-interface gate").uiGate; }

LobbyLink& LobbyLink::Shared() {
    detail::RuntimeState& s = detail::RequireState("the shared lobby link");
    std::lock_guard<std::mutex> lock(s.lobbyMutex);
    // Made under the lock, so threads that ask at the same time get the same link. Its constructor
    // must not call Shared.
    if (!s.lobby) s.lobby = std::make_unique<LobbyLink>();
    return *s.lobby;
}

}  // namespace platform
