// A thread's message queue: posted messages, messages sent from other threads, timers and
// the quit request. Posting and sending work from any thread; the rest only on the owning
// thread.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/Message.h"
#include "platform/Window.h"

namespace platform {

struct QueuedMessage {
    WindowId window = 0;  // 0: a message for the thread itself (WM_QUIT)
    Message msg;
    DWORD time = 0;
    std::shared_ptr<TimerCallback> timerCallback;  // set for a WM_TIMER of a timer with callback
};

class MessageQueue {
public:
    // Owned by the constructing thread. Messages sent from other threads to any queue of a
    // thread wait in that thread's own queue (ForThisThread), so that one wait serves them all.
    MessageQueue();
    ~MessageQueue();
    MessageQueue(const MessageQueue&) = delete;
    MessageQueue& operator=(const MessageQueue&) = delete;

    // The calling thread's queue in the live runtime, made on first use and dropped when the
    // thread ends.
    static MessageQueue& ForThisThread();

    bool IsOwnerThread() const { return std::this_thread::get_id() == owner_; }

    // Any thread.
    bool Post(WindowId window, UINT message, WPARAM wParam, LPARAM lParam);
    void PostQuit(int exitCode);
    // Hands the message to the owning thread and waits for its result (0 if the window is
    // gone before it is handled). While waiting, messages sent to the caller's own queue are
    // handled.
    LRESULT SendAndWait(WindowId window, UINT message, WPARAM wParam, LPARAM lParam);

    // Owning thread. Messages sent from other threads are handled inside these calls.
    // Order: posted messages, then the quit request, then due timers.
    bool Peek(QueuedMessage& out, bool remove);
    // Waits for a message; FALSE for WM_QUIT (out.msg.wParam holds the exit code).
    bool Get(QueuedMessage& out);
    // Waits until a message can be peeked.
    void Wait();
    // Handles only the messages sent from other threads; TRUE if it handled any.
    bool HandleSentMessages();
    static LRESULT Dispatch(const QueuedMessage& message);

    // Timers (owning thread).
    void SetTimer(WindowId window, UINT_PTR id, UINT periodMs, TimerCallback callback);
    bool KillTimer(WindowId window, UINT_PTR id);
    // Drops everything queued for the window and its timers.
    void Forget(WindowId window);

    // A back-end's window events: called on the owning thread whenever the queue is looked
    // at, and every 10 ms while it waits, so that it can post what arrived. Null removes it.
    void SetEventSource(std::function<void()> pump);

    // A descriptor that becomes readable when something is posted or sent; read it empty
    // with ClearWakeup. Lets a thread wait for its queue and a socket together.
    int WakeupFd() const { return wakeFd_; }
    void ClearWakeup();

private:
    struct Sent;
    struct PrimaryTag {};
    explicit MessageQueue(PrimaryTag);
    bool HasSent() const;  // with mutex_ held
    void DropSentFor(WindowId window);
    struct Timer {
        WindowId window;
        UINT_PTR id;
        UINT period;
        DWORD due;
        unsigned long serial;
        std::shared_ptr<TimerCallback> callback;
    };

    bool TakePosted(QueuedMessage& out, bool remove);
    bool TakeTimer(QueuedMessage& out, bool remove);
    bool Ready() const;  // with mutex_ held
    long MsUntilNextTimer() const;  // with mutex_ held; -1 without timers
    void Wake();

    const std::thread::id owner_;
    MessageQueue* primary_;  // the owning thread's own queue; this for that one
    mutable std::mutex mutex_;
    std::condition_variable cv_;
    std::deque<QueuedMessage> posted_;
    std::deque<std::shared_ptr<Sent>> sent_;
    std::vector<Timer> timers_;
    unsigned long timerSerial_ = 0;
    bool quit_ = false;
    int exitCode_ = 0;
    int wakeFd_ = -1;
    std::function<void()> eventSource_;  // owning thread only
};

}  // namespace platform
