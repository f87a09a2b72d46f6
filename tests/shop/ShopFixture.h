// A main frame with a headless 800 x 600 screen, the second archive holding the shop's art,
// its session bound to the recording library and the shop's start-up step run; the panels'
// look-ups answered from tables and their calls recorded. What every shop test starts from.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ShopArt.h"
#include "frame/CMainFrame.h"
#include "platform/App.h"
#include "platform/Bitmap.h"
#include "platform/Module.h"
#include "support/Headless.h"
#include "support/TempDir.h"

class ShopTest : public ::testing::Test {
protected:
    explicit ShopTest(const shopart::Entries& entries = shopart::ShopEntries());
    // The second archive copied from that file (the default resource set's).
    explicit ShopTest(const std::string& archive);
    ~ShopTest() override;
    void SetUpFrame();

    // The requests sent since the last call, without their NUL (each must carry one).
    std::vector<std::string> Sent();
    // A server message's fields after the code, split at blanks.
    void ItemList(const std::string& fields);
    void ShowToken(const std::string& fields);
    // The three crystals of the map: ids 11, 12, 13 with rates 2, 3, 4; limit 3.
    void ListCrystals(int limit = 3);
    // A gamer at seat 0 with that money; the offer after the sort.
    void Offer(int money = 5000);
    // `passes` scheduler passes, 1 ms apart on the driven clock, with what is posted handled.
    void Pass(int passes = 1);
    // The mouse and the keyboard through the screen, as the view's window hands them on.
    void Click(int x, int y);
    void Press(int x, int y);
    void Release(int x, int y);
    void KeyDown(UINT key);
    void KeyUp(UINT key);
    // The composed frame, or the part of it at (x, y) of w x h.
    platform::Bitmap Frame();
    platform::Bitmap Crop(int x, int y, int w, int h);
    // The screen position of a shop button (its centre).
    POINT ButtonCentre(int baseId);
    bool Shown(GLObject* widget) const { return widget && widget->IsActive(); }
    // What the slots show: the item names of the token list entries whose pictures are on.
    std::string SlotNames();

    testsupport::Headless h{testsupport::StartingAt(50000)};
    testsupport::TempDir hall{"kova-shop"};
    testsupport::SetEnv lobbyDir;
    std::unique_ptr<testsupport::ChangeDir> cwd;
    platform::Module control;
    platform::App app{"shop-tests"};  // the delayed send finds the frame through it
    std::unique_ptr<CMainFrame> frame;
    std::map<std::string, int> money;        // record money by uid
    std::map<std::string, int> playerTypes;  // by uid; others unknown
    std::string panelUids[4];                // the uid each status panel shows
    std::vector<std::string> lines;          // message-log lines
    std::vector<std::string> icons;          // "pos id rate cost w h" of each token icon set
    std::vector<std::string> expectedBoxes;  // the boxes a test expects to have been shown
};
