// The base of a top-level frame window with a message map: created by Create (WM_CREATE),
// closed by WM_CLOSE (the default destroys it), destroyed by Destroy, and, when made with
// new, deleted after its last message. The application's main window ends the message loop
// when it is destroyed.
#pragma once

#include <string>

#include "platform/Window.h"

namespace platform {

class FrameWindow : public Window {
public:
    FrameWindow(std::string className, std::string title);
    FrameWindow(MessageQueue& queue, std::string className, std::string title);

    // Sends WM_CREATE; a result of -1 destroys the window and gives FALSE.
    bool Create();
    bool IsCreated() const { return created_; }

    // The frame deletes itself after destruction (the default, for frames made with new).
    void SetAutoDelete(bool autoDelete) { autoDelete_ = autoDelete; }
    // Destroying the frame posts WM_QUIT to its queue (set for the main window).
    void SetEndsLoop(bool endsLoop) { endsLoop_ = endsLoop; }

    // A box owned by this window.
    int MessageBox(const std::string& text, const std::string& caption, UINT type = MB_OK) const;

    // The frame window's own processing of a message (what a handler falls back to).
    LRESULT DefaultProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    // The derived frame's message map; TRUE when it took the message.
    virtual bool OnMapMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
    void PostNcDestroy() override;

private:
    void InstallMapHandler();

    bool created_ = false;
    bool autoDelete_ = true;
    bool endsLoop_ = false;
};

}  // namespace platform
