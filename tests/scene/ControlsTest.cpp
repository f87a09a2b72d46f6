// The tile controls on a headless screen: the face pool and the strip cuts of the loaders,
// faces drawn into places, the hand's raise and lower moves, rows, melds and the wall shown.
#include <gtest/gtest.h>

#include "SceneFixture.h"
#include "scene/BiPaiCtrl.h"
#include "scene/IconPool.h"
#include "scene/MingPaiCtrl.h"
#include "scene/SeatWindCtrl.h"
#include "scene/ShouPaiCtrl.h"
#include "scene/TileArtLoader.h"
#include "scene/TileRowCtrl.h"
#include "widgets/WidgetCodes.h"

namespace {

using scenefix::kBlank;
using scenefix::kFaceA;
using scenefix::kFaceB;

std::unique_ptr<GLImage> Blank(GLScreen* s, RECT rc) { return std::make_unique<GLImage>(GL_BASE_ID_FIRST, s, rc, FALSE); }

TEST(FacePool, EachFaceFillsFourViews) {
    scenefix::Screen fx;
    t_IconPool pool;
    std::string error;
    ASSERT_TRUE(LoadFacePool(fx.screen.get(), fx.archive.get(), "8 10 tpi_065.bmp", pool, &error)) << error;
    for (int view = 0; view < 4; ++view) ASSERT_NE(pool.GetIcon(view * 256 + 65), nullptr) << view;
    EXPECT_EQ(pool.GetIcon(64), nullptr);
    EXPECT_TRUE(pool.HasKind(65));
    EXPECT_FALSE(pool.HasKind(64));
    // Views 1 and 3 lie sideways; view 2 is turned half round (the red corner at the bottom right).
    RECT v1 = pool.GetIcon(256 + 65)->GetHomeRect(), v2 = pool.GetIcon(512 + 65)->GetHomeRect();
    EXPECT_EQ(v1.right - v1.left, 10);
    EXPECT_EQ(v1.bottom - v1.top, 8);
    EXPECT_EQ(v2.right - v2.left, 8);
    auto face = pool.MakeFace(2, 65, GL_BASE_ID_FIRST);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(scenefix::Screen::ImagePixel(face.get(), 7, 9), kFaceA);
    EXPECT_EQ(scenefix::Screen::ImagePixel(face.get(), 0, 0), kFaceB);
    EXPECT_EQ(pool.MakeFace(0, 64, GL_BASE_ID_FIRST), nullptr);  // no picture, no face
    EXPECT_EQ(pool.MakeFace(4, 65, GL_BASE_ID_FIRST), nullptr);
    // A face whose picture is missing from the archive is refused before anything is made.
    t_IconPool other;
    EXPECT_FALSE(LoadFacePool(fx.screen.get(), fx.archive.get(), "8 10 tpi_066.bmp", other, &error));
    EXPECT_NE(error.find("tpi_066"), std::string::npos);
    EXPECT_TRUE(fx.boxes.Boxes().empty());
}

TEST(StripArt, PlacesAreCutAtTheirStep) {
    scenefix::Screen fx;
    t_ArtStrips strips;
    std::vector<std::unique_ptr<GLImage>> got[2];
    std::vector<int> order;
    auto sink = [&](int place, int copy, std::unique_ptr<GLImage> image) {
        order.push_back(place * 10 + copy);
        got[copy].resize(4);
        got[copy][size_t(place)] = std::move(image);
    };
    std::string error;
    const char* text = "strip.bmp 0 0 12 40 10 x_03.bmp 30 0 12 10 x_01.bmp 10 0 12 10 x_02.bmp 20 0 12 10 x_04.bmp 40 0 12 10";
    ASSERT_TRUE(LoadStripPlaces(fx.screen.get(), fx.archive.get(), text, "x_%02d.bmp", 4, GL_BASE_ID_FIRST, 2,
                                strips, sink, &error))
        << error;
    EXPECT_EQ(order, (std::vector<int>{20, 21, 0, 1, 10, 11, 30, 31}));
    ASSERT_EQ(strips.strips.size(), 1u);
    for (int place = 0; place < 4; ++place)
        for (int copy = 0; copy < 2; ++copy) {
            GLImage* image = got[copy][size_t(place)].get();
            ASSERT_NE(image, nullptr);
            EXPECT_FALSE(image->IsActive());
            EXPECT_EQ(image->GetX(), 10 * (place + 1));
            EXPECT_EQ(scenefix::Screen::ImagePixel(image, 5, 5), scenefix::StripBand(place)) << place;
        }
    // A strip entry that is not in the archive: refused with its name, nothing built.
    order.clear();
    EXPECT_FALSE(LoadStripPlaces(fx.screen.get(), fx.archive.get(), "none.bmp 0 0 12 40 10 x_01.bmp 1 1 12 10",
                                 "x_%02d.bmp", 1, GL_BASE_ID_FIRST, 1, strips, sink, &error));
    EXPECT_NE(error.find("resource\\none.bmp"), std::string::npos);
    EXPECT_TRUE(order.empty());
}

TEST(TilePlaces, AFaceIsDrawnIntoItsRecordOverTheBlank) {
    scenefix::Screen fx;
    t_IconPool pool;
    ASSERT_TRUE(LoadFacePool(fx.screen.get(), fx.archive.get(), "8 10 tpi_001.bmp", pool, nullptr));
    t_HuaPaiCtrl row;
    t_HuaPaiPos table;
    std::string text;
    for (int i = 0; i < 8; ++i) text += std::to_string(20 + 12 * i) + " 30 8 10 0 0 0 0\n";  // x y w h skew angle ew eh
    ASSERT_TRUE(table.Load(text.c_str()));
    row.m_pTable = &table;
    for (int i = 0; i < 8; ++i) {
        row.m_pBlank[i].Assign(new GLImage(GL_BASE_ID_FIRST, fx.screen.get(), 18 + 12 * i, 28, 30 + 12 * i, 42,
                                           fx.archive.get(), "blank.bmp", FALSE));
        row.m_pPlaces[i].Assign(new GLImage(GL_BASE_ID_FIRST, fx.screen.get(), 18 + 12 * i, 28, 30 + 12 * i, 42,
                                            fx.archive.get(), "blank.bmp", FALSE));
    }
    ASSERT_TRUE(row.Append(pool.MakeFace(0, 1, GL_BASE_ID_FIRST)));
    GLImage* shown = row.m_pPlaces[0].get();
    EXPECT_TRUE(shown->IsActive());
    EXPECT_FALSE(row.m_pPlaces[1]->IsActive());
    EXPECT_EQ(scenefix::Screen::ImagePixel(shown, 0, 0), kBlank);   // outside the face rectangle
    EXPECT_EQ(scenefix::Screen::ImagePixel(shown, 2, 2), kFaceA);   // the face from (2, 2)
    EXPECT_EQ(scenefix::Screen::ImagePixel(shown, 9, 11), kFaceB);
    EXPECT_EQ(fx.PixelAfterFlip(22, 32), kFaceA);
    // Full rows take no more; a count of 0 hides every place.
    for (int i = 1; i < 8; ++i) ASSERT_TRUE(row.Append(pool.MakeFace(0, 1, GL_BASE_ID_FIRST)));
    EXPECT_FALSE(row.Append(pool.MakeFace(0, 1, GL_BASE_ID_FIRST)));
    EXPECT_EQ(row.GetCount(), 8);
    row.SetCount(0, true);
    for (int i = 0; i < 8; ++i) EXPECT_FALSE(row.m_pPlaces[i]->IsActive());
    // A place used again is wiped by its blank first.
    row.Advance(true);
    row.SetSlot(pool.MakeFace(0, 1, GL_BASE_ID_FIRST), true);
    EXPECT_EQ(scenefix::Screen::ImagePixel(shown, 0, 0), kBlank);
}

TEST(HandControl, RaisingLiftsOneTileAtATime) {
    scenefix::Screen fx;
    t_ShouPaiCtrl own, other;
    for (t_ShouPaiCtrl* hand : {&own, &other})
        for (int s = 0; s < 14; ++s) hand->m_Slots[s].m_pStand.Assign(Blank(fx.screen.get(), {10 * s, 50, 10 * s + 8, 60}).release());
    own.m_nRaiseStep = -6;
    own.m_nLowerStep = 6;
    auto y = [](t_ShouPaiCtrl& h, int s) { return h.m_Slots[s].m_pStand->GetY(); };

    own.RaiseTile(0);  // index 0 is the leftmost: slot 13
    EXPECT_EQ(y(own, 13), 44);
    EXPECT_TRUE(own.IsRaised(13));
    own.RaiseTile(13);  // the drawn tile: slot 0; slot 13 comes down
    EXPECT_EQ(y(own, 13), 50);
    EXPECT_EQ(y(own, 0), 44);
    own.RaiseTile(13);  // already up: nothing moves
    EXPECT_EQ(y(own, 0), 44);
    own.RaiseTile(-1);  // every other slot lifted, slot 0 not moved again
    for (int s = 0; s < 14; ++s) EXPECT_EQ(y(own, s), 44) << s;
    own.LowerTile(-1);
    for (int s = 0; s < 14; ++s) EXPECT_EQ(y(own, s), 50) << s;
    own.RaiseTile(14);  // no such tile
    own.RaiseTile(-2);
    for (int s = 0; s < 14; ++s) EXPECT_FALSE(own.IsRaised(s));
    // With 11 slots in use, index 10 is slot 0 and index 11 none.
    own.m_nUsed = 11;
    EXPECT_EQ(own.SlotOf(10), 0);
    EXPECT_EQ(own.SlotOf(11), -1);
    // Another seat: the steps are 0, only the flag changes.
    other.RaiseTile(3);
    EXPECT_TRUE(other.IsRaised(10));
    EXPECT_EQ(y(other, 10), 50);
}

TEST(HandControl, HitTestTakesShownStandingTilesOnly) {
    scenefix::Screen fx;
    t_TileSlot slot;
    slot.m_pStand.Assign(Blank(fx.screen.get(), {10, 20, 18, 30}).release());
    slot.m_pLying.Assign(Blank(fx.screen.get(), {10, 20, 18, 30}).release());
    EXPECT_FALSE(slot.HitTest(12, 22));  // hidden
    slot.ShowStand();
    EXPECT_TRUE(slot.HitTest(10, 20));
    EXPECT_FALSE(slot.HitTest(18, 25));  // right edge out
    EXPECT_FALSE(slot.HitTest(12, 30));  // bottom edge out
    slot.ShowFace();
    EXPECT_FALSE(slot.HitTest(12, 22));  // lying
    slot.Hide();
    slot.Show();
    EXPECT_TRUE(slot.m_pLying->IsActive());
    EXPECT_EQ(slot.m_nState, t_TileSlot::FACE);
}

TEST(MeldControl, LayersSortPerSeatAndStatesShowTheirPictures) {
    scenefix::Screen fx;
    t_MingPaiCtrl melds;
    for (auto& slot : melds.m_Slots)
        for (t_ImageHolder* h : {&slot.m_pLower, &slot.m_pTop, &slot.m_pLowerBack, &slot.m_pTopBack})
            h->Assign(Blank(fx.screen.get(), {0, 0, 4, 4}).release());
    auto order = [&] {
        std::vector<int> got;
        for (int i = 0; i < fx.screen->GetObjectCount(); ++i)
            for (int k = 0; k < 4; ++k)
                if (fx.screen->GetObjectAt(i) == melds.m_Slots[k].m_pLower.get()) got.push_back(k);
        return got;
    };
    melds.SortLayers();
    EXPECT_EQ(order(), (std::vector<int>{0, 3, 1, 2}));
    melds.SortLayersRight();
    EXPECT_EQ(order(), (std::vector<int>{3, 2, 1, 0}));
    melds.SortLayersLeft();
    EXPECT_EQ(order(), (std::vector<int>{0, 1, 2, 3}));
    t_MingPaiSlot& s = melds.m_Slots[1];
    s.ShowAnGangTop();
    EXPECT_TRUE(s.m_pTop->IsActive());
    EXPECT_TRUE(s.m_pLowerBack->IsActive());
    EXPECT_FALSE(s.m_pLower->IsActive());
    s.Hide();
    EXPECT_FALSE(s.m_pTop->IsActive());
    EXPECT_EQ(s.m_nState, t_MingPaiSlot::CLOSED_OPEN_TOP);
}

TEST(WallControl, ShowsThePresentPictures) {
    scenefix::Screen fx;
    t_BiPaiCtrl wall;
    for (int s = 0; s < 4; ++s)
        for (int k = 0; k < 17; ++k)
            for (int l = 0; l < 2; ++l) wall.m_pImages[s][k][l] = Blank(fx.screen.get(), {k, s, k + 1, s + 1}).release();
    ASSERT_TRUE(wall.Restore(0, 10, 1, 130, false));
    wall.Show();
    int shown = 0;
    for (auto& side : wall.m_pImages)
        for (auto& stack : side)
            for (GLImage* image : stack) shown += image->IsActive() ? 1 : 0;
    EXPECT_EQ(shown, 130);
    // (0 + 10 - 1) % 4 = 1 is wall side 3: five taken from stack 10 on, one from the back at stack 9.
    EXPECT_FALSE(wall.m_pImages[3][10][0]->IsActive());
    EXPECT_FALSE(wall.m_pImages[3][12][0]->IsActive());
    EXPECT_TRUE(wall.m_pImages[3][12][1]->IsActive());
    EXPECT_FALSE(wall.m_pImages[3][9][0]->IsActive());
    EXPECT_TRUE(wall.m_pImages[3][9][1]->IsActive());
    wall.Hide();
    shown = 0;
    for (auto& side : wall.m_pImages)
        for (auto& stack : side)
            for (GLImage* image : stack) shown += image->IsActive() ? 1 : 0;
    EXPECT_EQ(shown, 0);
    EXPECT_EQ(wall.GetCount(), 130);
}

}  // namespace
