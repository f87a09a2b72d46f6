#include "platform/sdl/DisplaySdl.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

#include "platform/Codepage.h"

namespace platform {
namespace {

uint32_t SdlFormatOf(const PixelFormat& f) {
    switch (f.bits) {
    case 15: return SDL_PIXELFORMAT_RGB555;
    case 16: return SDL_PIXELFORMAT_RGB565;
    case 24: return SDL_PIXELFORMAT_BGR24;  // bytes blue, green, red, as our 24-bit pixels
    default: return SDL_PIXELFORMAT_RGB888;
    }
}

// SDL falls back on drivers that show nothing ("offscreen", "dummy") when there is no display:
// a window there is a display only when that driver was asked for by name.
bool ShowsNothing() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || (std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0)) return false;
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    return !asked || std::strcmp(asked, driver) != 0;
}

}  // namespace

SdlDisplay::SdlDisplay(int depth) : m_depth(depth == 15 || depth == 16 || depth == 24 ? depth : 32) {}

SdlDisplay::~SdlDisplay() {
    Close();
    if (m_videoInit) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool SdlDisplay::Open(const std::string& titleBig5, int clientWidth, int clientHeight) {
    Close();
    if (clientWidth <= 0 || clientHeight <= 0) return false;
    if (!m_videoInit) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
        m_videoInit = true;
    }
    if (ShowsNothing()) return false;
    m_window = SDL_CreateWindow(Cp950ToUtf8(titleBig5).c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                clientWidth, clientHeight, SDL_WINDOW_HIDDEN);
    if (!m_window) return false;
    m_renderer = SDL_CreateRenderer(m_window, -1, 0);
    if (!m_renderer) m_renderer = SDL_CreateRenderer(m_window, -1, SDL_RENDERER_SOFTWARE);
    if (!m_renderer) {
        Close();
        return false;
    }
    m_client = SIZE{clientWidth, clientHeight};
    m_vsync = false;
    SDL_StartTextInput();
    return true;
}

void SdlDisplay::Close() {
    if (m_texture) SDL_DestroyTexture(m_texture);
    if (m_renderer) SDL_DestroyRenderer(m_renderer);
    if (m_window) SDL_DestroyWindow(m_window);
    m_texture = nullptr;
    m_renderer = nullptr;
    m_window = nullptr;
    m_textureSize = SIZE{0, 0};
}

void SdlDisplay::SetTitle(const std::string& titleBig5) {
    if (m_window) SDL_SetWindowTitle(m_window, Cp950ToUtf8(titleBig5).c_str());
}

void SdlDisplay::Show(bool visible) {
    if (!m_window) return;
    if (visible) {
        SDL_ShowWindow(m_window);
        SDL_RaiseWindow(m_window);
    } else {
        SDL_HideWindow(m_window);
    }
}

SIZE SdlDisplay::DesktopSize() const {
    if (!m_videoInit) m_videoInit = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    SDL_DisplayMode mode;
    if (m_videoInit && !ShowsNothing() && SDL_GetDesktopDisplayMode(0, &mode) == 0) return SIZE{mode.w, mode.h};
    return m_client;
}

uint32_t SdlDisplay::WindowId() const { return m_window ? SDL_GetWindowID(m_window) : 0; }

bool SdlDisplay::Present(const Surface& backBuffer, PresentMode mode, bool waitVBlank) {
    if (!m_renderer || backBuffer.Empty() || backBuffer.Format() != Format()) return false;
    if (!m_texture || m_textureSize.cx != backBuffer.Width() || m_textureSize.cy != backBuffer.Height()) {
        if (m_texture) SDL_DestroyTexture(m_texture);
        m_texture = SDL_CreateTexture(m_renderer, SdlFormatOf(Format()), SDL_TEXTUREACCESS_STREAMING,
                                      backBuffer.Width(), backBuffer.Height());
        if (!m_texture) return false;
        m_textureSize = SIZE{backBuffer.Width(), backBuffer.Height()};
    }
    if (SDL_UpdateTexture(m_texture, nullptr, backBuffer.Pixels(), backBuffer.Pitch()) != 0) return false;
    if (waitVBlank != m_vsync) {
        SDL_RenderSetVSync(m_renderer, waitVBlank ? 1 : 0);
        m_vsync = waitVBlank;
    }
    m_mode = mode;
    Draw();
    SDL_RenderPresent(m_renderer);
    return true;
}

void SdlDisplay::Draw() const {
    SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 255);
    SDL_RenderClear(m_renderer);
    if (m_mode == PresentMode::Stretch) {
        SDL_RenderCopy(m_renderer, m_texture, nullptr, nullptr);
    } else {
        SDL_Rect r{0, 0, std::min<int>(m_client.cx, m_textureSize.cx), std::min<int>(m_client.cy, m_textureSize.cy)};
        SDL_RenderCopy(m_renderer, m_texture, &r, &r);
    }
}

void SdlDisplay::ShowCursor(bool visible) {
    m_cursor = visible;
    if (m_videoInit) SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

bool SdlDisplay::ReadBack(Surface* out) const {
    if (!m_renderer || !m_texture) return false;
    // The presented buffer is gone after the swap: draw the last frame again and read that.
    Draw();
    Surface s(m_client.cx, m_client.cy, PixelFormat::XRGB8888());
    if (SDL_RenderReadPixels(m_renderer, nullptr, SDL_PIXELFORMAT_RGB888, s.Pixels(), s.Pitch()) != 0) return false;
    *out = std::move(s);
    return true;
}

}  // namespace platform
