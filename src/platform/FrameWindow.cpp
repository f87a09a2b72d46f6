/*
 * Offers each message to the frame's map first and to the default processing when the map declines
 * it, and carries the frame from creation to deletion. The constructors install that handler,
 * Create sends WM_CREATE at most once, and PostNcDestroy is the last step.
 */
#include "platform/FrameWindow.h"

#include "platform/MessageBox.h"
#include "platform/MessageQueue.h"

namespace platform {

FrameWindow::FrameWindow(std::string className, std::string title)
    : Window(std::move(className), std::move(title)) {
    InstallMapHandler();
}

FrameWindow::FrameWindow(MessageQueue& queue, std::string className, std::string title)
    : Window(queue, std::move(className), std::move(title)) {
    InstallMapHandler();
}

void FrameWindow::InstallMapHandler() {
    ReplaceHandler([](Window& w, UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
        auto& frame = static_cast<FrameWindow&>(w);
        LRESULT result = 0;
        if (frame.OnMapMessage(message, wParam, lParam, result)) return result;
        return frame.DefaultProc(message, wParam, lParam);
    });
}

bool FrameWindow::Create() {
    if (!IsAlive() || created_) return false;
    // Set before the send, so a Create called from within the WM_CREATE handler returns false.
    created_ = true;
    if (Send(WM_CREATE, 0, 0) == -1) {
        Destroy();  // may delete this
        return false;
    }
    return true;
}

LRESULT FrameWindow::DefaultProc(UINT message, WPARAM wParam, LPARAM lParam) {
    return Window::DefaultProc(message, wParam, lParam);
}

int FrameWindow::MessageBox(const std::string& text, const std::string& caption, UINT type) const {
    return platform::MessageBox(this, text, caption, type);
}

bool FrameWindow::OnMapMessage(UINT, WPARAM, LPARAM, LRESULT&) { return false; }

void FrameWindow::PostNcDestroy() {
    // The queue is reached through this object, so quit is posted before the delete.
    if (endsLoop_) Queue().PostQuit(0);
    if (autoDelete_) delete this;
}

}  // namespace platform
