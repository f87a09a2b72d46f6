// The view: the child window the table is drawn into and the window's input goes to. The
// widget screen takes over its message handler; a paint renders one frame of the main
// window, and the close box closes the frame.
#pragma once

#include <functional>

#include "platform/Window.h"

class CFrameView : public platform::Window {
public:
    // `render` draws one frame of the main window `frame`.
    CFrameView(platform::WindowId frame, std::function<void()> render);

private:
    platform::WindowId m_Frame;
    std::function<void()> m_Render;
};
