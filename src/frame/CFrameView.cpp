/*
 * Installs one message handler at construction that answers paint and close itself and passes
 * other messages to DefaultProc.
 */
#include "frame/CFrameView.h"

CFrameView::CFrameView(platform::WindowId frame, std::function<void()> render)
    : platform::Window("AfxFrameView", ""), m_Frame(frame), m_Render(std::move(render)) {
    ReplaceHandler([this](platform::Window& w, UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
        switch (message) {
        case WM_PAINT:
            if (m_Render) m_Render();
            return 0;
        case WM_CLOSE:
            // Posts to the frame and skips DefaultProc, leaving the closing to the frame.
            platform::PostTo(m_Frame, WM_CLOSE);
            return 0;
        default:
            return static_cast<CFrameView&>(w).DefaultProc(message, wParam, lParam);
        }
    });
}
