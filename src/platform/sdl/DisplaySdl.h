// The SDL2 video output: a window of the client size, a renderer and a streaming texture in
// the back buffer's format. The desktop depth comes from the settings (16 or 32).
#pragma once

#include <cstdint>
#include <string>

#include "platform/Display.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

namespace platform {

class SdlDisplay : public Display {
public:
    explicit SdlDisplay(int depth = 32);
    ~SdlDisplay() override;

    bool Open(const std::string& titleBig5, int clientWidth, int clientHeight) override;
    void Close() override;
    bool IsOpen() const override { return m_window != nullptr; }
    void SetTitle(const std::string& titleBig5) override;
    void Show(bool visible) override;
    SIZE ClientSize() const override { return m_client; }
    SIZE DesktopSize() const override;
    int DesktopDepth() const override { return m_depth; }
    bool Present(const Surface& backBuffer, PresentMode mode, bool waitVBlank) override;
    void ShowCursor(bool visible) override;
    bool CursorVisible() const override { return m_cursor; }

    // The window must be drawn again at the next present even if the frame is unchanged
    // (it was exposed, shown or resized).
    void Invalidate() { m_stale = true; }
    // The SDL renderer in use ("software", "opengl", ...); empty without a window.
    std::string RendererName() const;

    // Reads the window's rendered pixels back as 32-bit XRGB (smoke tests).
    bool ReadBack(Surface* out) const;
    SDL_Window* Window() const { return m_window; }
    uint32_t WindowId() const;

private:
    void Draw() const;

    int m_depth;
    PresentMode m_mode = PresentMode::Stretch;
    SIZE m_textureSize{0, 0};
    bool m_cursor = true;
    bool m_vsync = false;
    bool m_stale = true;  // the window needs drawing whatever the frame
    Surface m_shown;      // the frame the texture holds
    SIZE m_client{0, 0};
    SDL_Window* m_window = nullptr;
    SDL_Renderer* m_renderer = nullptr;
    SDL_Texture* m_texture = nullptr;
    mutable bool m_videoInit = false;  // the desktop may be asked for before the window opens
};

}  // namespace platform
