/*
 * Keeps a picture in a pixel buffer together with the knowledge of where it came from, so that it
 * can be rebuilt after a loss. The Create methods make or load the buffer, let SetUp reset the
 * geometry and flags, then record name, archive and origin. MarkLost blanks the pixels and sets a
 * flag; Restore clears the flag and refills the buffer from the file, the archive or the parent
 * surface. Pixel and line drawing need the surface locked between Lock and Unlock, while the fills
 * go through CanBlit, which wants it unlocked.
 */
#include "cdx/CDXSurface.h"

#include <cstdio>
#include <cstring>
#include <new>
#include <optional>

#include "cdx/CDXClip.h"
#include "cdx/CDXErrorBox.h"
#include "cdx/CDXErrorCodes.h"
#include "cdx/CDXLoaders.h"
#include "cdx/CDXResource.h"
#include "cdx/CDXScreen.h"
#include "platform/FileSystem.h"
#include "platform/SurfaceOps.h"

namespace cdx {
namespace {

// Lock and Unlock retry a lost surface this many times before they give up.
constexpr int kLostRetries = 3;

// A file that cannot be opened or is shorter than four bytes counts as having no match.
bool HasSignature(const char* name, const char signature[4]) {
    std::FILE* f = platform::OpenFile(name, "rb");
    if (!f) return false;
    char head[4] = {};
    bool same = std::fread(head, 1, 4, f) == 4 && std::memcmp(head, signature, 4) == 0;
    std::fclose(f);
    return same;
}

}  // namespace

CDXSurface::CDXSurface() { Reset(); }

// A constructor has no result to return, so failure shows a box and leaves an object without
// pixels; GetDDS() then gives null.
CDXSurface::CDXSurface(CDXScreen* pScreen, int Width, int Height, BYTE memoryType) {
    Reset();
    if (!Create(pScreen, Width, Height, memoryType))
        ShowErrorBox("CDXSurface::CDXSurface(CDXScreen *pScreen, int Width, int Height, BYTE memoryType) fail");
}

CDXSurface::CDXSurface(CDXScreen* pScreen, CDXResource* pResource, const char* name, BYTE memoryType) {
    Reset();
    if (!Create(pScreen, pResource, name, memoryType))
        ShowErrorBox(FormatName("CDXSurface::CDXSurface(CDXScreen *pScreen, CDXResource* pResource, %s, BYTE memoryType) fail", name));
}

CDXSurface::CDXSurface(CDXScreen* pScreen, const char* name, BYTE memoryType) {
    Reset();
    if (!Create(pScreen, name, memoryType))
        ShowErrorBox(FormatName("CDXSurface::CDXSurface(CDXScreen *pScreen, %s, BYTE memoryType) fail", name));
}

CDXSurface::~CDXSurface() {
    m_Font.reset();
    m_SelectedFont.reset();
    m_DC = nullptr;
    m_pAlpha.clear();
    m_lpDDS.reset();
    m_pResource = nullptr;
}

void CDXSurface::Reset() {
    m_PixelWidth = m_PixelHeight = 0;
    m_DC = nullptr;
    m_ColorKey = m_DDColorKey = 0xFFFFFFFFu;
    m_Font.reset();
    m_SelectedFont.reset();
    m_Caps = 0;
    m_lpDDS.reset();
    m_pScreen = nullptr;
    m_rcSrc = m_rcDst = m_ClipRect = m_rcParent = RECT{0, 0, 0, 0};
    m_PixelFormat = CDXPixelFormat();
    m_pAlpha.clear();
    m_szName[0] = '\0';
    m_pResource = nullptr;
    m_pParent = nullptr;
    m_Origin = Origin::Blank;
    m_Lost = m_Locked = m_Reported = false;
}

// Needs m_lpDDS in place already, because the pixel format is read from it. The clip rectangle
// opens to the whole surface, so an earlier SetClipRect is lost. Name, origin, colour keys and
// alpha plane are left to the caller.
void CDXSurface::SetUp(CDXScreen* pScreen, int width, int height, BYTE memoryType) {
    m_pScreen = pScreen;
    m_PixelWidth = width;
    m_PixelHeight = height;
    m_rcSrc = m_rcDst = m_ClipRect = RECT{0, 0, width, height};
    m_Caps = PlacementCaps(memoryType);
    m_DC = nullptr;
    m_Font.reset();
    m_SelectedFont.reset();
    m_Lost = m_Locked = m_Reported = false;
    GetDDPixelFormat(m_lpDDS.get(), &m_PixelFormat);
}

void CDXSurface::SetName(const char* name) {
    std::strncpy(m_szName, name ? name : "", sizeof m_szName - 1);
    // strncpy writes no terminator when the text fills its limit, so the last byte is set by hand;
    // at most 63 characters are kept.
    m_szName[sizeof m_szName - 1] = '\0';
}

BOOL CDXSurface::Create(CDXScreen* pScreen, int Width, int Height, BYTE memoryType) {
    // The old buffer goes before the new one is tried, so a failed Create leaves the surface
    // without pixels rather than with its former picture.
    m_lpDDS.reset();
    // Layout sizes come from files beside the program: nothing past the platform's limit.
    if (pScreen && platform::SurfaceSizeFits(Width, Height))
        m_lpDDS.reset(new (std::nothrow) platform::Surface(Width, Height, pScreen->GetFormat()));
    if (!m_lpDDS || m_lpDDS->Empty()) {
        m_lpDDS.reset();
        ShowErrorBox("CDXSurface::Create(CDXScreen *pScreen, int Width, int Height, BYTE memoryType) CreateSurface() fail");
        return FALSE;
    }
    SetUp(pScreen, Width, Height, memoryType);
    SetName("");
    m_pResource = nullptr;
    m_Origin = Origin::Blank;
    m_ColorKey = m_DDColorKey = 0xFFFFFFFFu;
    m_pAlpha.clear();
    return TRUE;
}

BOOL CDXSurface::Create(CDXScreen* pScreen, CDXResource* pResource, const char* name, BYTE memoryType) {
    if (!name || !pResource || !pScreen) return FALSE;
    m_lpDDS.reset();
    int w = 0, h = 0;
    std::size_t size = 0;
    const uint8_t* dib = pResource->OpenDIB(name, &size);
    m_lpDDS = DDLoadSizeDIB(pScreen->GetFormat(), dib, size, &w, &h, memoryType);
    // Holds only if the archive entry loads; otherwise the name is tried as a file below and the
    // origin is replaced.
    m_Origin = Origin::Archive;
    if (!m_lpDDS) {
        bool bmp = false;
        m_lpDDS = DDLoadSizeBitmap(pScreen->GetFormat(), name, &w, &h, memoryType, &bmp);
        if (!m_lpDDS) return FALSE;
        m_Origin = bmp ? Origin::BitmapFile : Origin::ImageFile;
    }
    SetUp(pScreen, w, h, memoryType);
    SetName(name);
    m_ColorKey = 0;
    m_DDColorKey = 0xFFFFFFFFu;
    // The archive is remembered only when the picture came from it. It is not owned and has to
    // outlive the surface's reloads.
    m_pResource = m_Origin == Origin::Archive ? pResource : nullptr;
    m_pAlpha.clear();
    return TRUE;
}

BOOL CDXSurface::Create(CDXScreen* pScreen, const char* name, BYTE memoryType) {
    if (!name || !pScreen) return FALSE;
    m_lpDDS.reset();
    // Must come before loading: LoadPSD can leave an alpha plane here, and clearing afterwards
    // would throw it away.
    m_pAlpha.clear();
    int w = 0, h = 0;
    // A layered image goes straight to its own reader: the general loader cannot read it
    // and would only show its failure box first.
    bool psd = HasSignature(name, "8BPS");
    if (!psd) {
        bool bmp = false;
        m_lpDDS = DDLoadSizeBitmap(pScreen->GetFormat(), name, &w, &h, memoryType, &bmp);
        m_Origin = bmp ? Origin::BitmapFile : Origin::ImageFile;
    } else if (LoadPSD(pScreen, name, memoryType)) {
        // LoadPSD leaves the size in the members; it is copied out so that SetUp can take it like
        // that of any other picture.
        w = m_PixelWidth;
        h = m_PixelHeight;
        m_Origin = Origin::PsdFile;
    } else {
        m_lpDDS.reset();
    }
    if (!m_lpDDS) {
        ShowErrorBox(FormatName("CDXSurface::Create(CDXScreen *pScreen, %s, BYTE memoryType) loadinf image fail", name));
        return FALSE;
    }
    Origin origin = m_Origin;
    SetUp(pScreen, w, h, memoryType);
    m_Origin = origin;
    SetName(name);
    m_pResource = nullptr;
    m_pParent = nullptr;
    m_rcParent = RECT{0, 0, 0, 0};
    m_ColorKey = 0;
    m_DDColorKey = 0xFFFFFFFFu;
    return TRUE;
}

// Pixels stay as they are; this only changes what a later Restore does. With a null archive the
// origin is Blank, and Reload then succeeds without loading anything.
void CDXSurface::RememberPicture(const char* name, CDXResource* archive) {
    SetName(name);
    m_pResource = archive;
    m_Origin = archive ? Origin::Archive : Origin::Blank;
}

// The buffer stays allocated, so pointers from GetDDS() remain valid through a loss.
void CDXSurface::MarkLost() {
    if (!m_lpDDS) return;
    m_Lost = true;
    std::memset(m_lpDDS->Pixels(), 0, m_lpDDS->SizeInBytes());
}

// Clears the flag but brings no picture back: the pixels stay zero until Reload or a blit fills
// them.
HRESULT CDXSurface::RestoreDDS() {
    if (!m_lpDDS) return E_FAIL;
    m_Lost = false;
    return DD_OK;
}

// One box per picture: the flag holds until SetUp or Reset clears it.
void CDXSurface::ReportOnce(const std::string& text) {
    if (m_Reported) return;
    m_Reported = true;
    ShowErrorBox(text);
}

HRESULT CDXSurface::Reload() {
    // A picture that could not be reloaded once is not reported again at every later loss.
    std::optional<QuietErrorBoxes> quiet;
    // The optional keeps the guard alive to the end of the function, which a plain local inside
    // the if would not do.
    if (m_Reported) quiet.emplace();
    HRESULT hr = E_FAIL;
    switch (m_Origin) {
    case Origin::Archive: {
        std::size_t size = 0;
        // No null test is needed, as Restore lets an Archive picture through only with m_pResource
        // set.
        const uint8_t* dib = m_pResource->OpenDIB(m_szName, &size);
        hr = DDReLoadDIB(m_lpDDS.get(), dib, size);
        if (hr != DD_OK) ReportOnce(FormatName("CDXSurface::Restore() DDReLoadDIB(%s) fail", m_szName));
        return hr;
    }
    case Origin::BitmapFile: hr = DDReLoadBitmap(m_lpDDS.get(), m_szName); break;
    // Other formats come back through the reader that made them.
    case Origin::ImageFile: hr = ReLoadImage(m_lpDDS.get(), m_szName); break;
    case Origin::PsdFile: {
        // Decoding into a separate surface leaves this one's pixels and alpha plane untouched if
        // the file fails to load or its size has changed. On success the pixels are assigned into
        // the existing buffer instead of replacing it.
        CDXSurface fresh;
        hr = fresh.LoadPSD(m_pScreen, m_szName, BYTE(1)) && fresh.GetWidth() == m_PixelWidth &&
                     fresh.GetHeight() == m_PixelHeight
                 ? DD_OK
                 : E_FAIL;
        if (hr == DD_OK) {
            *m_lpDDS = *fresh.m_lpDDS;
            m_pAlpha.swap(fresh.m_pAlpha);
        }
        break;
    }
    case Origin::Blank: return DD_OK;
    }
    if (hr != DD_OK) ReportOnce(FormatName("CDXSurface::Restore() DDReLoadBitmap(%s) fail", m_szName));
    return hr;
}

// Chooses the source by what was recorded: a named picture is reloaded, and an unnamed one is
// copied again from its parent rectangle. A plain blank surface just becomes usable again, with
// zeroed pixels.
HRESULT CDXSurface::Restore() {
    if (!m_lpDDS) return E_FAIL;
    // Pixels that were not lost are still there: nothing to rebuild. The widget screen
    // restores its background before every frame.
    if (!m_Lost) return DD_OK;
    // Comes before any refill, because CanBlit reports DDERR_SURFACELOST for a surface still
    // marked lost and the parent's blit below draws into this one.
    HRESULT hr = RestoreDDS();
    if (m_szName[0] != '\0' && (m_Origin != Origin::Archive || m_pResource)) return Reload();
    if (m_szName[0] == '\0' && m_pResource) return hr;
    if (m_szName[0] == '\0' && m_pParent && !RectEmpty(m_rcParent)) {
        // The parent may have been lost too, and its picture has to be back before a piece of it
        // is copied.
        m_pParent->Restore();
        hr = m_pParent->CDXBLT_Blk(this, 0, 0, m_rcParent);
        if (hr != DD_OK) ReportOnce("CDXSurface::Restore() CDXBLT_Blk() fail");
    }
    return hr;
}

HRESULT CDXSurface::LockOnce() {
    if (!m_lpDDS) return E_FAIL;
    // Busy is tested before lost, so a surface already held is refused at once and Lock does not
    // spend retries on it.
    if (m_Locked || m_DC) return DDERR_SURFACEBUSY;
    if (m_Lost) return DDERR_SURFACELOST;
    m_Locked = true;
    return DD_OK;
}

HRESULT CDXSurface::Lock() {
    HRESULT hr = LockOnce();
    // Only a loss is retried: at most 3 restores, hence 4 calls of LockOnce in all. Other errors
    // return straight away.
    for (int i = 0; hr == DDERR_SURFACELOST && i < kLostRetries; ++i) {
        Restore();
        hr = LockOnce();
    }
    return hr;
}

HRESULT CDXSurface::Unlock() {
    if (!m_lpDDS) return E_FAIL;
    if (!m_Locked) return DDERR_NOTLOCKED;
    m_Locked = false;
    return DD_OK;
}

// Without pixels m_ColorKey still takes the value, but the hardware key does not and the result is
// E_FAIL.
HRESULT CDXSurface::SetColorKey(DWORD colour) {
    m_ColorKey = colour;
    if (!m_lpDDS) return E_FAIL;
    m_DDColorKey = colour;
    return DD_OK;
}

void CDXSurface::PutPixel(int x, int y, DWORD colour) {
    if (!m_Locked || !m_lpDDS) return;
    if (x < m_ClipRect.left || x >= m_ClipRect.right || y < m_ClipRect.top || y >= m_ClipRect.bottom) return;
    if (m_lpDDS->Format().bits == 32) {  // the fourth byte stays as it is
        // For example, a stored 0x80112233 and the colour 0x00FF0000 give 0x80FF0000.
        colour = (colour & 0xFFFFFFu) | (platform::GetPixel(*m_lpDDS, x, y) & 0xFF000000u);
    }
    platform::PutPixel(*m_lpDDS, x, y, colour);
}

// The clip rectangle is not consulted here, unlike in PutPixel. An unlocked surface gives 0, which
// is also a possible pixel value.
DWORD CDXSurface::GetPixel(int x, int y) {
    if (!m_Locked || !m_lpDDS) return 0;
    return platform::GetPixel(*m_lpDDS, x, y);
}

// Both ends are drawn and may come in either order. The clip's right edge is exclusive, hence the
// - 1: with a clip from 0 to 100, x1 = 120 and x2 = 90 draw columns 90 to 99. A line wholly
// outside ends with a above b, and the loop does not run.
void CDXSurface::HLine(int x1, int x2, int y, DWORD colour) {
    if (y < m_ClipRect.top || y >= m_ClipRect.bottom) return;
    int a = x1 < x2 ? x1 : x2, b = x1 < x2 ? x2 : x1;
    if (a < m_ClipRect.left) a = m_ClipRect.left;
    if (b > m_ClipRect.right - 1) b = m_ClipRect.right - 1;
    for (int x = a; x <= b; ++x) PutPixel(x, y, colour);
}

void CDXSurface::VLine(int y1, int y2, int x, DWORD colour) {
    if (x < m_ClipRect.left || x >= m_ClipRect.right) return;
    int a = y1 < y2 ? y1 : y2, b = y1 < y2 ? y2 : y1;
    if (a < m_ClipRect.top) a = m_ClipRect.top;
    if (b > m_ClipRect.bottom - 1) b = m_ClipRect.bottom - 1;
    for (int y = a; y <= b; ++y) PutPixel(x, y, colour);
}

// An outline whose x2 and y2 lie on the drawn lines; the surface must be locked, or PutPixel drops
// every point.
void CDXSurface::DrawRect(int x1, int y1, int x2, int y2, DWORD colour) {
    HLine(x1, x2, y1, colour);
    HLine(x1, x2, y2, colour);
    VLine(y1, y2, x1, colour);
    VLine(y1, y2, x2, colour);
}

// The surface stands as both source and destination in the check, so a locked or lost one is
// refused. m_ClipRect is not applied.
HRESULT CDXSurface::FillRect(int left, int top, int right, int bottom, DWORD colour) {
    HRESULT hr = CanBlit(this);
    if (hr != DD_OK) return AfterBlit(hr);
    RECT r{left, top, right, bottom};
    return platform::Fill(*m_lpDDS, &r, colour) ? DD_OK : DDERR_INVALIDRECT;
}

HRESULT CDXSurface::Fill(DWORD colour) {
    HRESULT hr = CanBlit(this);
    if (hr != DD_OK) return AfterBlit(hr);
    return platform::Fill(*m_lpDDS, nullptr, colour) ? DD_OK : DDERR_INVALIDRECT;
}

// Trims a copy to the surface and leaves the caller's rectangle alone: on a surface 640 wide, -10
// to 700 becomes 0 to 640. The pixel and line methods rely on these bounds to stay inside the
// buffer.
void CDXSurface::SetClipRect(RECT* rect) {
    if (!rect) return;
    m_ClipRect = *rect;
    if (m_ClipRect.left < 0) m_ClipRect.left = 0;
    if (m_ClipRect.top < 0) m_ClipRect.top = 0;
    if (m_ClipRect.right > m_PixelWidth) m_ClipRect.right = m_PixelWidth;
    if (m_ClipRect.bottom > m_PixelHeight) m_ClipRect.bottom = m_PixelHeight;
}

BOOL CDXSurface::ClipToSurface(RECT* rect) { return rect && ClipRectTo(rect, m_ClipRect) ? TRUE : FALSE; }

// Clips against both surfaces and changes x, y and source in place, so the caller must blit with
// the adjusted values and skip the blit on FALSE.
BOOL CDXSurface::ClipBlit(CDXSurface* dest, int* x, int* y, RECT* source) {
    if (!dest || !x || !y || !source) return FALSE;
    return ClipBlitRects(m_ClipRect, dest->m_ClipRect, x, y, source) ? TRUE : FALSE;
}

}  // namespace cdx
