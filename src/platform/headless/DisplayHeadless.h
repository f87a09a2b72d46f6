// The headless video output: no window; each presented frame is kept, readable by tests
// and screenshots. The desktop's size and depth are settable.
#pragma once

#include "platform/Display.h"

namespace platform {

class HeadlessDisplay : public Display {
public:
    HeadlessDisplay() = default;
    HeadlessDisplay(int desktopWidth, int desktopHeight, int desktopDepth)
        : m_desktop{desktopWidth, desktopHeight}, m_depth(desktopDepth) {}

    void SetDesktop(int width, int height, int depth) { m_desktop = {width, height}; m_depth = depth; }
    // Open fails while set (a machine without a display).
    void SetFailOpen(bool fail) { m_failOpen = fail; }

    bool Open(const std::string& titleBig5, int clientWidth, int clientHeight) override;
    void Close() override;
    bool IsOpen() const override { return m_open; }
    void SetTitle(const std::string& titleBig5) override { m_title = titleBig5; }
    void Show(bool visible) override { m_visible = visible; }
    SIZE ClientSize() const override { return m_client; }
    SIZE DesktopSize() const override { return m_desktop; }
    int DesktopDepth() const override { return m_depth; }
    bool Present(const Surface& backBuffer, PresentMode mode, bool waitVBlank) override;
    void ShowCursor(bool visible) override { m_cursor = visible; }
    bool CursorVisible() const override { return m_cursor; }

    // The client area as last presented (empty before the first frame).
    const Surface& Frame() const { return m_frame; }
    int PresentCount() const { return m_presents; }
    int VBlankWaits() const { return m_vblankWaits; }
    const std::string& Title() const { return m_title; }
    bool Visible() const { return m_visible; }

private:
    SIZE m_desktop{1024, 768};
    int m_depth = 32;
    SIZE m_client{0, 0};
    bool m_open = false;
    bool m_failOpen = false;
    bool m_visible = false;
    bool m_cursor = true;
    std::string m_title;
    Surface m_frame;
    int m_presents = 0;
    int m_vblankWaits = 0;
};

}  // namespace platform
