// The video output: one window with a client area of a fixed size that shows finished back
// buffers. Implemented by the SDL and the headless back-ends; the composition root picks one.
#pragma once

#include <string>

#include "platform/Surface.h"
#include "platform/win_types.h"

namespace platform {

enum class PresentMode {
    Stretch,  // the whole back buffer stretched over the client area
    OneToOne  // the client-sized top left part, unstretched
};

class Display {
public:
    virtual ~Display() = default;

    // Opens (or re-opens) the window. The title is Big5. False when no window can be made.
    virtual bool Open(const std::string& titleBig5, int clientWidth, int clientHeight) = 0;
    virtual void Close() = 0;
    virtual bool IsOpen() const = 0;
    virtual void SetTitle(const std::string& titleBig5) = 0;
    virtual void Show(bool visible) = 0;

    virtual SIZE ClientSize() const = 0;
    // The desktop the window lives on; its depth is the display format's depth (15, 16, 24
    // or 32) and picks the format of the back buffer.
    virtual SIZE DesktopSize() const = 0;
    virtual int DesktopDepth() const = 0;
    PixelFormat Format() const;

    // Shows the back buffer (which must be in Format()); waitVBlank waits for the vertical
    // blank first. False when the window is not open or the format differs.
    virtual bool Present(const Surface& backBuffer, PresentMode mode, bool waitVBlank) = 0;

    // The system cursor over the client area.
    virtual void ShowCursor(bool visible) = 0;
    virtual bool CursorVisible() const = 0;
};

// Format of a depth: 15 -> 5-5-5, 16 -> 5-6-5, 24 -> 8-8-8, anything else -> 32-bit XRGB.
PixelFormat FormatForDepth(int depth);

inline PixelFormat Display::Format() const { return FormatForDepth(DesktopDepth()); }

}  // namespace platform
