/*
 * Keeps windows in a registry keyed by id and brings messages to their handlers. A message sent on
 * the owning thread goes straight to Dispatch; one from another thread, and every posted one, goes
 * through the window's queue. The free functions find a window by id under windowsMutex, the lock
 * that registering and unregistering also take. depth_ counts the messages in progress, so that
 * PostNcDestroy, which may delete the window, waits for the outermost one.
 */
#include "platform/Window.h"

#include "platform/MessageQueue.h"
#include "platform/RuntimeState.h"

namespace platform {
namespace {

detail::RuntimeState& Registry() { return detail::RequireState("a window"); }

std::atomic<WindowId> nextId{0x100};

}  // namespace

WindowId NewWindowId() { return nextId.fetch_add(1); }

Window::Window(std::string className, std::string title)
    : Window(MessageQueue::ForThisThread(), std::move(className), std::move(title)) {}

Window::Window(MessageQueue& queue, std::string className, std::string title)
    : queue_(queue), id_(NewWindowId()), className_(std::move(className)), title_(std::move(title)) {
    detail::RuntimeState& r = Registry();
    std::lock_guard<std::mutex> lock(r.windowsMutex);
    r.windows[id_] = this;
}

Window::~Window() {
    // A window deleted without Destroy leaves the registry and the queue but gets no WM_DESTROY.
    if (alive_) Unregister();
}

void Window::Unregister() {
    {
        detail::RuntimeState& r = Registry();
        std::lock_guard<std::mutex> lock(r.windowsMutex);
        r.windows.erase(id_);
        alive_ = false;
    }
    // Comes after the erase: PostTo posts while holding windowsMutex, so its message is either
    // already queued and dropped here, or finds no window.
    queue_.Forget(id_);
}

std::string Window::Title() const {
    std::lock_guard<std::mutex> lock(titleMutex_);
    return title_;
}

void Window::SetTitle(std::string title) {
    std::lock_guard<std::mutex> lock(titleMutex_);
    title_ = std::move(title);
}

Window::Handler Window::ReplaceHandler(Handler handler) {
    Handler previous;
    if (handler_) {
        previous = *handler_;
    } else {
        // With no handler installed the caller still gets something callable, so chaining needs no
        // null check.
        previous = [](Window& w, UINT m, WPARAM wp, LPARAM lp) { return w.DefaultProc(m, wp, lp); };
    }
    // An empty handler goes back to DefaultProc.
    handler_ = handler ? std::make_shared<const Handler>(std::move(handler)) : nullptr;
    return previous;
}

LRESULT Window::Dispatch(UINT message, WPARAM wParam, LPARAM lParam) {
    // Hold the handler: it may be replaced, or the window destroyed, while it runs.
    std::shared_ptr<const Handler> handler = handler_;
    ++depth_;
    LRESULT result = handler ? (*handler)(*this, message, wParam, lParam) : DefaultProc(message, wParam, lParam);
    // The result is already in a local, because no member may be touched after PostNcDestroy.
    if (--depth_ == 0 && ncDestroyPending_) {
        ncDestroyPending_ = false;
        PostNcDestroy();  // may delete this
    }
    return result;
}

LRESULT Window::DefaultProc(UINT message, WPARAM, LPARAM) {
    if (message == WM_CLOSE) Destroy();
    return 0;
}

LRESULT Window::Send(UINT message, WPARAM wParam, LPARAM lParam) {
    if (!alive_) return 0;
    if (queue_.IsOwnerThread()) return Dispatch(message, wParam, lParam);
    return queue_.SendAndWait(id_, message, wParam, lParam);
}

bool Window::Post(UINT message, WPARAM wParam, LPARAM lParam) {
    if (!alive_) return false;
    return queue_.Post(id_, message, wParam, lParam);
}

bool Window::SetTimer(UINT_PTR id, UINT periodMs, TimerCallback callback) {
    if (!alive_) return false;
    queue_.SetTimer(id_, id, periodMs, std::move(callback));
    return true;
}

bool Window::KillTimer(UINT_PTR id) { return queue_.KillTimer(id_, id); }

void Window::Destroy() {
    // destroying_ stops a handler that calls Destroy again during WM_DESTROY. alive_ stays true
    // until Unregister, so the handler can still send and post during both messages.
    if (!alive_ || destroying_) return;
    destroying_ = true;
    ++depth_;  // PostNcDestroy waits for the end of the outermost message
    Dispatch(WM_DESTROY, 0, 0);
    Dispatch(WM_NCDESTROY, 0, 0);
    Unregister();
    // Called from a WM_CLOSE handler, depth_ goes from 1 to 2 and back to 1 here, so the outer
    // Dispatch runs PostNcDestroy. Called outside any message it returns to 0 and runs at once.
    if (--depth_ == 0) {
        PostNcDestroy();  // may delete this
    } else {
        ncDestroyPending_ = true;
    }
}

bool PostTo(WindowId window, UINT message, WPARAM wParam, LPARAM lParam) {
    detail::RuntimeState* r = detail::LiveState();
    if (!r) return {};
    std::lock_guard<std::mutex> lock(r->windowsMutex);
    auto it = r->windows.find(window);
    if (it == r->windows.end()) return false;
    // Posting under the lock keeps the window registered, and so its queue reference usable, until
    // the message is in.
    return it->second->Queue().Post(window, message, wParam, lParam);
}

LRESULT SendTo(WindowId window, UINT message, WPARAM wParam, LPARAM lParam) {
    Window* local = nullptr;
    MessageQueue* queue = nullptr;
    {
        detail::RuntimeState* r = detail::LiveState();
        if (!r) return 0;
        std::lock_guard<std::mutex> lock(r->windowsMutex);
        auto it = r->windows.find(window);
        if (it == r->windows.end()) return 0;
        if (it->second->Queue().IsOwnerThread()) {
            local = it->second;  // only this thread can destroy it
        } else {
            queue = &it->second->Queue();
        }
    }
    // Both calls run after windowsMutex is released: a handler may create, destroy or look up
    // windows, which locks this non-recursive mutex again.
    if (local) return local->Dispatch(message, wParam, lParam);
    return queue->SendAndWait(window, message, wParam, lParam);
}

bool DescribeWindow(WindowId window, std::string& className, std::string& title) {
    detail::RuntimeState* r = detail::LiveState();
    if (!r) return {};
    std::lock_guard<std::mutex> lock(r->windowsMutex);  // the window cannot go while it is held
    auto it = r->windows.find(window);
    if (it == r->windows.end()) return false;
    className = it->second->ClassName();
    // Takes titleMutex_ inside windowsMutex; SetTitle holds titleMutex_ alone, so the two cannot
    // deadlock.
    title = it->second->Title();
    return true;
}

Window* WindowFromId(WindowId id) {
    detail::RuntimeState* r = detail::LiveState();
    if (!r) return {};
    std::lock_guard<std::mutex> lock(r->windowsMutex);
    auto it = r->windows.find(id);
    return it == r->windows.end() ? nullptr : it->second;
}

}  // namespace platform
