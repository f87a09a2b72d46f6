/*
 * Drives a MessageQueue: takes messages, dispatches them and fills empty moments with idle calls.
 * Run blocks in Get once idle work is finished, while PumpMessage and PumpReady let other code
 * handle messages in between. WM_QUIT is not dispatched by any of them.
 */
#include "platform/MessageLoop.h"

namespace platform {

bool MessageLoop::IsIdleMessage(const QueuedMessage& message) {
    UINT m = message.msg.message;
    if (m == WM_MOUSEMOVE || m == WM_NCMOUSEMOVE) {
        // The same message number and the same point are both needed for a repeat.
        bool repeat = haveLastMove_ && lastMoveMessage_ == m && lastMovePoint_ == message.msg.lParam;
        haveLastMove_ = true;
        lastMoveMessage_ = m;
        lastMovePoint_ = message.msg.lParam;
        return !repeat;
    }
    return m != WM_PAINT && m != WM_SYSTIMER;
}

bool MessageLoop::PumpMessage() {
    QueuedMessage message;
    if (!queue_.Get(message)) {
        exitCode_ = static_cast<int>(message.msg.wParam);
        return false;
    }
    MessageQueue::Dispatch(message);
    return true;
}

int MessageLoop::PumpReady() {
    int count = 0;
    QueuedMessage message;
    while (queue_.Peek(message, true)) {
        if (message.msg.message == WM_QUIT) {
            // Peek has already cleared the quit flag, so without this the outer loop would never
            // end.
            queue_.PostQuit(static_cast<int>(message.msg.wParam));  // leave it for Run
            break;
        }
        MessageQueue::Dispatch(message);
        ++count;
    }
    return count;
}

int MessageLoop::Run(const IdleHandler& onIdle) {
    bool idle = true;
    LONG idleCount = 0;
    QueuedMessage peeked;
    for (;;) {
        // Peeks without removing, so a message that arrives between idle calls is left for Get.
        while (idle && onIdle && !queue_.Peek(peeked, false)) {
            if (!onIdle(idleCount++)) idle = false;
        }
        do {
            QueuedMessage message;
            if (!queue_.Get(message)) {
                exitCode_ = static_cast<int>(message.msg.wParam);
                return exitCode_;
            }
            MessageQueue::Dispatch(message);
            if (IsIdleMessage(message)) {
                idle = true;
                idleCount = 0;
            }
        } while (queue_.Peek(peeked, false));
    }
}

}  // namespace platform
