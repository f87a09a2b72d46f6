// The message loop with idle processing, as the application class runs it: while the queue
// is empty, OnIdle(count) with a rising count until it returns FALSE; every message that is
// not a mere repeat (a mouse move to the same place, WM_PAINT, the system timer) resets the
// count to 0. The loop ends with WM_QUIT and returns its exit code.
#pragma once

#include <functional>

#include "platform/MessageQueue.h"

namespace platform {

class MessageLoop {
public:
    using IdleHandler = std::function<bool(LONG count)>;

    explicit MessageLoop(MessageQueue& queue = MessageQueue::ForThisThread()) : queue_(queue) {}

    int Run(const IdleHandler& onIdle = nullptr);

    // Gets and dispatches one message, waiting for it; FALSE for WM_QUIT.
    bool PumpMessage();
    // Dispatches what is ready now without waiting (a quit request stays queued); returns
    // how many messages it dispatched.
    int PumpReady();
    int ExitCode() const { return exitCode_; }

    // FALSE for messages that should not restart idle processing.
    bool IsIdleMessage(const QueuedMessage& message);

private:
    MessageQueue& queue_;
    int exitCode_ = 0;
    bool haveLastMove_ = false;
    UINT lastMoveMessage_ = 0;
    LPARAM lastMovePoint_ = 0;
};

}  // namespace platform
