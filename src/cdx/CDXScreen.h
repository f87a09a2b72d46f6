// The display of the device layer: the front surface, the back buffer every frame is
// composed on, presenting it through the back-end's video output, the frame rate, colour
// matching and loading a picture into the back buffer.
#pragma once

#include <memory>

#include "cdx/CDXSurface.h"
#include "platform/win_types.h"

namespace platform {
class Display;
class Window;
}  // namespace platform

namespace cdx {

class CDXResource;

class CDXScreen {
public:
    // On the installed video output (platform::CurrentDevices().display).
    explicit CDXScreen(BOOL emulationOnly = FALSE);
    CDXScreen(platform::Display* display, BOOL emulationOnly);
    ~CDXScreen();
    CDXScreen(const CDXScreen&) = delete;
    CDXScreen& operator=(const CDXScreen&) = delete;

    BOOL InitWindowed(platform::Window* window, int width, int height);
    // Exclusive full-screen modes do not exist here: always FALSE.
    BOOL InitFullScreen(platform::Window* window, int width, int height, int bitsPerPixel, BOOL standardVGA);
    HRESULT Flip(int waitVSync, BOOL wholeBlt, BOOL showFPS);
    void RestoreAll();
    void WaitVBlank();
    DWORD ColorMatch(COLORREF colour, CDXSurface* surface = nullptr);
    BOOL LoadDIB(CDXResource* archive, const char* name);
    BOOL LoadBitmap(const char* name);
    BOOL EnumDisplayModes();
    BOOL EnumDrivers();

    CDXSurface* GetFront() const { return m_lpDDSFront.get(); }
    CDXSurface* GetBack() const { return m_lpDDSBack.get(); }
    platform::Display* GetDD() const { return m_lpDD; }
    int GetWidth() const { return m_dwPixelWidth; }
    int GetHeight() const { return m_dwPixelHeight; }
    int GetBitsPerPixel() const { return m_BPP; }
    int GetFPS() const { return m_nFPS; }
    int GetDisplayModeCount() const { return m_NumModes; }
    int GetDriverCount() const { return m_NumDrivers; }
    // The pixel format of the display's surfaces.
    const platform::PixelFormat& GetFormat() const { return m_Format; }

    // Public as the widget screen and the main frame read them.
    platform::Display* m_lpDD = nullptr;
    std::unique_ptr<CDXSurface> m_lpDDSFront;
    std::unique_ptr<CDXSurface> m_lpDDSBack;
    platform::Window* m_hWnd = nullptr;
    BOOL m_bFullScreen = FALSE;

private:
    void DropSurfaces();
    BOOL MakeSurface(std::unique_ptr<CDXSurface>* slot, int width, int height);

    int m_dwPixelWidth = 0;
    int m_dwPixelHeight = 0;
    int m_BPP = 0;
    platform::PixelFormat m_Format;
    int m_NumModes = 0;
    int m_NumDrivers = 0;
    DWORD m_FrameCount = 0;
    DWORD m_Elapsed = 0;
    DWORD m_LastTick = 0;
    int m_nFPS = 0;
    bool m_PaletteSet = false;
};

// Restores the screen's two display surfaces when they are lost (once per rendered frame).
void RestoreDisplaySurfaces(CDXScreen* screen);

}  // namespace cdx
