/*
 * Holds a thread's waiting work and hands it out one item at a time. Get loops over Peek and Wait:
 * Peek runs sent messages in place, then yields a posted message, a quit or a due timer, in that
 * order. Other threads enter through Post, PostQuit and SendAndWait, which store their item under
 * a lock and then wake the owner. Each thread has one primary queue, and further queues made on
 * that thread share its list of sent messages, so a send is answered whichever of them is waiting.
 * Window handlers and timer callbacks run with mutex_ released.
 */
#include "platform/MessageQueue.h"

#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>

#include "platform/Clock.h"
#include "platform/RuntimeState.h"

namespace platform {
namespace {

constexpr UINT kMinimumTimerPeriod = 10;  // the platform's shortest timer period
constexpr long kEventSourceSliceMs = 10;

// The signed difference stays right when the tick count wraps: due 0xFFFFFFF0 and now 5 differ by
// 21, so the timer is due.
bool IsDue(DWORD now, DWORD due) { return static_cast<int32_t>(now - due) >= 0; }

}  // namespace

// A message sent from another thread, waiting for the owning thread to handle it.
struct MessageQueue::Sent {
    WindowId window;
    Message msg;
    MessageQueue* replyTo;  // the sender's queue, woken when the result is in
    LRESULT result = 0;
    bool done = false;  // guarded by replyTo->mutex_
};

MessageQueue::MessageQueue(PrimaryTag)
    : owner_(std::this_thread::get_id()), primary_(this), wakeFd_(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {}

// Construct it on the thread that will use it, because the primary is looked up for the calling
// thread.
MessageQueue::MessageQueue()
    : owner_(std::this_thread::get_id()), primary_(&ForThisThread()), wakeFd_(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {}

MessageQueue::~MessageQueue() {
    std::deque<std::shared_ptr<Sent>> pending;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        pending.swap(sent_);
    }
    // Senders still blocked in SendAndWait are released with result 0; otherwise they would wait
    // forever.
    for (auto& s : pending) {
        std::lock_guard<std::mutex> lock(s->replyTo->mutex_);
        s->done = true;
        s->replyTo->cv_.notify_all();
    }
    if (wakeFd_ >= 0) close(wakeFd_);
}

namespace {

// This thread's queue in the runtime of `generation`; the queue goes with the thread.
struct ThreadQueue {
    uint64_t generation = 0;
    MessageQueue* queue = nullptr;
    ~ThreadQueue() {
        if (!queue) return;
        detail::WithLiveRuntime(generation, [](detail::RuntimeState& s) {
            // Declared before the lock, so it is destroyed after the lock is released: the queue's
            // destructor takes other queues' mutexes and should not do that under queuesMutex.
            std::unique_ptr<MessageQueue> mine;
            std::lock_guard<std::mutex> lock(s.queuesMutex);
            auto it = s.queues.find(std::this_thread::get_id());
            if (it == s.queues.end()) return;
            mine = std::move(it->second);
            s.queues.erase(it);
        });
    }
};

}  // namespace

MessageQueue& MessageQueue::ForThisThread() {
    thread_local ThreadQueue mine;
    Runtime* runtime = Runtime::Live();
    // The cached pointer counts only within one runtime generation; a queue of an earlier runtime
    // may be gone.
    if (runtime && mine.queue && mine.generation == runtime->Generation()) return *mine.queue;
    detail::RuntimeState& s = detail::RequireState("a thread's message queue");
    std::lock_guard<std::mutex> lock(s.queuesMutex);
    auto& slot = s.queues[std::this_thread::get_id()];
    if (!slot) slot.reset(new MessageQueue(PrimaryTag{}));
    mine.generation = Runtime::Current().Generation();
    mine.queue = slot.get();
    return *slot;
}

void MessageQueue::Wake() {
    cv_.notify_all();
    if (wakeFd_ >= 0) {
        uint64_t one = 1;
        ssize_t n = write(wakeFd_, &one, sizeof one);
        (void)n;  // a full counter is still readable
    }
}

void MessageQueue::ClearWakeup() {
    uint64_t value;
    // One read returns the whole eventfd counter and sets it to 0: after three wake-ups the first
    // read yields 3 and the second fails at once, because the descriptor is non-blocking.
    while (wakeFd_ >= 0 && read(wakeFd_, &value, sizeof value) > 0) {
    }
}

bool MessageQueue::Post(WindowId window, UINT message, WPARAM wParam, LPARAM lParam) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        posted_.push_back(QueuedMessage{window, Message{message, wParam, lParam}, CurrentClock().Tick(), nullptr});
    }
    Wake();
    return true;
}

void MessageQueue::PostQuit(int exitCode) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Quit is a flag and not a queue entry, so posted messages still come first, and a second
        // call only replaces the exit code.
        quit_ = true;
        exitCode_ = exitCode;
    }
    Wake();
}

LRESULT MessageQueue::SendAndWait(WindowId window, UINT message, WPARAM wParam, LPARAM lParam) {
    MessageQueue& own = ForThisThread();
    auto sent = std::make_shared<Sent>(Sent{window, Message{message, wParam, lParam}, &own});
    {
        std::lock_guard<std::mutex> lock(primary_->mutex_);
        primary_->sent_.push_back(sent);
    }
    primary_->Wake();
    if (primary_ != this) {
        // A thread waiting in this queue checked the primary under this queue's lock: take
        // it once, so the wake-up cannot fall between its check and its wait.
        { std::lock_guard<std::mutex> lock(mutex_); }
        Wake();
    }
    for (;;) {
        {
            std::unique_lock<std::mutex> lock(own.mutex_);
            // Waits on the sender's own queue, where both the answer and incoming sends are
            // signalled. A thread that sends to itself finds its own entry here and handles it
            // below, so it does not block.
            own.cv_.wait(lock, [&] { return sent->done || !own.sent_.empty(); });
            if (sent->done) return sent->result;
        }
        own.HandleSentMessages();  // someone sent to us meanwhile: answer, or both would wait
    }
}

bool MessageQueue::HandleSentMessages() {
    if (primary_ != this) return primary_->HandleSentMessages();
    bool any = false;
    for (;;) {
        std::shared_ptr<Sent> sent;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (sent_.empty()) return any;
            sent = sent_.front();
            // Removed before it is handled and with the lock released, since the handler may pump
            // or send again and must not meet the same entry twice.
            sent_.pop_front();
        }
        any = true;
        LRESULT result = 0;
        if (Window* w = WindowFromId(sent->window)) result = w->Dispatch(sent->msg.message, sent->msg.wParam, sent->msg.lParam);
        // A vanished window still gets its sender an answer, 0. Notifying under this lock keeps
        // the sender from returning, and its queue from going away, before notify_all has
        // finished.
        std::lock_guard<std::mutex> lock(sent->replyTo->mutex_);
        sent->result = result;
        sent->done = true;
        sent->replyTo->cv_.notify_all();
    }
}

bool MessageQueue::TakePosted(QueuedMessage& out, bool remove) {
    if (posted_.empty()) return false;
    out = posted_.front();
    if (remove) posted_.pop_front();
    return true;
}

bool MessageQueue::TakeTimer(QueuedMessage& out, bool remove) {
    DWORD now = CurrentClock().Tick();
    Timer* best = nullptr;
    for (Timer& t : timers_) {
        if (!IsDue(now, t.due)) continue;
        // The one that has waited longest, then the one set first.
        if (!best || static_cast<int32_t>(t.due - best->due) < 0 ||
            (t.due == best->due && t.serial < best->serial))
            best = &t;
    }
    if (!best) return false;
    out = QueuedMessage{best->window, Message{WM_TIMER, best->id, 0}, now, best->callback};
    // A timer due at 100 with period 50 that is first seen at 370 gives one message and is next
    // due at 420, though six expiries have passed.
    if (remove) best->due = now + best->period;  // no catching up: one expiry however late
    return true;
}

void MessageQueue::SetEventSource(std::function<void()> pump) { eventSource_ = std::move(pump); }

bool MessageQueue::Peek(QueuedMessage& out, bool remove) {
    if (eventSource_) eventSource_();
    // Must come before the lock, which it takes itself. Handlers can therefore run even when the
    // caller only peeks with remove false.
    HandleSentMessages();
    std::lock_guard<std::mutex> lock(mutex_);
    if (TakePosted(out, remove)) return true;
    if (quit_) {
        out = QueuedMessage{0, Message{WM_QUIT, static_cast<WPARAM>(exitCode_), 0}, CurrentClock().Tick(), nullptr};
        if (remove) quit_ = false;
        return true;
    }
    return TakeTimer(out, remove);
}

bool MessageQueue::HasSent() const {
    // The primary's list is read without locking, so the caller must already hold mutex_, as Wait
    // does; locking it again would deadlock.
    if (primary_ == this) return !sent_.empty();
    std::lock_guard<std::mutex> lock(primary_->mutex_);  // always this queue's lock, then the primary's
    return !primary_->sent_.empty();
}

bool MessageQueue::Ready() const {
    if (HasSent() || !posted_.empty() || quit_) return true;
    DWORD now = CurrentClock().Tick();
    return std::any_of(timers_.begin(), timers_.end(), [now](const Timer& t) { return IsDue(now, t.due); });
}

// Gives -1 when no timer is set and 0 when one is already due. The caller holds mutex_.
long MessageQueue::MsUntilNextTimer() const {
    DWORD now = CurrentClock().Tick();
    long best = -1;
    for (const Timer& t : timers_) {
        long wait = std::max<long>(0, static_cast<int32_t>(t.due - now));
        if (best < 0 || wait < best) best = wait;
    }
    return best;
}

void MessageQueue::Wait() {
    std::unique_lock<std::mutex> lock(mutex_);
    auto ready = [this] { return Ready(); };
    while (!ready()) {
        long ms = MsUntilNextTimer();
        if (eventSource_) {
            // The event source has to be called to bring in its events, so no wait exceeds one
            // slice: a timer 250 ms away waits 10, one 4 ms away waits 4.
            if (ms < 0 || ms > kEventSourceSliceMs) ms = kEventSourceSliceMs;
            CurrentClock().WaitFor(lock, cv_, static_cast<DWORD>(ms), ready);
            // The event source may post to this queue, which needs the same mutex.
            lock.unlock();
            eventSource_();
            lock.lock();
            continue;
        }
        if (ms < 0) {
            cv_.wait(lock, ready);
        } else {
            CurrentClock().WaitFor(lock, cv_, static_cast<DWORD>(ms), ready);
        }
    }
}

// Wait also returns for a sent message, which Peek handles without yielding anything, so the loop
// then waits again.
bool MessageQueue::Get(QueuedMessage& out) {
    while (!Peek(out, true)) Wait();
    return out.msg.message != WM_QUIT;
}

LRESULT MessageQueue::Dispatch(const QueuedMessage& message) {
    Window* w = WindowFromId(message.window);
    // The window may have been destroyed after the message was taken; its timer callback is
    // skipped too.
    if (!w) return 0;
    if (message.msg.message == WM_TIMER && message.timerCallback) {
        (*message.timerCallback)(*w, message.msg.wParam, message.time);
        return 0;
    }
    return w->Dispatch(message.msg.message, message.msg.wParam, message.msg.lParam);
}

void MessageQueue::SetTimer(WindowId window, UINT_PTR id, UINT periodMs, TimerCallback callback) {
    UINT period = std::max(periodMs, kMinimumTimerPeriod);
    DWORD due = CurrentClock().Tick() + period;
    // The message being dispatched shares the callback, so a callback can kill or replace its own
    // timer while it runs.
    auto cb = callback ? std::make_shared<TimerCallback>(std::move(callback)) : nullptr;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        auto it = std::find_if(timers_.begin(), timers_.end(),
                               [&](const Timer& t) { return t.window == window && t.id == id; });
        if (it != timers_.end()) {
            // Setting an existing timer restarts its period but keeps its serial, and so its rank
            // among timers due at the same tick.
            it->period = period;
            it->due = due;
            it->callback = std::move(cb);
        } else {
            timers_.push_back(Timer{window, id, period, due, timerSerial_++, std::move(cb)});
        }
    }
    Wake();
}

bool MessageQueue::KillTimer(WindowId window, UINT_PTR id) {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = std::find_if(timers_.begin(), timers_.end(),
                           [&](const Timer& t) { return t.window == window && t.id == id; });
    if (it == timers_.end()) return false;
    timers_.erase(it);
    return true;
}

void MessageQueue::Forget(WindowId window) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        posted_.erase(std::remove_if(posted_.begin(), posted_.end(),
                                     [&](const QueuedMessage& m) { return m.window == window; }),
                      posted_.end());
        timers_.erase(std::remove_if(timers_.begin(), timers_.end(), [&](const Timer& t) { return t.window == window; }),
                      timers_.end());
    }
    // Sent messages wait in the primary, even when this is a further queue of the thread.
    primary_->DropSentFor(window);
}

void MessageQueue::DropSentFor(WindowId window) {
    // Gathered first and answered after mutex_ is released: the sender's queue can be this very
    // one, and holding two queues' locks in arbitrary order could deadlock.
    std::deque<std::shared_ptr<Sent>> dropped;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        for (auto it = sent_.begin(); it != sent_.end();) {
            if ((*it)->window == window) {
                dropped.push_back(*it);
                it = sent_.erase(it);
            } else {
                ++it;
            }
        }
    }
    for (auto& s : dropped) {
        std::lock_guard<std::mutex> lock(s->replyTo->mutex_);
        // The result stays 0, the same answer as for a window that no longer exists.
        s->done = true;
        s->replyTo->cv_.notify_all();
    }
}

}  // namespace platform
