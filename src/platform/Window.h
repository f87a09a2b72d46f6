// A window: a class name and title, a replaceable message handler, posted and sent messages
// and timers. Every window belongs to the message queue of one thread (its owning thread).
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/win_types.h"

namespace platform {

class MessageQueue;
class Window;

// A window's identity within the process, pointer-sized; 0 is no window. Safe to keep after
// the window is gone (PostTo then fails).
using WindowId = uintptr_t;

// Called at a timer's expiry in place of a WM_TIMER to the handler.
using TimerCallback = std::function<void(Window& window, UINT_PTR id, DWORD tick)>;

class Window {
public:
    using Handler = std::function<LRESULT(Window& window, UINT message, WPARAM wParam, LPARAM lParam)>;

    // Belongs to the calling thread's queue.
    Window(std::string className, std::string title);
    Window(MessageQueue& queue, std::string className, std::string title);
    virtual ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    WindowId Id() const { return id_; }
    const std::string& ClassName() const { return className_; }
    std::string Title() const;  // any thread
    void SetTitle(std::string title);
    MessageQueue& Queue() const { return queue_; }
    bool IsAlive() const { return alive_.load(); }

    // Installs `handler` and returns the one it replaced; the new handler may chain to it.
    // Putting the returned one back undoes the replacement.
    Handler ReplaceHandler(Handler handler);
    // Calls the handler on the owning thread and returns its result; from another thread it
    // waits until the owning thread has handled it. 0 once the window is destroyed.
    LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    // Thread-safe; FALSE once the window is destroyed.
    bool Post(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);

    // Owning thread. Each expiry gives a WM_TIMER (wParam = id) or calls `callback`. Setting an
    // id again restarts its period; WM_TIMER comes after every posted message and at most one
    // per timer is ever pending; a killed timer fires no more.
    bool SetTimer(UINT_PTR id, UINT periodMs, TimerCallback callback = nullptr);
    bool KillTimer(UINT_PTR id);

    // WM_DESTROY, then WM_NCDESTROY to the handler; what is still queued for the window is
    // dropped; then PostNcDestroy, after the outermost message of the window has returned.
    void Destroy();

    void Show(bool visible) { visible_ = visible; }
    bool IsVisible() const { return visible_; }

    // The message goes straight to the handler (no queue), on the owning thread.
    LRESULT Dispatch(UINT message, WPARAM wParam, LPARAM lParam);

protected:
    // Default processing of a message nobody handled: WM_CLOSE destroys the window; the
    // result is 0.
    virtual LRESULT DefaultProc(UINT message, WPARAM wParam, LPARAM lParam);
    // Runs once the window is destroyed and its last message returned; a window made with
    // new may delete itself here.
    virtual void PostNcDestroy() {}

private:
    void Unregister();

    MessageQueue& queue_;
    const WindowId id_;
    const std::string className_;
    mutable std::mutex titleMutex_;
    std::string title_;
    std::shared_ptr<const Handler> handler_;
    bool destroying_ = false;
    std::atomic<bool> alive_{true};
    bool visible_ = false;
    int depth_ = 0;
    bool ncDestroyPending_ = false;
};

// Thread-safe post by identity, for threads and libraries that must not hold a pointer to a
// window that may go away. FALSE when the window is gone.
bool PostTo(WindowId window, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);

// Sends by identity from any thread (see Window::Send); 0 when the window is gone.
LRESULT SendTo(WindowId window, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);

// Class name and title of a live window of this process, from any thread; FALSE when gone.
bool DescribeWindow(WindowId window, std::string& className, std::string& title);

// A fresh identity; also used for windows of other processes that the lobby link knows.
WindowId NewWindowId();

// The live window of this process with the identity, or nullptr. The pointer is only safe on
// the window's owning thread.
Window* WindowFromId(WindowId id);

}  // namespace platform
