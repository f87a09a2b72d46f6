// The scene's start-up steps 1 to 23 with the test art: everything built and drawn in the
// order of the steps; a text or picture that is missing or does not fit ends start-up with
// one box and WM_CLOSE, and nothing is built from nothing.
#include <gtest/gtest.h>

#include "SceneFrame.h"
#include "TestArt.h"
#include "support/ArchiveWriter.h"
#include "support/Files.h"

namespace {

using scenetest::SceneFrame;

TEST(SceneSteps, BuildEveryPlaceOfTheTable) {
    SceneFrame t;
    CMainFrame& f = *t.frame;
    for (int pos = 0; pos < 4; ++pos) {
        for (const t_TileSlot& s : f.m_ShouPaiCtrl[pos].m_Slots) {
            EXPECT_FALSE(s.m_pStand.empty() || s.m_pBlankStand.empty() || s.m_pLying.empty() || s.m_pBack.empty());
        }
        for (int i = 0; i < 8; ++i) EXPECT_FALSE(f.m_HuaPaiCtrl[pos].m_pPlaces[i].empty());
        for (const t_MingPaiSlot& m : f.m_MingPaiCtrl[pos].m_Slots) EXPECT_FALSE(m.m_pTopBack.empty());
        EXPECT_EQ(f.m_ShouPaiCtrl[pos].m_nUsed, 14);
        EXPECT_EQ(f.m_ShouPaiCtrl[pos].m_nSelection, 13);
    }
    for (auto& side : f.m_BiPaiCtrl.m_pImages)
        for (auto& stack : side)
            for (GLImage* image : stack) EXPECT_NE(image, nullptr);
    for (int i = 0; i < 84; ++i) EXPECT_FALSE(f.m_HePaiCtrl.m_pBlank[i].empty());
    EXPECT_TRUE(f.m_IconPool.HasKind(KindOf(scenetest::Tile("E"))));
    EXPECT_EQ(f.m_ShouPaiCtrl[0].m_nRaiseStep, -6);
    EXPECT_EQ(f.m_ShouPaiCtrl[1].m_nRaiseStep, 0);
    EXPECT_EQ(f.m_ShouPaiCtrl[1].m_pLyingTable, &f.m_HandPos[2]);
    EXPECT_EQ(f.m_ShouPaiCtrl[0].m_pStandTable, &f.m_HandPos[0]);
    EXPECT_FALSE(f.m_pDraw.empty());
    EXPECT_TRUE(f.m_ActionMenu.IsBuilt());
    EXPECT_TRUE(f.m_TileMenu.IsBuilt());
    EXPECT_TRUE(f.m_pDiceRolling[1][2]->IsPlaying());
    EXPECT_FALSE(f.m_pDice[0][0]->IsPlaying());
    EXPECT_EQ(f.m_strCongFile[0], "resource\\maybent.ini");
    EXPECT_EQ(f.m_strMultFile[9], "resource\\mult9.ini");
    EXPECT_EQ(f.m_strDiceRollFile[1][3], "resource\\reddicel.ini");
    // The drawing order is the step order: the top hand lies under the own hand.
    GLScreen& screen = *f.m_pScreen;
    EXPECT_LT(screen.IndexOf(f.m_ShouPaiCtrl[2].m_Slots[0].m_pStand.get()),
              screen.IndexOf(f.m_ShouPaiCtrl[0].m_Slots[0].m_pStand.get()));
    EXPECT_LT(screen.IndexOf(f.m_HePaiCtrl.m_pPlaces[0].get()), screen.IndexOf(f.m_BiPaiCtrl.m_pImages[0][0][0]));
    // Every step's session route is bound: nothing of the scene shows as missing.
    for (const char* name : {"StartGame", "DealTile", "RestoreTable", "ChooseDropIndex", "HideEmptyWall",
                                    "CloseClaimMenus", "StoreDice", "StoreMenFeng", "PutAwayDrawnFlower"})
        for (const std::string& unbound : f.m_vUnboundRoutes) EXPECT_NE(unbound, name);
}

// The default resource set of the hall's resource kit carries every text and picture of the
// scene's steps, and they read as the steps expect.
TEST(SceneSteps, TheDefaultResourceSetBuildsTheTable) {
    const std::string folder = std::string(KOVA_BINARY_DIR) + "/hallroot/kova/resource";
    if (!testsupport::Exists(folder + "/kova0001.wad")) GTEST_SKIP() << "no default resource set in " << folder;
    SceneFrame t(false);
    t.UseArchives(folder);
    EXPECT_EQ(t.LoadArt(), CMainFrame::STEP_NEXT);
    EXPECT_EQ(t.headless.BoxTexts(), std::vector<std::string>{});
    EXPECT_TRUE(t.frame->m_IconPool.HasKind(KindOf(scenetest::Tile("h4"))));
}

struct Broken {
    const char* what;
    const char* entry;    // replaced
    const char* text;     // by this text (null: removed)
    const char* box;      // the box's text begins so
};

TEST(SceneSteps, BrokenArtEndsStartUpOnce) {
    const Broken cases[] = {
        {"missing text", "tds.ini", nullptr, "ExtractStream(resource\\tds.ini)"},
        {"short position file", "ph.ini", "1 2 3 4 5 6 7 8", "Failed to load resource\\ph.ini"},
        {"place outside its table", "tdb.ini", "back.bmp 0 0 120 100 0 tdb_15.bmp 0 0 10 10", "Failed to create GLImage (resource\\tdb.ini"},
        {"missing strip picture", "tile.bmp", nullptr, "Failed to create GLImage (resource\\tts.ini: no picture resource\\tile.bmp"},
        {"strip smaller than one frame", "dice_m.ini", "tpi_001.bmp 0 0 40 40 1 0 0", "CMainFrame::InitDirectX m_pDice[0][1]"},
        {"roll path with more points", "dicet.ini", nullptr, "Failed to create GLSprite (resource\\dicet.ini"},
        {"face named no kind", "tpi.ini", "30 40 tpi_010.bmp", "Failed to create GLTileImage (resource\\tpi.ini"},
        {"short menu layout", "wam.ini", "bar.bmp 0 0 448 40", "Failed to create GLImage (resource\\wam.ini"},
    };
    for (const Broken& c : cases) {
        SCOPED_TRACE(c.what);
        SceneFrame t(false);
        std::vector<archive::Entry> entries = testart::Entries();
        for (auto it = entries.begin(); it != entries.end(); ++it)
            if (it->name == c.entry) {
                if (c.text) {
                    it->data = c.text;
                } else if (std::string(c.what).find("roll path") != std::string::npos) {
                    std::string path = "dice.bmp 300 300 20 20 19";
                    for (int i = 0; i < 19; ++i) path += " 1 1";
                    it->data = path;
                } else {
                    entries.erase(it);
                }
                break;
            }
        const auto bytes = archive::Directory(entries);
        t.frame->m_pRes01.Assign(nullptr);
        t.frame->m_pRes02.Assign(nullptr);
        testsupport::WriteFile("resource/kova0001.wad", bytes);
        testsupport::WriteFile("resource/kova0002.wad", bytes);
        t.frame->m_pRes01.Assign(new GLResource("resource/kova0001.wad"));
        t.frame->m_pRes02.Assign(new GLResource("resource/kova0002.wad"));
        EXPECT_EQ(t.LoadArt(), CMainFrame::STEP_FAILED);
        std::vector<std::string> boxes = t.headless.BoxTexts();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].rfind(c.box, 0), 0u) << boxes[0];
    }
}

}  // namespace
