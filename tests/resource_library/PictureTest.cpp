// Pictures as the library hands them out: module bitmaps as platform bitmaps and as the
// plain C struct, icons and cursors checked and kept whole.
#include <gtest/gtest.h>

#include <memory>

#include "Fixtures.h"
#include "platform/Surface.h"
#include "resource_library/IconFile.h"
#include "resource_library/QorBitmapCopy.h"
#include "resource_library/ResModule.h"

using namespace qorres;
using namespace qorres_test;

namespace {

// For the coordinates used here the result stays below 16, so index * 16 fits a byte and names one
// grey. Pixel (2, 1) has index 4 and grey 64. The factor 2 on y makes swapped rows show up.
uint32_t Index(int x, int y) { return uint32_t((x + 2 * y) % 16); }

}  // namespace

TEST(Pictures, ModuleBitmapsComeOutDecodedAndPlain) {
    TempDir dir;
    std::vector<ModuleItem> items(2);
    items[0] = {ResType::Bitmap, 5, "", MakeBmp(8, 3, 2, false, Index)};
    // Starts like a BMP but ends after four bytes. The writer stores it unchecked; the damage
    // shows when the picture is loaded.
    items[1] = {ResType::Bitmap, 6, "", Bytes{'B', 'M', 0, 0}};
    std::vector<uint8_t> module;
    std::string error;
    ASSERT_TRUE(WriteModule(items, module, error)) << error;
    WriteFile(dir / "m.qrm", module);
    ResModule* m = ResModule::Open(dir / "m.qrm");
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(ResModule::Open(dir / "./m.qrm"), m) << "one file, one module";
    // Gives back the reference taken by the second Open. The first one still holds the module, so
    // m stays valid until the last Release.
    ResModule::Release(m);

    std::unique_ptr<platform::Bitmap> bmp(m->LoadBitmap(ResKey::Id(5)));
    ASSERT_TRUE(bmp);
    EXPECT_EQ(bmp->width, 3);
    EXPECT_EQ(bmp->bitCount, 8);
    // At returns the colour and not the palette index: 4 * 16 = 64, spread over three channels as
    // 0x404040.
    EXPECT_EQ(bmp->At(2, 1), (Index(2, 1) * 16) * 0x010101u);
    platform::Surface surface(6, 4, platform::PixelFormat::XRGB8888());
    EXPECT_TRUE(platform::StretchBitmap(*bmp, nullptr, surface)) << "a surface takes it stretched";
    EXPECT_TRUE(platform::CopyBitmap(*bmp, surface, 1, 1)) << "and as a plain copy";
    EXPECT_FALSE(m->LoadBitmap(ResKey::Id(6))) << "a damaged entry";
    EXPECT_FALSE(m->LoadBitmap(ResKey::Id(7)));

    // Ownership passes to the conversion, so bmp must not be used from here on.
    QorBitmap* plain = ToQorBitmap(std::move(bmp));
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->width, 3);
    EXPECT_EQ(plain->height, 2);
    EXPECT_EQ(plain->bitCount, 8);
    // Three pixels of 4 bytes each: the struct's pixels are 32-bit, although bitCount still tells
    // the source's depth of 8.
    EXPECT_EQ(plain->pitch, 12);
    // Row 1, column 2 starts at byte 12 + 8 = 20. Rows run from the top, although the BMP was
    // stored bottom-up.
    const unsigned char* px = plain->bits + 1 * plain->pitch + 2 * 4;
    EXPECT_EQ(px[0], Index(2, 1) * 16);
    EXPECT_EQ(px[2], Index(2, 1) * 16);
    EXPECT_EQ(px[3], 255);
    QorBitmapFree(plain);
    EXPECT_EQ(ToQorBitmap(nullptr), nullptr);
    ResModule::Release(m);
}

TEST(Pictures, IconsAndCursorsAreCheckedAndKept) {
    Bytes ico = MakeIconFile(false, 32, 32, 0, 0);
    Bytes cur = MakeIconFile(true, 16, 24, 3, 4);
    QorIconPtr icon(DecodeIconFile(ico.data(), ico.size(), false));
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->isCursor, 0);
    EXPECT_EQ(icon->width, 32);
    EXPECT_EQ(icon->size, ico.size());
    // The icon holds the complete file, directory included, and not just the image.
    EXPECT_EQ(Bytes(icon->data, icon->data + icon->size), ico);
    QorIconPtr cursor(DecodeIconFile(cur.data(), cur.size(), true));
    ASSERT_TRUE(cursor);
    EXPECT_EQ(cursor->isCursor, 1);
    EXPECT_EQ(cursor->height, 24);
    EXPECT_EQ(cursor->hotX, 3);
    EXPECT_EQ(cursor->hotY, 4);

    EXPECT_FALSE(QorIconPtr(DecodeIconFile(ico.data(), ico.size(), true))) << "icon asked as cursor";
    Bytes noImages = ico;
    // Clears the low byte of the image count, which turns 1 into 0.
    noImages[4] = 0;
    EXPECT_FALSE(QorIconPtr(DecodeIconFile(noImages.data(), noImages.size(), false)));
    Bytes pastEnd = ico;
    // Bytes 8 to 11 of the first directory entry hold the image size. Setting the lowest and the
    // highest turns 4264 into 0x7F0010FF, far past the end.
    pastEnd[6 + 8] = 0xFF;
    pastEnd[6 + 11] = 0x7F;
    EXPECT_FALSE(QorIconPtr(DecodeIconFile(pastEnd.data(), pastEnd.size(), false)));
    // The image reaches to the last byte of the file, so a cut at any length must be refused. The
    // owning pointer frees an icon that is returned by mistake.
    for (size_t n = 0; n < ico.size(); ++n) {
        Bytes cut(ico.begin(), ico.begin() + n);
        cut.shrink_to_fit();
        EXPECT_FALSE(QorIconPtr(DecodeIconFile(cut.data(), cut.size(), false))) << n;
    }
}
