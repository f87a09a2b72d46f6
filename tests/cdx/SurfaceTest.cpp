/*
 * Checks screens and surfaces: set-up, flipping, drawing, blits, loading and recovery after loss.
 * Blends are compared with a separate per-pixel model at four colour depths, while copies, zooms
 * and stretches are compared with coordinates worked out by hand. Pictures are written to disk or
 * packed into archives first, then loaded, marked lost and restored, so the pixels before and
 * after can be compared byte for byte. Failures are followed through return codes and the recorded
 * error boxes, whose number and order also count.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "DeviceFixture.h"
#include "cdx/CDXErrorCodes.h"
#include "cdx/CDXLoaders.h"
#include "cdx/CDXResource.h"
#include "cdx/CDXSoftBlit.h"
#include "cdx/CDXSurface.h"
#include "platform/Bitmap.h"
#include "platform/SurfaceOps.h"
#include "support/ArchiveWriter.h"
#include "support/BlitReference.h"
#include "support/Files.h"
#include "support/PsdWriter.h"

using cdx::CDXSurface;

namespace {

// Fills the raw bytes, including bits that carry no colour, such as the top byte of a 32-bit
// pixel. Code that compares such pixels with a key has to mask them first.
void FillRandom(CDXSurface& s, std::mt19937& rng) {
    platform::Surface* p = s.GetDDS();
    for (size_t i = 0; i < p->SizeInBytes(); ++i) p->Pixels()[i] = uint8_t(rng());
}

// Pixels of a picture file written for the loaders: a 24-bit bitmap of w x h.
void WriteBmp(const char* name, int w, int h, uint32_t rgb) {
    // Bitmap pixels are 0x00RRGGBB, the reverse of the order ColorMatch takes, so 0x000000FF is
    // blue here and red there. The picture needs at least one pixel, because the first is
    // overwritten. That odd corner also gives away a picture loaded upside down.
    platform::Bitmap b;
    b.width = w;
    b.height = h;
    b.pixels.assign(size_t(w) * h, rgb);
    b.pixels[0] = 0x000000FF;  // top left blue
    testsupport::WriteFile(name, platform::EncodeBmp24(b));
}

// Counts the pixels that differ and sets box to the smallest rectangle around them, right and
// bottom exclusive: a single change at (5, 7) gives {5, 7, 6, 8}. Both surfaces must have the same
// size. Without a difference the box stays inverted, so look at the count before using it.
int ChangedPixels(const platform::Surface& a, const platform::Surface& b, RECT* box) {
    int n = 0;
    *box = RECT{1 << 30, 1 << 30, -1, -1};
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x)
            if (platform::GetPixel(a, x, y) != platform::GetPixel(b, x, y)) {
                ++n;
                box->left = std::min<LONG>(box->left, x);
                box->top = std::min<LONG>(box->top, y);
                box->right = std::max<LONG>(box->right, x + 1);
                box->bottom = std::max<LONG>(box->bottom, y + 1);
            }
    return n;
}

}  // namespace

TEST_F(CdxDeviceTest, ScreenSetUpAndColours) {
    ASSERT_TRUE(screen->GetFront() && screen->GetBack());
    // The front surface has the size of the display and the back buffer the size asked for, so the
    // two differ in a window.
    EXPECT_EQ(1024, screen->GetFront()->GetWidth());
    EXPECT_EQ(768, screen->GetFront()->GetHeight());
    EXPECT_EQ(800, screen->GetBack()->GetWidth());
    EXPECT_EQ(600, screen->GetBack()->GetHeight());
    EXPECT_EQ(16, screen->GetBitsPerPixel());
    // ColorMatch takes 0x00BBGGRR, so 0xFF is pure red and fills the top five bits of a 5-6-5
    // pixel.
    EXPECT_EQ(0xF800u, screen->ColorMatch(0x000000FF));
    EXPECT_EQ(0x07E0u, screen->ColorMatch(0x0000FF00));
    EXPECT_EQ(1, screen->GetDisplayModeCount());
    EXPECT_FALSE(screen->InitFullScreen(nullptr, 800, 600, 16, FALSE));
    EXPECT_TRUE(screen->InitWindowed(nullptr, 800, 600));

    // The displays are declared before the screens that are given their addresses, so they outlive
    // them.
    platform::HeadlessDisplay d32(1024, 768, 32), d15(1024, 768, 15);
    cdx::CDXScreen s32(&d32, FALSE), s15(&d15, FALSE);
    ASSERT_TRUE(s32.InitWindowed(nullptr, 800, 600));
    ASSERT_TRUE(s15.InitWindowed(nullptr, 800, 600));
    EXPECT_EQ(0x00FF0000u, s32.ColorMatch(0x000000FF));
    // With 15 bits green has five bits, 5 to 9, which gives 0x03E0 instead of the 0x07E0 of 16
    // bits.
    EXPECT_EQ(0x03E0u, s15.ColorMatch(0x0000FF00));
    EXPECT_EQ(15, s15.GetBack()->GetPixelFormat().bitsPerPixel);
}

TEST_F(CdxDeviceTest, FlipCountsFramesAndPresents) {
    for (int i = 0; i < 100; ++i) {
        clock.Advance(10);
        EXPECT_EQ(DD_OK, screen->Flip(0, FALSE, FALSE));
    }
    EXPECT_EQ(0, screen->GetFPS());  // exactly 1000 ms gathered: no update yet
    clock.Advance(10);
    screen->Flip(2, FALSE, FALSE);  // 1010 ms, 100 frames
    // 100 * 1000 / 1010 is 99.0, cut to 99. Counting the current flip as well would give 101 *
    // 1000 / 1010 = 100, so the value also fixes that a flip is counted after the update.
    EXPECT_EQ(99, screen->GetFPS());
    EXPECT_EQ(101, display.PresentCount());
    EXPECT_EQ(0, display.VBlankWaits());  // only waitVSync 1 waits
    screen->Flip(1, TRUE, FALSE);
    EXPECT_EQ(1, display.VBlankWaits());
    screen->GetBack()->MarkLost();
    // The caller learns of the loss from this one flip although the buffer is already usable
    // again, so the code means a dropped frame and not a dead screen.
    EXPECT_EQ(DDERR_SURFACELOST, screen->Flip(0, FALSE, FALSE));
    EXPECT_FALSE(screen->GetBack()->IsLost());  // restored for the next frame
}

TEST_F(CdxDeviceTest, BlankSurfaceFieldsAndPixelWork) {
    CDXSurface s(screen.get(), 100, 50, 2);
    EXPECT_EQ(0, std::memcmp(&s.m_rcSrc, &s.GetClipRect(), sizeof(RECT)));
    EXPECT_EQ(100, s.GetClipRect().right);
    EXPECT_EQ(50, s.m_rcDst.bottom);
    EXPECT_STREQ("", s.GetName());
    // All bits set is the key of a blank surface. A surface loaded from a bitmap file starts with
    // key 0 instead.
    EXPECT_EQ(0xFFFFFFFFu, s.GetColorKey());
    EXPECT_EQ(nullptr, s.GetResource());
    EXPECT_EQ(0x40u, s.GetCaps());
    cdx::CDXPixelFormat f = s.GetPixelFormat();
    // The masks are stored shifted down to bit 0, with the position kept apart: green is 0x3F << 5
    // = 0x07E0.
    EXPECT_EQ(0x1F, f.blueMask);
    EXPECT_EQ(0x3F, f.greenMask);
    EXPECT_EQ(11, f.redShift);
    EXPECT_EQ(5, f.greenShift);
    EXPECT_EQ(16, f.bitsPerPixel);

    CDXSurface line(screen.get(), 800, 600, 1);
    ASSERT_EQ(DD_OK, line.Lock());
    // A second lock is refused and does not nest, so the single Unlock below is enough.
    EXPECT_EQ(DDERR_SURFACEBUSY, line.Lock());
    line.HLine(0, 900, 10, 0xFFFF);
    line.HLine(0, 10, 600, 0xFFFF);  // below the clip rectangle
    line.PutPixel(800, 3, 0xFFFF);
    line.DrawRect(10, 100, 20, 110, 0x1234);
    ASSERT_EQ(DD_OK, line.Unlock());
    platform::Surface zero(800, 600, line.GetDDS()->Format());
    RECT box;
    // The line is cut from 900 to 800 pixels. The rectangle includes both its corners, so it is 11
    // by 11 with an outline of 11 + 11 + 9 + 9 = 40. The two do not overlap, so the counts add up,
    // and the empty middle shows that the rectangle is not filled.
    EXPECT_EQ(800 + 40, ChangedPixels(zero, *line.GetDDS(), &box));
    EXPECT_EQ(0u, platform::GetPixel(*line.GetDDS(), 15, 105));
}

// Every blend and shadow of the family, through the surfaces, against the per-pixel model.
class CdxDepthTest : public CdxDeviceTest, public ::testing::WithParamInterface<int> {
protected:
    // Hands the test parameter to the base fixture as the colour depth, so the same test bodies
    // run at each depth.
    int Depth() const override { return GetParam(); }
};

TEST_P(CdxDepthTest, SoftwareFamilyMatchesModel) {
    // Seeded with the depth, so a failing round can be repeated.
    std::mt19937 rng{uint32_t(GetParam())};
    using Op = HRESULT (CDXSurface::*)(CDXSurface*, int, int, RECT);
    using OpF = HRESULT (CDXSurface::*)(CDXSurface*, int, int, RECT, WORD);
    // The tables pair each operation of the model with the surface method that must give the same
    // pixels. They are split in two because the second group takes an extra factor and so has
    // another signature.
    struct Plain { cdx::SoftOp op; Op fn; };
    struct Factor { cdx::SoftOp op; OpF fn; };
    const Plain plain[] = {{cdx::SoftOp::Half, &CDXSurface::CDXBLT_Half}, {cdx::SoftOp::KeyHalf, &CDXSurface::CDXBLT_KeyHalf},
                           {cdx::SoftOp::HalfShadow, &CDXSurface::CDXBLT_HalfShadow},
                           {cdx::SoftOp::KeyHalfShadow, &CDXSurface::CDXBLT_KeyHalfShadow}};
    const Factor factor[] = {{cdx::SoftOp::Alpha, &CDXSurface::CDXBLT_Alpha}, {cdx::SoftOp::KeyAlpha, &CDXSurface::CDXBLT_KeyAlpha},
                             {cdx::SoftOp::Shadow, &CDXSurface::CDXBLT_Shadow}, {cdx::SoftOp::KeyShadow, &CDXSurface::CDXBLT_KeyShadow}};
    const int bits = GetParam();
    for (int round = 0; round < 24; ++round) {
        CDXSurface src(screen.get(), 1 + int(rng() % 37), 1 + int(rng() % 9), 1);
        CDXSurface dst(screen.get(), 1 + int(rng() % 45), 1 + int(rng() % 11), 1);
        FillRandom(src, rng);
        FillRandom(dst, rng);
        // Taking the key from the source itself makes sure that at least one pixel matches it. The
        // mask drops the random top byte of 32-bit pixels.
        uint32_t key = blitref::GetPixel(*src.GetDDS(), bits, 0, 0) & (bits <= 16 ? 0xFFFFu : 0xFFFFFFu);
        src.SetColorKey(key);
        RECT clip{int(rng() % 3), int(rng() % 2), dst.GetWidth() - int(rng() % 3), dst.GetHeight()};
        dst.SetClipRect(&clip);
        RECT srcRect{0, 0, src.GetWidth(), src.GetHeight()};
        // x runs from -8 to 11 and y from -3 to 4, so the source can hang over any edge or miss
        // the clip altogether. The return codes are therefore not checked, only the pixels.
        int x = int(rng() % 20) - 8, y = int(rng() % 8) - 3;
        // Runs from 0 to 299, so factors above 256 are covered too.
        WORD f = WORD(rng() % 300);
        for (int k = 0; k < 8; ++k) {
            // The model starts from the current destination, which is not refilled between
            // operations: each one works on the result of the one before. That is why a mismatch
            // has to end the test at once.
            platform::Surface expect = *dst.GetDDS();
            cdx::SoftOp op = k < 4 ? plain[k].op : factor[k - 4].op;
            blitref::SoftBlit(op, *src.GetDDS(), src.GetClipRect(), expect, dst.GetClipRect(), bits, x, y, srcRect,
                              key, k < 4 ? 0 : f, nullptr);
            if (k < 4)
                (src.*plain[k].fn)(&dst, x, y, srcRect);
            else
                (src.*factor[k - 4].fn)(&dst, x, y, srcRect, f);
            // Compares the whole surface and not just the blitted area, so a write outside the
            // clip rectangle is caught as well.
            ASSERT_EQ(0, std::memcmp(expect.Pixels(), dst.GetDDS()->Pixels(), expect.SizeInBytes()))
                << "op " << int(op) << " round " << round;
        }
    }
}

// The copies of the family: opaque, keyed and mirrored, clipped.
TEST_P(CdxDepthTest, CopiesAndMirrors) {
    const int bits = GetParam();
    CDXSurface src(screen.get(), 64, 64, 1), dst(screen.get(), 100, 80, 1);
    std::mt19937 rng(7);
    FillRandom(src, rng);
    const uint32_t key = platform::GetPixel(*src.GetDDS(), 5, 5) & (bits <= 16 ? 0xFFFFu : 0xFFFFFFu);
    src.SetColorKey(key);
    // The key is compared under a mask, but the copied pixel is later compared in full, because a
    // copy has to carry the unused bits along.
    auto isKey = [&](int x, int y) {
        return (platform::GetPixel(*src.GetDDS(), x, y) & (bits <= 16 ? 0xFFFFu : 0xFFFFFFu)) == key;
    };
    for (int mode = 0; mode < 6; ++mode) {
        platform::Fill(*dst.GetDDS(), nullptr, 0);
        RECT all{0, 0, 64, 64};
        HRESULT hr = DD_OK;
        switch (mode) {
        case 0: hr = src.CDXBLT_Blk(&dst, -10, 20, all); break;
        case 1: hr = src.CDXBLT_Key(&dst, -10, 20, all); break;
        case 2: hr = src.CDXBLT_MirrorLR(&dst, -10, 20, all); break;
        case 3: hr = src.CDXBLT_KeyMirrorLR(&dst, -10, 20, all); break;
        case 4: hr = src.CDXBLT_MirrorUD(&dst, 50, -10, all); break;
        case 5: hr = src.CDXBLT_KeyMirrorUD(&dst, 50, -10, all); break;
        }
        EXPECT_EQ(DD_OK, hr);
        for (int y = 0; y < 80; ++y) {
            for (int x = 0; x < 100; ++x) {
                int sx = -1, sy = -1;
                // At x = -10 the first 10 source columns are cut, so destination column 0 shows
                // column 10. From y = 20 only 60 of the 64 rows fit into the height of 80.
                if (mode < 2 && x < 54 && y >= 20 && y < 80) sx = x + 10, sy = y - 20;
                // Mirroring swaps the ends before the clip, so the cut falls on source columns 54
                // to 63: destination column 0 shows column 53 and column 53 shows column 0. The
                // upside-down case below works the same way with rows.
                if ((mode == 2 || mode == 3) && x < 54 && y >= 20) sx = 53 - x, sy = y - 20;  // columns 0..53 mirrored
                if (mode >= 4 && x >= 50 && y < 54) sx = x - 50, sy = 53 - y;
                bool keyed = mode == 1 || mode == 3 || mode == 5;
                uint32_t want = (sx < 0 || (keyed && isKey(sx, sy))) ? 0 : platform::GetPixel(*src.GetDDS(), sx, sy);
                ASSERT_EQ(want, platform::GetPixel(*dst.GetDDS(), x, y)) << "mode " << mode << " at " << x << "," << y;
            }
        }
    }
    // Both blits miss the destination by touching its edge only: x = 100 is one past the last
    // column, and 64 rows from -64 end just above row 0. A full miss is reported as an error, not
    // as an empty success.
    EXPECT_EQ(E_FAIL, src.CDXBLT_Blk(&dst, 100, 0, RECT{0, 0, 64, 64}));
    EXPECT_EQ(E_FAIL, src.CDXBLT_Half(&dst, 0, -64, RECT{0, 0, 64, 64}));
}

// 15 and 16 bits both use two bytes per pixel but differ in the width of green, so each needs its
// own run.
INSTANTIATE_TEST_SUITE_P(AllDepths, CdxDepthTest, ::testing::Values(15, 16, 24, 32));

TEST_F(CdxDeviceTest, ZoomAndStretchCoverTheirRectangles) {
    CDXSurface src(screen.get(), 32, 32, 1), dst(screen.get(), 300, 300, 1);
    platform::Fill(*src.GetDDS(), nullptr, 0xFFFF);
    const platform::Surface zero = *dst.GetDDS();
    RECT box;
    struct Case { int kind; float zoom; int w, h; RECT want; };
    // Scaling keeps the centre of the unscaled picture, here 100 + 16 = 116. Zoom 2 gives a side
    // of 64, from 116 - 32 = 84 to 148, and zoom 0.5 a side of 16, from 108 to 124. The stretch to
    // 64 x 16 takes its columns from the first and its rows from the second.
    const Case cases[] = {{0, 2.0f, 0, 0, {84, 84, 148, 148}}, {0, 0.5f, 0, 0, {108, 108, 124, 124}},
                          {1, 0, 64, 16, {84, 108, 148, 124}}};
    for (const Case& c : cases) {
        platform::Fill(*dst.GetDDS(), nullptr, 0);
        HRESULT hr = c.kind == 0 ? src.CDXBLT_Zoom(&dst, 100, 100, RECT{0, 0, 32, 32}, c.zoom)
                                 : src.CDXBLT_KeyStretch(&dst, 100, 100, RECT{0, 0, 32, 32}, c.w, c.h);
        EXPECT_EQ(DD_OK, hr);
        ChangedPixels(zero, *dst.GetDDS(), &box);
        EXPECT_EQ(0, std::memcmp(&c.want, &box, sizeof box)) << box.left << "," << box.top << "," << box.right << "," << box.bottom;
    }
    EXPECT_EQ(E_FAIL, src.CDXBLT_Stretch(&dst, 100, 100, RECT{0, 0, 32, 32}, 0, 16));
    // The destination cuts its first 4 columns: the source loses its first 2.
    for (int x = 0; x < 32; ++x) platform::PutPixel(*src.GetDDS(), x, 0, uint32_t(x + 1));
    RECT clip{88, 0, 300, 300};
    dst.SetClipRect(&clip);
    platform::Fill(*dst.GetDDS(), nullptr, 0);
    src.CDXBLT_Stretch(&dst, 100, 100, RECT{0, 0, 32, 32}, 64, 16);
    // Source column 2 holds the value 3. Only row 0 of the source was numbered, and it lands at
    // the top of the stretched picture, row 108.
    EXPECT_EQ(3u, platform::GetPixel(*dst.GetDDS(), 88, 108));
}

TEST_F(CdxDeviceTest, AlphaPlaneWithAndWithoutPlane) {
    CDXSurface src(screen.get(), 8, 8, 1), dst(screen.get(), 8, 8, 1);
    platform::Fill(*src.GetDDS(), nullptr, 0xF800);
    platform::PutPixel(*src.GetDDS(), 1, 1, 0x07E0);
    src.SetColorKey(0x07E0);
    // E_FAIL does not mean that nothing was drawn here: the copy has been made, with the key pixel
    // at (1, 1) left out.
    EXPECT_EQ(E_FAIL, src.CDXBLT_AlphaPlane(&dst, 0, 0, RECT{0, 0, 8, 8}));  // no plane: a keyed copy
    EXPECT_EQ(0xF800u, platform::GetPixel(*dst.GetDDS(), 0, 0));
    EXPECT_EQ(0u, platform::GetPixel(*dst.GetDDS(), 1, 1));
}

TEST_F(CdxDeviceTest, RestoreReloadsWhereThePictureCameFrom) {
    WriteBmp("pic.bmp", 4, 3, 0x00FF0000);
    std::vector<archive::Entry> entries = {{"tile.bmp", testsupport::ReadFile("pic.bmp"), 0, 0}};
    testsupport::WriteFile("art.wad", archive::Plain(entries));
    cdx::CDXResource wad;
    ASSERT_EQ(1, wad.Open("art.wad"));

    CDXSurface fromArchive(screen.get(), &wad, "tile.bmp", 1);
    CDXSurface fromFile(screen.get(), "pic.bmp", 1);
    CDXSurface fallback(screen.get(), &wad, "pic.bmp", 1);  // not in the archive: the file
    ASSERT_TRUE(fromArchive.GetDDS() && fromFile.GetDDS() && fallback.GetDDS());
    EXPECT_EQ(&wad, fromArchive.GetResource());
    // The resource is remembered only when the picture really came from it, so that a later
    // restore goes back to the right place.
    EXPECT_EQ(nullptr, fallback.GetResource());
    EXPECT_EQ(0u, fromFile.GetColorKey());
    EXPECT_EQ(0x001Fu, platform::GetPixel(*fromFile.GetDDS(), 0, 0));
    for (CDXSurface* s : {&fromArchive, &fromFile, &fallback}) {
        const platform::Surface before = *s->GetDDS();
        s->MarkLost();
        // The blit that finds its source lost restores it but still returns the error, so the
        // caller has to blit again to see the picture.
        EXPECT_EQ(DDERR_SURFACELOST, s->CDXBLT_Blk(screen->GetBack(), 0, 0, RECT{0, 0, 4, 3}));
        EXPECT_FALSE(s->IsLost());  // the blit restored its source
        EXPECT_EQ(0, std::memcmp(before.Pixels(), s->GetDDS()->Pixels(), before.SizeInBytes()));
    }

    // A copy of a parent's rectangle comes back from the restored parent.
    CDXSurface child(screen.get(), 2, 2, 1);
    ASSERT_EQ(DD_OK, fromFile.CDXBLT_Blk(&child, 0, 0, RECT{0, 0, 2, 2}));
    // The link to the parent is set by hand. Both surfaces are then marked lost, so the child can
    // come back only if the parent's pixels are recovered before they are copied.
    child.m_pParent = &fromFile;
    child.m_rcParent = RECT{0, 0, 2, 2};
    fromFile.MarkLost();
    child.MarkLost();
    EXPECT_EQ(DD_OK, child.Restore());
    EXPECT_EQ(0x001Fu, platform::GetPixel(*child.GetDDS(), 0, 0));
    EXPECT_TRUE(headless.BoxTexts().empty());

    // Restored every frame but never lost: the pixels stay as they are, nothing is read.
    std::remove("pic.bmp");
    // With the file gone a reload would fail with a box, and with this pixel changed a reload
    // would also show in the picture.
    platform::PutPixel(*fromFile.GetDDS(), 1, 1, 0x1234);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(DD_OK, fromFile.Restore());
    EXPECT_EQ(0x1234u, platform::GetPixel(*fromFile.GetDDS(), 1, 1));
    EXPECT_TRUE(headless.BoxTexts().empty());

    // A picture that cannot come back is reported once, however often it is lost.
    for (int i = 0; i < 3; ++i) {
        fromFile.MarkLost();
        EXPECT_NE(DD_OK, fromFile.Restore());
        // A failed restore still clears the lost state, so the surface has to be marked again on
        // each round. The two messages below, one from the loader and one from Restore, come from
        // the first round alone.
        EXPECT_FALSE(fromFile.IsLost());
    }
    EXPECT_EQ((std::vector<std::string>{"DDReLoadBitmap(pic.bmp) loading image fail",
                                        "CDXSurface::Restore() DDReLoadBitmap(pic.bmp) fail"}),
              headless.BoxTexts());
}

TEST_F(CdxDeviceTest, CreationFailuresShowTheirBoxes) {
    CDXSurface missing(screen.get(), "no-such.bmp", 1);
    EXPECT_EQ(nullptr, missing.GetDDS());
    // Each level adds its own box as the failure travels outwards: loader, Create, constructor.
    // The texts are compared letter by letter, spelling included.
    std::vector<std::string> want = {"DDLoadSizeBitmap(no-such.bmp) loading image fail",
                                     "CDXSurface::Create(CDXScreen *pScreen, no-such.bmp, BYTE memoryType) loadinf image fail",
                                     "CDXSurface::CDXSurface(CDXScreen *pScreen, no-such.bmp, BYTE memoryType) fail"};
    EXPECT_EQ(want, headless.BoxTexts());
    for (auto& b : headless.boxes.Boxes()) EXPECT_EQ("\xBF\xF9\xBB\x7E", b.caption);  // "錯誤" in Big5
    headless.boxes.Clear();
    CDXSurface huge(screen.get(), 100000, 100000, 1);  // sizes from layout files are bounded
    EXPECT_EQ(nullptr, huge.GetDDS());
    EXPECT_EQ("CDXSurface::CDXSurface(CDXScreen *pScreen, int Width, int Height, BYTE memoryType) fail",
              headless.BoxTexts().back());
    CDXSurface none;
    CDXSurface other(screen.get(), 8, 8, 1);
    // A surface without pixels is refused on either side of a blit, as the source here and as the
    // destination in the next line.
    EXPECT_EQ(E_FAIL, none.CDXBLT_Blk(&other, 0, 0, RECT{0, 0, 8, 8}));
    EXPECT_EQ(E_FAIL, other.CDXBLT_Blk(&none, 0, 0, RECT{0, 0, 8, 8}));
}

TEST_F(CdxDeviceTest, NoSurfacePastTheSideLimitFromAnyPath) {
    struct Case { int w, h; bool fits; };
    const int side = platform::kMaxSurfaceSide;
    // Each side is tried alone at the limit and one past it, with the other side at 1, so the
    // check cannot rest on the area. 32768 is one more than a signed 16-bit number can hold.
    const Case cases[] = {{side, 1, true}, {1, side, true}, {side + 1, 1, false},
                          {1, side + 1, false}, {32768, 1, false}, {1, 32768, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        CDXSurface blank(screen.get(), c.w, c.h, 1);
        EXPECT_EQ(c.fits, blank.GetDDS() != nullptr);
        WriteBmp("side.bmp", c.w, c.h, 0x00FF00);
        CDXSurface fromBmp(screen.get(), "side.bmp", 1);
        EXPECT_EQ(c.fits, fromBmp.GetDDS() != nullptr);
        const auto bmp = testsupport::ReadFile("side.bmp");
        int w = 0, h = 0;
        // A bitmap file starts with a 14-byte file header, which this loader does not expect; the
        // size passed is shortened by the same 14 bytes.
        const auto* dib = reinterpret_cast<const uint8_t*>(bmp.data()) + 14;  // the file after its header
        EXPECT_EQ(c.fits, cdx::DDLoadSizeDIB(screen->GetFormat(), dib, bmp.size() - 14, &w, &h, 1) != nullptr);
        testsupport::WriteFile("side.psd", psd::Raw(c.w, c.h, 3, [](int, int) { return uint8_t(7); }));
        CDXSurface fromPsd(screen.get(), "side.psd", 1);
        EXPECT_EQ(c.fits, fromPsd.GetDDS() != nullptr);
        if (c.fits) {
            EXPECT_EQ(c.w, fromPsd.GetWidth());
        }
    }
}

namespace {

// A raw layered image of w x h with the given channels; no alpha in the fourth.
void WritePsd(const char* name, int w, int h, int channels) {
    // Pixel i of channel c gets 40 * c + 8 * i, so channels and positions can be told apart. For 3
    // x 2 the largest value is 40 * 2 + 8 * 5 = 120, which fits in a byte.
    archive::Bytes b = psd::Raw(w, h, channels, [](int c, int i) { return uint8_t(c == 3 ? 0 : 40 * c + 8 * i); });
    testsupport::WriteFile(name, b);
}

}  // namespace

TEST_F(CdxDeviceTest, LayeredImagesKeepTheirPlaneAndComeBack) {
    WritePsd("four.psd", 3, 2, 4);
    WritePsd("three.psd", 3, 2, 3);
    CDXSurface four(screen.get(), "four.psd", 1), three(screen.get(), "three.psd", 1);
    ASSERT_TRUE(four.GetDDS() && three.GetDDS());
    EXPECT_TRUE(headless.BoxTexts().empty());  // no failure box on the way to the layered reader
    EXPECT_NE(nullptr, four.GetAlphaPlane());
    EXPECT_EQ(nullptr, three.GetAlphaPlane());
    const platform::Surface before = *four.GetDDS();
    four.MarkLost();
    EXPECT_EQ(DD_OK, four.Restore());
    // The reload must bring back the alpha plane as well as the colours, so the plane is checked
    // again after the bytes.
    EXPECT_EQ(0, std::memcmp(before.Pixels(), four.GetDDS()->Pixels(), before.SizeInBytes()));
    EXPECT_NE(nullptr, four.GetAlphaPlane());

    // A plane of zeros leaves the destination as it was.
    CDXSurface dst(screen.get(), 3, 2, 1);
    platform::Fill(*dst.GetDDS(), nullptr, 0x1234);
    // No 16-bit pixel can equal this key, so keying is out of play and only the plane decides what
    // is drawn.
    four.SetColorKey(0xFFFFFFFFu);
    EXPECT_EQ(DD_OK, four.CDXBLT_AlphaPlane(&dst, 0, 0, RECT{0, 0, 3, 2}));
    EXPECT_EQ(0x1234u, platform::GetPixel(*dst.GetDDS(), 2, 1));
}

TEST_F(CdxDeviceTest, PicturesIntoTheBackBuffer) {
    WriteBmp("back.bmp", 800, 600, 0x0000FF00);
    std::vector<archive::Entry> entries = {{"back.bmp", testsupport::ReadFile("back.bmp"), 0, 0}};
    testsupport::WriteFile("bg.wad", archive::Directory(entries));
    cdx::CDXResource wad;
    ASSERT_EQ(1, wad.Open("bg.wad"));
    // Without an archive the call fails quietly, while a name missing from a given archive raises
    // a box.
    EXPECT_FALSE(screen->LoadDIB(nullptr, "back.bmp"));
    EXPECT_TRUE(headless.BoxTexts().empty());
    EXPECT_FALSE(screen->LoadDIB(&wad, "none.bmp"));
    EXPECT_EQ("CDXScreen::LoadDIB(none.bmp) fail", headless.BoxTexts().back());
    ASSERT_TRUE(screen->LoadDIB(&wad, "back.bmp"));
    EXPECT_STREQ("back.bmp", screen->GetBack()->GetName());
    EXPECT_EQ(0x07E0u, platform::GetPixel(*screen->GetBack()->GetDDS(), 400, 300));
    // The back buffer recovers like any loaded surface, because LoadDIB left it the name of the
    // picture. The pixel read is far from the blue corner, so it must be green.
    screen->GetBack()->MarkLost();
    EXPECT_EQ(DD_OK, screen->GetBack()->Restore());  // reloads the picture from the archive
    EXPECT_EQ(0x07E0u, platform::GetPixel(*screen->GetBack()->GetDDS(), 400, 300));

    CDXSurface blank(screen.get(), 4, 4, 1);
    EXPECT_TRUE(screen->LoadBitmap("back.bmp"));
    EXPECT_STREQ("back.bmp", screen->GetBack()->GetName());  // LoadBitmap leaves the name alone
    EXPECT_FALSE(screen->LoadBitmap(nullptr));
    cdx::RestoreDisplaySurfaces(screen.get());
}
