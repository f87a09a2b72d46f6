/*
 * Ties a display to a front and a back surface and presents the back one. The constructor only
 * records the display and the start tick; InitWindowed opens the display if needed and creates the
 * surfaces. Pictures are loaded into the back surface, and Flip shows it and keeps the frame rate.
 * Flip and the loading calls fail until a back surface exists.
 */
#include "cdx/CDXScreen.h"

#include <string>

#include "cdx/CDXErrorBox.h"
#include "cdx/CDXErrorCodes.h"
#include "cdx/CDXErrorReport.h"
#include "cdx/CDXLoaders.h"
#include "cdx/CDXResource.h"
#include "platform/Clock.h"
#include "platform/Devices.h"
#include "platform/Display.h"
#include "platform/Window.h"

namespace cdx {

CDXScreen::CDXScreen(BOOL emulationOnly) : CDXScreen(platform::CurrentDevices().display, emulationOnly) {}

CDXScreen::CDXScreen(platform::Display* display, BOOL) {
    // The first Flip measures its elapsed time from here.
    m_LastTick = platform::Tick();
    if (!display) {
        // The object stays without a display, and InitWindowed and Flip then return failure
        // instead of using it.
        ReportDDError(DDERR_NODIRECTDRAWHW, nullptr, "cdx\\cdxscreen", 225);
        return;
    }
    m_lpDD = display;
    EnumDrivers();
    EnumDisplayModes();
}

CDXScreen::~CDXScreen() { DropSurfaces(); }

void CDXScreen::DropSurfaces() {
    m_lpDDSBack.reset();
    m_lpDDSFront.reset();
    m_PaletteSet = false;
}

// One display, one mode: the desktop's.
BOOL CDXScreen::EnumDrivers() {
    m_NumDrivers = m_lpDD ? 1 : 0;
    return m_lpDD ? TRUE : FALSE;
}

BOOL CDXScreen::EnumDisplayModes() {
    m_NumModes = m_lpDD ? 1 : 0;
    return m_lpDD ? TRUE : FALSE;
}

BOOL CDXScreen::MakeSurface(std::unique_ptr<CDXSurface>* slot, int width, int height) {
    slot->reset(new CDXSurface());
    if (!(*slot)->Create(this, width, height, BYTE(1))) return FALSE;
    RECT whole{0, 0, width, height};
    (*slot)->SetClipRect(&whole);
    return TRUE;
}

BOOL CDXScreen::InitWindowed(platform::Window* window, int width, int height) {
    // Surfaces from an earlier set-up go first, so a failed call cannot leave ones of the old size
    // in use.
    DropSurfaces();
    m_bFullScreen = FALSE;
    m_dwPixelWidth = width;
    m_dwPixelHeight = height;
    m_hWnd = window;
    if (!m_lpDD) return FALSE;
    // A display that is already open is used as it stands; title and size matter only when it is
    // opened here.
    if (!m_lpDD->IsOpen() && !m_lpDD->Open(window ? window->Title() : std::string(), width, height)) return FALSE;
    m_BPP = m_lpDD->DesktopDepth();
    // Kept for ColorMatch, which falls back to it when there is no surface to ask.
    m_Format = m_lpDD->Format();
    SIZE desktop = m_lpDD->DesktopSize();
    // The front surface covers the desktop, the back one only the requested size.
    if (!MakeSurface(&m_lpDDSFront, desktop.cx, desktop.cy)) return FALSE;
    if (!MakeSurface(&m_lpDDSBack, width, height)) return FALSE;
    m_PaletteSet = true;  // the default palette; no display here is palettized
    return TRUE;
}

BOOL CDXScreen::InitFullScreen(platform::Window* window, int width, int height, int bitsPerPixel, BOOL) {
    // Full screen is refused: the request is recorded and the surfaces are dropped, so a later
    // Flip returns E_FAIL until InitWindowed succeeds.
    DropSurfaces();
    m_bFullScreen = TRUE;
    m_dwPixelWidth = width;
    m_dwPixelHeight = height;
    m_BPP = bitsPerPixel;
    m_hWnd = window;
    return FALSE;
}

HRESULT CDXScreen::Flip(int waitVSync, BOOL wholeBlt, BOOL showFPS) {
    DWORD now = platform::Tick();
    m_Elapsed += now - m_LastTick;
    m_LastTick = now;
    // The rate is refreshed about once a second: 60 frames in 1200 ms give 50. The current frame
    // is counted after the reset, and also when presenting fails.
    if (m_Elapsed > 1000) {
        m_nFPS = int(double(m_FrameCount) / double(m_Elapsed) * 1000.0);
        m_Elapsed = 0;
        m_FrameCount = 0;
    }
    ++m_FrameCount;
    if (!m_lpDD || !m_lpDDSBack) return E_FAIL;
    // Drawn into the back surface itself, so the text is part of the frame presented below.
    if (showFPS && m_lpDDSBack->GetDC()) {
        std::string text = "FPS = " + std::to_string(m_nFPS);
        m_lpDDSBack->DrawTextAt(10, 20, 0x0000FFF0, text.c_str());
        m_lpDDSBack->ReleaseDC();
    }
    HRESULT hr = DD_OK;
    // Loss is tested first because it is the one result that triggers a restore. The frame is not
    // presented in that case, and the caller still receives DDERR_SURFACELOST.
    if (m_lpDDSBack->IsLost() || (m_lpDDSFront && m_lpDDSFront->IsLost()))
        hr = DDERR_SURFACELOST;
    else if (!m_lpDD->IsOpen())
        hr = DDERR_NOHWND;
    else if (!m_lpDD->Present(*m_lpDDSBack->GetDDS(),
                              wholeBlt ? platform::PresentMode::Stretch : platform::PresentMode::OneToOne,
                              waitVSync == 1))
        hr = DDERR_GENERIC;
    if (hr == DDERR_SURFACELOST) RestoreAll();
    return hr;
}

void CDXScreen::RestoreAll() { RestoreDisplaySurfaces(this); }

// Presenting waits for the vertical blank itself when asked (Flip with waitVSync 1).
void CDXScreen::WaitVBlank() {}

DWORD CDXScreen::ColorMatch(COLORREF colour, CDXSurface* surface) {
    CDXSurface* s = surface ? surface : m_lpDDSBack.get();
    platform::PixelFormat f = s && s->GetDDS() ? s->GetDDS()->Format() : m_Format;
    // With 8 bits or fewer there are no channels to pack, so the value passes through unchanged.
    if (f.BytesPerPixel() * 8 <= 8) return colour;
    DWORD result = 0;
    // COLORREF keeps red in its lowest byte, so this order lets 8 * c select the matching byte.
    const uint32_t masks[3] = {f.rMask, f.gMask, f.bMask};
    for (int c = 0; c < 3; ++c) {
        uint32_t mask = masks[c];
        // A zero mask has no lowest bit, and the search below would shift past bit 31.
        if (!mask) continue;
        int shift = 0, width = 0;
        while (!(mask & (1u << shift))) ++shift;
        while (shift + width < 32 && (mask & (1u << (shift + width)))) ++width;
        uint32_t value = (colour >> (8 * c)) & 0xFF;
        // Keeps the top bits of narrow channels. Red 255 in 5-6-5 has shift 11 and width 5: 255 <<
        // 11 >> 3 = 0xFF00, and the mask leaves 0xF800. Channels wider than 8 bits are shifted up
        // instead.
        uint32_t part = width <= 8 ? ((value << shift) >> (8 - width)) : (value << (shift + width - 8));
        result |= part & mask;
    }
    return result;
}

BOOL CDXScreen::LoadDIB(CDXResource* archive, const char* name) {
    if (!archive || !name || !m_lpDDSBack) return FALSE;
    std::size_t size = 0;
    const uint8_t* dib = archive->OpenDIB(name, &size);
    // A missing entry arrives as null and fails here. The archive owns dib only until its next
    // OpenDIB, so it must be used at once.
    if (DDReLoadDIB(m_lpDDSBack->GetDDS(), dib, size) != DD_OK) {
        ShowErrorBox(FormatName("CDXScreen::LoadDIB(%s) fail", name));
        return FALSE;
    }
    // Reached only once the pixels are in place, so a failed load does not change what is
    // remembered.
    m_lpDDSBack->RememberPicture(name, archive);
    return TRUE;
}

BOOL CDXScreen::LoadBitmap(const char* name) {
    if (!name || !m_lpDDSBack) return FALSE;
    return DDReLoadBitmap(m_lpDDSBack->GetDDS(), name) == DD_OK ? TRUE : FALSE;
}

// Accepts a null screen and missing surfaces, and touches only those that report a loss, front
// before back.
void RestoreDisplaySurfaces(CDXScreen* screen) {
    if (!screen) return;
    for (CDXSurface* s : {screen->GetFront(), screen->GetBack()})
        if (s && s->IsLost()) s->RestoreDDS();
}

}  // namespace cdx
