/*
 * Builds the picture shown for a tile by copying its face row by row into a wider surface, each
 * row shifted according to the slant. The face stays unslanted in m_InnerSuface, so SetImage can
 * rebuild the shown surface from it at another slant. m_rcHome is the rectangle without slant and
 * m_rcRect the widened one; SetImage, MoveTo, SetRect and quarter turns keep the two in step.
 * Turning changes the face first and then calls SetImage.
 */
#include "widgets/GLTileImage.h"

#include <cstring>

#include "cdx/CDXScreen.h"
#include "cdx/CDXSurface.h"
#include "platform/Surface.h"
#include "widgets/GLFatal.h"
#include "widgets/GLPicture.h"
#include "widgets/GLResource.h"
#include "widgets/GLScreen.h"
#include "widgets/WidgetCodes.h"

namespace {

std::shared_ptr<cdx::CDXSurface> NewSurface(GLScreen* screen, int w, int h, const char* failText) {
    auto s = std::make_shared<cdx::CDXSurface>(screen->GetCDXScreen(), w, h, BYTE(2));
    if (!GLSurfaceMade(s.get())) GLFailAndExit("錯誤", failText, MB_ICONSTOP);
    return s;
}

}  // namespace

GLTileImage::GLTileImage(int baseId, GLScreen* screen, int left, int top, int right, int bottom,
                         GLResource* archive, const char* name, int slant, BOOL visible) {
    m_pScreen = screen;
    m_Surface = NewSurface(screen, right - left, bottom - top,
                           "GLTileImage::GLTileImage() m_Surface = new CDXRSurface fail");
    m_InnerSuface = NewSurface(screen, right - left, bottom - top,
                               "GLTileImage::GLTileImage() m_InnerSuface = new CDXRSurface fail");
    SetShown(visible);
    m_nBaseID = baseId;
    m_InnerSuface->SetColorKey(screen->GetColorKey());
    if (!GLLoadPicture(m_InnerSuface.get(), archive, name))
        GLFailAndExit("Error", "Bitmap loading failed", MB_OK);
    m_rcRect = m_rcHome = RECT{left, top, right, bottom};
    SetImage(slant);
    Register();
}

GLTileImage::GLTileImage(int baseId, GLScreen* screen, RECT rc, GLTileImage* parent, int slant,
                         BOOL visible) {
    m_pScreen = screen;
    m_InnerSuface = parent ? parent->m_InnerSuface : nullptr;
    if (!m_InnerSuface) GLFailAndExit("Error", "Parent surface error", MB_OK);
    SetShown(visible);
    m_nBaseID = baseId;
    m_rcRect = m_rcHome = rc;
    SetImage(slant);
    m_pParent = parent;
    m_bSharesFace = TRUE;
    Register();
}

GLTileImage::~GLTileImage() = default;

void GLTileImage::SetImage(int e) {
    m_Surface.reset();
    m_nSlant = e;
    // Slant and rectangle are set before the surface is made, because its size comes from them.
    // Widening from m_rcHome keeps repeated calls from adding up.
    m_rcRect.right = m_rcHome.right + Widen();
    m_Surface = NewSurface(m_pScreen, GetWidth(), GetHeight(),
                           "GLTileImage::SetImage() new CDXRSurface fail");
    m_Surface->SetColorKey(m_pScreen->GetColorKey());
    SetAlpha(0);
    // Pixels no row covers keep the colour key, and so does the whole tile if the copy below is
    // not possible.
    m_Surface->Fill(m_pScreen->GetColorKey());

    platform::Surface* src = m_InnerSuface->GetDDS();
    platform::Surface* dst = m_Surface->GetDDS();
    if (!src || !dst || src->Format() != dst->Format()) return;
    int bits = src->Format().bits;
    if (bits != 15 && bits != 16 && bits != 24 && bits != 32) return;
    int b = src->Format().BytesPerPixel();
    int w = src->Width() < dst->Width() ? src->Width() : dst->Width();
    int h = src->Height() < dst->Height() ? src->Height() : dst->Height();
    // Rows per pixel of shift; the + 1 keeps the shift below Widen(). With h = 40 and slant 2, d =
    // 40 / 4 + 1 = 11, so the top row moves 40 / 11 = 3 pixels and the bottom row 1 / 11 = 0. A
    // slant of -2 moves the bottom instead: 39 / 11 = 3.
    int d = e != 0 ? h / Widen() + 1 : 1;
    m_InnerSuface->Lock();
    m_Surface->Lock();
    for (int k = 0; k < h; ++k) {
        int s = e > 0 ? (h - k) / d : e < 0 ? k / d : 0;
        // The widened surface holds every shift; a face wider than the home rectangle is cut.
        int n = w;
        if (s + n > dst->Width()) n = dst->Width() - s;
        if (n > 0) std::memcpy(dst->Row(k) + size_t(s) * size_t(b), src->Row(k), size_t(n) * size_t(b));
    }
    m_Surface->Unlock();
    m_InnerSuface->Unlock();
}

void GLTileImage::SetRotateVector(double degrees) {
    int a = int(degrees);
    // The angle is truncated, so 90.9 turns by 90; other angles leave the tile as it is.
    if (a != 90 && a != 180 && a != 270) return;
    platform::Surface* old = m_InnerSuface->GetDDS();
    if (!old) return;
    int w = old->Width(), h = old->Height();
    int b = old->Format().BytesPerPixel();
    if (a == 180) {
        m_InnerSuface->Lock();
        // Read from a copy, since writing in place would overwrite pixels not moved yet.
        platform::Surface copy = *old;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                std::memcpy(old->Row(h - 1 - y) + size_t(w - 1 - x) * size_t(b),
                            copy.Row(y) + size_t(x) * size_t(b), size_t(b));
        m_InnerSuface->Unlock();
    } else {
        auto turned = NewSurface(m_pScreen, h, w, "GLTileImage::SetRotateVector() new CDXRSurface fail");
        turned->SetColorKey(m_pScreen->GetColorKey());
        platform::Surface* dst = turned->GetDDS();
        m_InnerSuface->Lock();
        turned->Lock();
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // For 90 degrees the top-left pixel goes to the top-right corner, a clockwise
                // turn; for 270 it goes to the bottom-left.
                int nx = a == 90 ? h - 1 - y : y;
                int ny = a == 90 ? x : w - 1 - x;
                std::memcpy(dst->Row(ny) + size_t(nx) * size_t(b), old->Row(y) + size_t(x) * size_t(b),
                            size_t(b));
            }
        turned->Unlock();
        m_InnerSuface->Unlock();
        // Only this tile takes the new surface; tiles sharing the old face keep it.
        m_InnerSuface = turned;
        m_rcHome = RECT{m_rcHome.left, m_rcHome.top, m_rcHome.left + h, m_rcHome.top + w};
        m_rcRect = m_rcHome;
    }
    // The shown surface is stale after a turn; this rebuilds it upright, dropping any slant.
    SetImage(0);
}

void GLTileImage::RestartHoverTick() {
    if (m_pScreen) m_pScreen->SetHoverTick(m_pScreen->Now());
}

void GLTileImage::MoveTo(int x, int y) {
    int w = GetWidth(), h = GetHeight();
    m_rcRect = RECT{x, y, x + w, y + h};
    // The widening is taken off again, so home keeps its unslanted width.
    m_rcHome = RECT{x, y, x + w - Widen(), y + h};
    RestartHoverTick();
}

// Right and bottom are ignored: the size stays that of the home rectangle. A home width of 30 with
// slant 2 gives a shown width of 34.
void GLTileImage::SetRect(int left, int top, int, int) {
    int w = m_rcHome.right - m_rcHome.left, h = m_rcHome.bottom - m_rcHome.top;
    m_rcHome = RECT{left, top, left + w, top + h};
    m_rcRect = RECT{left, top, left + w + Widen(), top + h};
    RestartHoverTick();
}
