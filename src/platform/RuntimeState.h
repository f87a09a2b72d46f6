// What a Runtime holds. Internal to the platform layer: other code reaches these through
// their own headers (Window.h, MessageQueue.h, Clock.h, MessageBox.h, Devices.h, UiGate.h,
// LobbyLink.h).
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <unordered_map>

#include "platform/Devices.h"
#include "platform/Runtime.h"
#include "platform/Window.h"

namespace platform {

class Clock;
class LobbyLink;
class MessageBoxes;
class MessageQueue;

namespace detail {

struct RuntimeState {
    RuntimeState();
    ~RuntimeState();

    // Every live window by identity. Posting by identity holds the lock, so a window cannot
    // be destroyed half-way through a post.
    std::mutex windowsMutex;
    std::unordered_map<WindowId, Window*> windows;

    // Each thread's own queue, made on its first use and dropped when the thread ends.
    std::mutex queuesMutex;
    std::unordered_map<std::thread::id, std::unique_ptr<MessageQueue>> queues;

    std::atomic<Clock*> clock{nullptr};
    std::atomic<MessageBoxes*> boxes{nullptr};

    std::mutex devicesMutex;
    Devices devices;

    std::recursive_mutex uiGate;

    std::mutex lobbyMutex;
    std::unique_ptr<LobbyLink> lobby;
};

// The live runtime's state, or nullptr.
RuntimeState* LiveState();
// Runs `action` on the state of the runtime of that generation if it is still the live one;
// the runtime cannot be dropped meanwhile.
void WithLiveRuntime(uint64_t generation, const std::function<void(RuntimeState&)>& action);
// The live runtime's state; ends the program with a message naming `what` when there is none.
RuntimeState& RequireState(const char* what);

}  // namespace detail
}  // namespace platform
