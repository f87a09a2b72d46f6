// Images, tiles, labels and sprites drawn headless, checked pixel by pixel.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WidgetFixture.h"
#include "cdx/CDXSurface.h"
#include "widgets/GLImage.h"
#include "widgets/GLLabel.h"
#include "widgets/GLSprite.h"
#include "widgets/GLTileImage.h"
#include "widgets/WidgetCodes.h"

namespace {

constexpr int kBase = GLBaseID(7);

// Pixels of the frame after a Flip over a black background.
platform::Bitmap Shot(fixture::Screen& s) {
    // The frame is composed anew at each call, so a change made to a widget shows in the next Shot
    // and not in a bitmap taken before.
    s.screen->Flip();
    return s.Frame();
}

// Counts exact matches. Right and bottom are excluded here, unlike in the widgets' hit test, and
// the rectangle must lie within the bitmap.
int Count(const platform::Bitmap& b, uint32_t colour, RECT r) {
    int n = 0;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x) n += b.At(x, y) == colour;
    return n;
}

}  // namespace

TEST(Image, KeyAlphaDrawSizeAndClip) {
    fixture::Screen s;
    // The picture's first row starts with a key pixel followed by a coloured one, which is why
    // (10, 10) and (11, 10) differ.
    GLImage img(kBase, s.screen.get(), RECT{10, 10, 22, 20}, s.archive.get(), "picture.bmp", TRUE);
    platform::Bitmap b = Shot(s);
    EXPECT_EQ(b.At(11, 10), 0xC0C000u);
    EXPECT_EQ(b.At(10, 10), 0u) << "key pixels let the background show";

    img.SetAlpha(300);
    b = Shot(s);
    EXPECT_EQ(Count(b, 0xC0C000u, RECT{10, 10, 22, 20}), 0) << "alpha above 256 leaves the background";
    // The stored value is narrower than the argument: bit 16 is lost and 0x80 remains.
    img.SetAlpha(0x10080);
    EXPECT_EQ(img.GetAlpha(), 0x80u);

    // Alpha 0 turns blending off rather than hiding the image, so the exact picture colour is
    // expected again.
    img.SetAlpha(0);
    // At (10, 10) the stretched picture reaches to (34, 30). The probe (30, 26) is outside the
    // natural 12 by 10 size and is coloured only while stretched.
    img.SetDrawSize(24, 20);
    b = Shot(s);
    EXPECT_EQ(b.At(30, 26), 0xC0C000u) << "stretched to the draw size";
    img.SetDrawSize(-1, 5);
    b = Shot(s);
    EXPECT_EQ(b.At(30, 26), 0u) << "a width of -1 is no draw size";

    GLClipImage clip;
    ASSERT_TRUE(clip.Create(kBase, s.screen.get(), 40, 30, 52, 40, s.archive.get(), "picture.bmp", TRUE));
    // The clipped part is drawn from the widget's own corner, not at its place in the picture:
    // columns 2 to 5 appear at x = 40 to 43. The hit area shrinks too, with 40 + 4 = 44 as its
    // inclusive right edge.
    clip.SetClipRect(2, 0, 6, 10);
    EXPECT_TRUE(clip.PtIn(44, 40));
    EXPECT_FALSE(clip.PtIn(45, 40));
    b = Shot(s);
    EXPECT_EQ(Count(b, 0xC0C000u, RECT{44, 30, 52, 40}), 0) << "only the clip rectangle shows";
    EXPECT_GT(Count(b, 0xC0C000u, RECT{40, 30, 44, 40}), 0);

    GLClipImage empty;
    empty.SetClipRect(1, 2, 3, 4);
    EXPECT_EQ(empty.GetClipRect().right, 0) << "no effect before Create";
}

TEST(Image, SharedSurfacesOutliveNoOne) {
    fixture::Screen s;
    auto source = std::make_unique<GLImage>(kBase, s.screen.get(), RECT{0, 0, 12, 10}, s.archive.get(),
                                            "picture.bmp", TRUE);
    GLImage shared;
    ASSERT_TRUE(shared.CreateShared(kBase, s.screen.get(), 20, 0, 32, 10, TRUE, source.get()));
    // Counts the additional users of the surface, not the image that loaded it.
    EXPECT_EQ(source->GetShareCount(), 1);
    EXPECT_EQ(shared.GetSurface(), source->GetSurface());
    source.reset();
    platform::Bitmap b = Shot(s);
    EXPECT_EQ(b.At(21, 0), 0xC0C000u) << "the shared picture stays alive with its last user";

    // A failed load and an image never created differ: the first still has a surface to share, the
    // second has none, so CreateShared fails only for the second.
    GLImage failed;
    EXPECT_FALSE(failed.Create(kBase, s.screen.get(), 0, 0, 12, 10, s.archive.get(), "missing.bmp", TRUE));
    EXPECT_EQ(s.screen->IndexOf(&failed), -1) << "not registered";
    GLImage fromFailed;
    EXPECT_TRUE(fromFailed.CreateShared(kBase, s.screen.get(), 0, 0, 12, 10, TRUE, &failed))
        << "an image whose picture failed keeps its surface";
    GLImage none;
    GLImage fromNone;
    EXPECT_FALSE(fromNone.CreateShared(kBase, s.screen.get(), 0, 0, 12, 10, TRUE, &none));
}

TEST(TileImage, SlantRowsAndTurns) {
    fixture::Screen s;
    GLTileImage tile(kBase, s.screen.get(), RECT{0, 0, 4, 40}, s.archive.get(), "tile.bmp", 2, TRUE);
    // The room for the slant is added to the widget's width, so 4 face pixels become 8.
    EXPECT_EQ(tile.GetWidth(), 8) << "4 pixels wider than the face";
    platform::Bitmap b = Shot(s);
    const uint32_t col0 = 0x2000F0;
    // d = 40 / 4 + 1 = 11: rows 0-7 move 3 pixels, 8-18 move 2, 19-29 move 1, 30-39 stay.
    struct Row {
        int y, shift;
    };
    // Each pair is the first and last row of a band, so a boundary off by one is caught. The shift
    // equals (40 - y) / 11 in whole numbers: 33 / 11 = 3 at row 7, but 32 / 11 = 2 at row 8.
    for (Row r : {Row{0, 3}, Row{7, 3}, Row{8, 2}, Row{18, 2}, Row{19, 1}, Row{29, 1}, Row{30, 0}, Row{39, 0}})
        EXPECT_EQ(b.At(r.shift, r.y), col0) << "row " << r.y;

    tile.SetImage(-2);
    b = Shot(s);
    EXPECT_EQ(b.At(0, 0), col0) << "negative slant: the top row stays";
    EXPECT_EQ(b.At(3, 39), col0) << "and the bottom row leans furthest";
    EXPECT_EQ(tile.GetWidth(), 8);

    // Only the left and top values are used; the 99s have no effect.
    tile.SetRect(10, 5, 99, 99);
    EXPECT_EQ(tile.GetX(), 10);
    EXPECT_EQ(tile.GetWidth(), 8) << "SetRect keeps the size";
    EXPECT_EQ(tile.GetHeight(), 40);

    tile.SetRotateVector(89.9);
    EXPECT_EQ(tile.GetHeight(), 40) << "89.9 is taken as 89: unchanged";
    // The quarter turn swaps the sides of the 4 by 40 face and clears the slant, so the 4 extra
    // pixels of width disappear as well.
    tile.SetRotateVector(90.0);
    EXPECT_EQ(tile.GetWidth(), 40);
    EXPECT_EQ(tile.GetHeight(), 4);
    EXPECT_EQ(tile.GetSlant(), 0);
    b = Shot(s);
    // The face's first column runs along the top from the right end, so its first pixel lands at x
    // = 10 + 39.
    EXPECT_EQ(b.At(10 + 39, 5 + 0), col0) << "column 0 of the face is the top row, read right to left";

    // The face is shared as it stands after the turn, so the new tile is 40 by 4 and needs no
    // slant.
    GLTileImage shared(kBase, s.screen.get(), RECT{0, 44, 40, 48}, &tile, 0, TRUE);
    EXPECT_EQ(shared.GetInnerSurface(), tile.GetInnerSurface());
}

TEST(TileImage, HalfTurnReversesEveryRow) {
    fixture::Screen s;
    // With no slant the tile is exactly 4 pixels wide, so the reversed first column ends at x = 3.
    GLTileImage tile(kBase, s.screen.get(), RECT{0, 0, 4, 40}, s.archive.get(), "tile.bmp", 0, TRUE);
    tile.SetRotateVector(180.0);
    platform::Bitmap b = Shot(s);
    EXPECT_EQ(b.At(3, 0), 0x2000F0u) << "column 0 ends on the right";
    EXPECT_EQ(b.At(0, 20), 0x8000F0u);
}

TEST(Label, RowsAndColours) {
    fixture::Screen s(32, 200, 100);
    // The doubled newline does not produce an empty row: the B's follow directly on the second
    // row.
    GLLabel label(kBase, s.screen.get(), RECT{0, 0, 200, 60}, "AAAA\n\nBBBB", 0xFFFFFF, 7, 16, "Arial", TRUE);
    platform::Bitmap b = Shot(s);
    EXPECT_GT(Count(b, 0xFFFFFFu, RECT{0, 0, 200, 14}), 0) << "first row";
    EXPECT_GT(Count(b, 0xFFFFFFu, RECT{0, 14, 200, 30}), 0) << "B on the second row (y = 14)";
    EXPECT_EQ(Count(b, 0xFFFFFFu, RECT{0, 32, 200, 60}), 0) << "nothing on a third row";

    label.ChangeText("");
    b = Shot(s);
    EXPECT_EQ(Count(b, 0xFFFFFFu, RECT{0, 0, 200, 60}), 0) << "an empty text is transparent";

    // SetFont stores pure green one step higher in blue, while the constructor below keeps the
    // same colour unchanged.
    label.SetFont("Arial", 0x00FF00, 7, 16);
    EXPECT_EQ(label.GetColor(), 0x00FF01u);
    GLLabel green(kBase, s.screen.get(), RECT{0, 60, 100, 80}, "x", 0x00FF00, 7, 16, "Arial", TRUE);
    EXPECT_EQ(green.GetColor(), 0x00FF00u);
}

TEST(Screen, TooltipDelayAndPlacement) {
    fixture::Screen s(32, 200, 100);
    GLImage hover(kBase, s.screen.get(), RECT{150, 50, 200, 100}, TRUE);
    hover.SetTooltipEnabled(TRUE);
    hover.SetTooltip("tip");
    s.screen->SetTooltipDelay(200);
    s.screen->WindowProc(WM_MOUSEMOVE, 0, fixture::At(190, 90));
    // The tooltip needs more than the delay to pass: 200 ms after the move is not enough, 201 ms
    // is.
    s.clock.Advance(200);
    platform::Bitmap b = Shot(s);
    EXPECT_EQ(Count(b, 0xFFFFB4u, RECT{0, 0, 200, 100}), 0) << "at exactly the delay: no tooltip";
    s.clock.Advance(1);
    b = Shot(s);
    // Pulled left and up: 3 characters of 9 pixels end 3 pixels before the right edge, and
    // the box (x, y - 2) to (x + 27, y + 16) sits at x = 170, y = 81.
    EXPECT_EQ(b.At(170, 85), 0u) << "left outline";
    // The text starts at 200 - 3 - 3 * 9 = 170. The probes bracket the box: 168 and 199 lie
    // outside it, 172 and 196 inside.
    EXPECT_EQ(b.At(172, 85), 0xFFFFB4u) << "box";
    EXPECT_NE(b.At(168, 85), 0xFFFFB4u);
    EXPECT_EQ(b.At(196, 80), 0xFFFFB4u);
    EXPECT_NE(b.At(199, 80), 0xFFFFB4u);
}


TEST(Image, FromARectangleOfAnotherImageAndComposition) {
    fixture::Screen s;
    // The source is inactive and so never appears in the frame itself, but its surface can still
    // be copied from.
    GLImage source(kBase, s.screen.get(), RECT{0, 0, 12, 10}, s.archive.get(), "picture.bmp", FALSE);
    // The 4 by 4 part starts at (2, 3) of the source, so (20, 20) on screen shows that pixel and
    // (21, 20) shows (3, 3).
    GLImage part(kBase, s.screen.get(), RECT{20, 20, 24, 24}, &source, 2, 3, TRUE);
    EXPECT_EQ(part.GetSurface()->m_pParent, source.GetSurface()) << "remembers its source for restoring";
    EXPECT_EQ(part.GetSurface()->m_rcParent.left, 2);
    platform::Bitmap b = Shot(s);
    EXPECT_EQ(b.At(20, 20), 0u) << "(2, 3) of the source is a key pixel: copied as it is, drawn keyed";
    EXPECT_EQ(b.At(21, 20), 0xC0C000u);

    GLImage blank(kBase, s.screen.get(), RECT{30, 0, 42, 10}, TRUE);
    // An image made without a picture is filled with the key colour first, so whatever the copy
    // leaves alone stays transparent in the frame.
    blank.GetSurface()->Fill(s.screen->GetColorKey());
    blank.CopyFrom(&source);
    // The target surface is 12 by 10, so a rectangle starting at y = 30 misses it entirely.
    RECT into{0, 30, 24, 50};
    source.BltRect(blank.GetSurface(), &into);  // outside the blank: clipped, harmless
    b = Shot(s);
    EXPECT_EQ(b.At(31, 0), 0xC0C000u);
    EXPECT_EQ(b.At(30, 0), 0u) << "key pixels of the source leave the target's own pixels";
}

TEST(Screen, TooltipAtTheSamePlaceShowsTheCachedPicture) {
    fixture::Screen s(32, 200, 100);
    GLImage first(kBase, s.screen.get(), RECT{0, 0, 100, 50}, TRUE);
    GLImage second(kBase, s.screen.get(), RECT{100, 0, 200, 50}, TRUE);
    first.SetTooltipEnabled(TRUE);
    first.SetTooltip("aaaaaaaa");
    second.SetTooltipEnabled(TRUE);
    second.SetTooltip("b");
    // Even with a delay of 0 some time must pass, hence the 1 ms advance before each Shot.
    s.screen->SetTooltipDelay(0);
    s.screen->WindowProc(WM_MOUSEMOVE, 0, fixture::At(50, 10));
    s.clock.Advance(1);
    platform::Bitmap wide = Shot(s);
    // Eight characters of 9 pixels make a box 72 pixels wide against 9 for a single one, so this
    // point tells the two pictures apart.
    EXPECT_EQ(wide.At(118, 29), 0xFFFFB4u) << "a box of eight characters, right of its text";
    // The second widget's tooltip would land on the same spot: the first picture stays.
    s.screen->MoveObjectTo(&second, 0);
    second.SetRect(0, 0, 100, 50);
    // Both widgets now cover the same rectangle with first above. Hiding it lets the repeated
    // mouse move find second.
    first.DeActive();
    s.screen->WindowProc(WM_MOUSEMOVE, 0, fixture::At(50, 10));
    s.clock.Advance(1);
    platform::Bitmap cached = Shot(s);
    // Confirms that the hover object did change, so the wide box below comes from the cache and
    // not from the first widget.
    EXPECT_EQ(s.screen->GetHoverObject(), &second);
    EXPECT_EQ(cached.At(118, 29), 0xFFFFB4u) << "not the one-character box";
}
