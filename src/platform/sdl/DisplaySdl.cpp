#include "platform/sdl/DisplaySdl.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

#include "platform/Codepage.h"
#include "platform/SurfaceOps.h"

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

// SDL's own software renderer unless the user names another (SDL_RENDER_DRIVER,
// SDL_FRAMEBUFFER_ACCELERATION in the environment win over these defaults). The display is one
// 800x600 picture copied to the window thirty times a second, which the software path does
// in one copy; SDL's default GL renderer does no better with a graphics driver, and where
// there is none (virtual machines, Xvfb) Mesa's software OpenGL costs an idle client about
// three times the CPU, a dozen threads and 90 MB more. Without the framebuffer hint SDL would
// put even the software renderer's window surface on a GL texture.
void PreferSoftwareRendering() {
    SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "software", SDL_HINT_DEFAULT);
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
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
    PreferSoftwareRendering();
    m_renderer = SDL_CreateRenderer(m_window, -1, 0);
    if (!m_renderer) m_renderer = SDL_CreateRenderer(m_window, -1, SDL_RENDERER_SOFTWARE);
    if (!m_renderer) {
        Close();
        return false;
    }
    m_client = SIZE{clientWidth, clientHeight};
    m_vsync = false;
    m_stale = true;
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
    m_shown = Surface();
}

std::string SdlDisplay::RendererName() const {
    SDL_RendererInfo info;
    return m_renderer && SDL_GetRendererInfo(m_renderer, &info) == 0 && info.name ? info.name : "";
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
        m_shown = Surface();
    }
    // The texture holds the last frame (m_shown): an unchanged frame is not uploaded nor shown
    // again, a changed one uploads the band of rows that differ. The window is drawn again
    // when it was exposed (Invalidate) or the way of showing changed.
    int first = 0, last = backBuffer.Height() - 1;
    bool changed = true;
    if (m_shown.Empty()) {
        m_shown = backBuffer;
    } else {
        changed = CopyChangedRows(backBuffer, m_shown, &first, &last);
    }
    if (changed) {
        const SDL_Rect band{0, first, backBuffer.Width(), last - first + 1};
        if (SDL_UpdateTexture(m_texture, &band, backBuffer.Row(first), backBuffer.Pitch()) != 0) {
            m_shown = Surface();
            return false;
        }
    }
    if (waitVBlank != m_vsync) {
        SDL_RenderSetVSync(m_renderer, waitVBlank ? 1 : 0);
        m_vsync = waitVBlank;
        m_stale = true;
    }
    if (mode != m_mode) m_stale = true;
    if (!changed && !m_stale) return true;
    m_mode = mode;
    m_stale = false;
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
