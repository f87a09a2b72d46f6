// An image surface: a pixel buffer of the display's format with its clip rectangle, colour
// key, text font and the memory of where its picture came from (file, archive entry or a
// rectangle of a parent surface), so that it can rebuild itself after the display lost it.
// The blit family CDXBLT_ draws a rectangle of this surface onto another surface.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "cdx/CDXPixelFormat.h"
#include "platform/Surface.h"
#include "platform/win_types.h"

namespace platform {
class Font;
}

namespace cdx {

class CDXScreen;
class CDXResource;

// The surface's drawing context while it is held (GetDC ... ReleaseDC): its pixels.
using HDC = platform::Surface*;
using CDXFont = std::shared_ptr<const platform::Font>;

class CDXSurface {
public:
    CDXSurface();
    CDXSurface(CDXScreen* pScreen, int Width, int Height, BYTE memoryType);
    CDXSurface(CDXScreen* pScreen, CDXResource* pResource, const char* name, BYTE memoryType);
    CDXSurface(CDXScreen* pScreen, const char* name, BYTE memoryType);
    virtual ~CDXSurface();
    CDXSurface(const CDXSurface&) = delete;
    CDXSurface& operator=(const CDXSurface&) = delete;

    // Drawing with the source and destination rectangle fields.
    virtual HRESULT Draw(CDXSurface* dest);
    virtual HRESULT DrawFast(int x, int y, CDXSurface* dest);
    virtual HRESULT DrawKeyed(int x, int y, CDXSurface* dest);
    virtual HRESULT DrawKeyedClipped(int x, int y, CDXSurface* dest, RECT* clip);
    virtual HRESULT DrawToWindow(CDXSurface* dest);
    virtual HRESULT DrawStretched(int x, int y, int w, int h, CDXSurface* dest);
    virtual HRESULT DrawScaled(int x, int y, float scale, CDXSurface* dest);
    virtual HRESULT DrawMirrorLR(int x, int y, CDXSurface* dest);
    virtual HRESULT DrawMirrorUD(int x, int y, CDXSurface* dest);
    virtual void DrawReserved(int, int, int, int, int) {}

    BOOL Create(CDXScreen* pScreen, int Width, int Height, BYTE memoryType);
    BOOL Create(CDXScreen* pScreen, CDXResource* pResource, const char* name, BYTE memoryType);
    BOOL Create(CDXScreen* pScreen, const char* name, BYTE memoryType);
    BOOL LoadPSD(CDXScreen* pScreen, const char* name, BYTE memoryType);

    HRESULT Restore();
    HRESULT Lock();
    HRESULT Unlock();
    HRESULT SetColorKey(DWORD colour);

    HDC GetDC();
    HRESULT ReleaseDC();
    CDXFont CreateTextFont(const char* face, int width, int height, int weight);
    CDXFont SetFont();
    BOOL DrawTextAt(int x, int y, COLORREF colour, const char* text);

    // Pixel work on the locked surface (Lock ... Unlock).
    void PutPixel(int x, int y, DWORD colour);
    DWORD GetPixel(int x, int y);
    void HLine(int x1, int x2, int y, DWORD colour);
    void VLine(int y1, int y2, int x, DWORD colour);
    void DrawRect(int x1, int y1, int x2, int y2, DWORD colour);
    HRESULT FillRect(int left, int top, int right, int bottom, DWORD colour);
    HRESULT Fill(DWORD colour);

    void SetClipRect(RECT* rect);
    BOOL ClipToSurface(RECT* rect);
    BOOL ClipBlit(CDXSurface* dest, int* x, int* y, RECT* source);

    // The blits (source = this surface).
    HRESULT CDXBLT_Blk(CDXSurface* dest, int x, int y, RECT src);
    HRESULT CDXBLT_Key(CDXSurface* dest, int x, int y, RECT src);
    HRESULT CDXBLT_Alpha(CDXSurface* dest, int x, int y, RECT src, WORD alpha);
    HRESULT CDXBLT_KeyAlpha(CDXSurface* dest, int x, int y, RECT src, WORD alpha);
    HRESULT CDXBLT_Half(CDXSurface* dest, int x, int y, RECT src);
    HRESULT CDXBLT_KeyHalf(CDXSurface* dest, int x, int y, RECT src);
    HRESULT CDXBLT_Zoom(CDXSurface* dest, int x, int y, RECT src, float zoom);
    HRESULT CDXBLT_KeyZoom(CDXSurface* dest, int x, int y, RECT src, float zoom);
    HRESULT CDXBLT_Shadow(CDXSurface* dest, int x, int y, RECT src, WORD depth);
    HRESULT CDXBLT_KeyShadow(CDXSurface* dest, int x, int y, RECT src, WORD depth);
    HRESULT CDXBLT_HalfShadow(CDXSurface* dest, int x, int y, RECT src);
    HRESULT CDXBLT_KeyHalfShadow(CDXSurface* dest, int x, int y, RECT src);
    HRESULT CDXBLT_MirrorLR(CDXSurface* dest, int x, int y, RECT src);
    HRESULT CDXBLT_KeyMirrorLR(CDXSurface* dest, int x, int y, RECT src);
    HRESULT CDXBLT_MirrorUD(CDXSurface* dest, int x, int y, RECT src);
    HRESULT CDXBLT_KeyMirrorUD(CDXSurface* dest, int x, int y, RECT src);
    HRESULT CDXBLT_Stretch(CDXSurface* dest, int x, int y, RECT src, int width, int height);
    HRESULT CDXBLT_KeyStretch(CDXSurface* dest, int x, int y, RECT src, int width, int height);
    HRESULT CDXBLT_AlphaPlane(CDXSurface* dest, int x, int y, RECT src);

    int GetWidth() const { return m_PixelWidth; }
    int GetHeight() const { return m_PixelHeight; }
    DWORD GetColorKey() const { return m_ColorKey; }
    const RECT& GetClipRect() const { return m_ClipRect; }
    CDXScreen* GetScreen() const { return m_pScreen; }
    const CDXPixelFormat& GetPixelFormat() const { return m_PixelFormat; }
    const char* GetName() const { return m_szName; }
    CDXResource* GetResource() const { return m_pResource; }
    const uint8_t* GetAlphaPlane() const { return m_pAlpha.empty() ? nullptr : m_pAlpha.data(); }
    DWORD GetCaps() const { return m_Caps; }
    HDC GetHeldDC() const { return m_DC; }
    // The pixels (null when the surface was never made); the "DirectDraw surface".
    platform::Surface* GetDDS() const { return m_lpDDS.get(); }
    // While locked: the first pixel and the bytes per row.
    uint8_t* GetLockedPixels() const { return m_Locked && m_lpDDS ? m_lpDDS->Pixels() : nullptr; }
    int GetLockedPitch() const { return m_Locked && m_lpDDS ? m_lpDDS->Pitch() : 0; }

    // Makes Restore reload the picture from this archive entry (the screen's back buffer).
    void RememberPicture(const char* name, CDXResource* archive);

    // Display loss: the pixels are gone until Restore (the display calls this when it
    // drops its surfaces; tests call it to play a loss).
    void MarkLost();
    bool IsLost() const { return m_lpDDS && m_Lost; }
    // The low-level restore of the pixel buffer alone (what the screen's restore does).
    HRESULT RestoreDDS();

    // Where Draw and the drawing operations take from and put to.
    RECT m_rcSrc{0, 0, 0, 0};
    RECT m_rcDst{0, 0, 0, 0};
    // Set by the toolkit after it copied m_rcParent of m_pParent into this surface.
    CDXSurface* m_pParent = nullptr;
    RECT m_rcParent{0, 0, 0, 0};

protected:
    enum class Origin { Blank, Archive, BitmapFile, ImageFile, PsdFile };

    void Reset();
    void SetUp(CDXScreen* pScreen, int width, int height, BYTE memoryType);
    void SetName(const char* name);
    HRESULT Reload();
    HRESULT LockOnce();
    // Checks both surfaces for a hardware blit: E_FAIL without pixels, DDERR_SURFACELOST
    // when either is lost, DDERR_SURFACEBUSY while either is locked or held by GDI.
    HRESULT CanBlit(const CDXSurface* dest) const;
    HRESULT AfterBlit(HRESULT hr);
    HRESULT SoftOp(int op, CDXSurface* dest, int x, int y, RECT src, unsigned factor);
    HRESULT Mirror(bool leftRight, bool keyed, CDXSurface* dest, int x, int y, RECT src);
    HRESULT Scaled(bool keyed, CDXSurface* dest, RECT src, RECT dst);
    void ReportOnce(const std::string& text);

    int m_PixelWidth = 0;
    int m_PixelHeight = 0;
    HDC m_DC = nullptr;
    DWORD m_ColorKey = 0xFFFFFFFFu;
    DWORD m_DDColorKey = 0xFFFFFFFFu;  // the key of the hardware keyed blits
    CDXFont m_Font;
    CDXFont m_SelectedFont;
    DWORD m_Caps = 0;
    std::unique_ptr<platform::Surface> m_lpDDS;
    CDXScreen* m_pScreen = nullptr;
    RECT m_ClipRect{0, 0, 0, 0};
    CDXPixelFormat m_PixelFormat;
    std::vector<uint8_t> m_pAlpha;
    char m_szName[64] = {};
    CDXResource* m_pResource = nullptr;
    Origin m_Origin = Origin::Blank;
    bool m_Lost = false;
    bool m_Locked = false;
    bool m_Reported = false;
};

// A surface that holds an animation strip: frames of one size, side by side, row under row.
class CDXRSurface : public CDXSurface {
public:
    CDXRSurface();
    CDXRSurface(CDXScreen* pScreen, const char* name, int frameWidth, int frameHeight, int frameCount,
                BYTE memoryType);
    CDXRSurface(CDXScreen* pScreen, CDXResource* pResource, const char* name, int frameWidth,
                int frameHeight, int frameCount, BYTE memoryType);
    ~CDXRSurface() override;

    int GetFrameWidth() const { return m_FrameWidth; }
    int GetFrameHeight() const { return m_FrameHeight; }
    int GetFrameCount() const { return m_FrameCount; }

protected:
    int m_FrameWidth = 0;
    int m_FrameHeight = 0;
    int m_FrameCount = 0;
};

}  // namespace cdx
