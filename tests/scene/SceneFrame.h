// A main frame on a headless 800 x 600 screen with the test art loaded by the scene's own
// start-up steps, seated at a table: the fixture of the handler tests.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "RecordingSink.h"
#include "frame/CMainFrame.h"
#include "platform/Bitmap.h"
#include "support/Headless.h"
#include "support/TempDir.h"

namespace scenetest {

struct SceneFrame {
    // Builds the art (steps 1 to 23) unless told not to; the boxes of a failed step stay.
    explicit SceneFrame(bool load = true, int depth = 32);
    // The archives of a resource folder in place of the test art (nothing built yet).
    void UseArchives(const std::string& folder);
    ~SceneFrame();

    // A hand opened as the server opens it: seated at seat 0 with `dealer` dealing (not a new
    // cycle), dice 3 4 5, the own tiles dealt and the dice thrown from the dealer.
    void OpenHand(int dealer, const std::vector<int>& ownTiles);
    // Plays the dice, the deal and the sort to their end.
    void FinishOpening();

    // Runs the scene's start-up steps 1 to 23; the first result that is not STEP_NEXT.
    CMainFrame::StepResult LoadArt();
    // Seats the own player at server seat `mySeat` of four named seats, dealer `dealer`.
    void Seat(int mySeat, int dealer = 0);
    // The requests sent since the last call (the session's sends are recorded here).
    std::vector<std::string> Sent();
    // Handles what is posted to the frame now.
    void Pump();
    // The frame's presented picture after one Flip.
    platform::Bitmap Flip();
    // Lets ms pass in frames of 34 ms (the game's frame pace): timers, posted messages and the
    // per-frame dice step.
    void Play(DWORD ms);
    // Plays until done() or limit ms; the time it took (limit + 1 when never).
    DWORD PlayUntil(const std::function<bool()>& done, DWORD limit);
    // Writes the presented frame to $KOVA_SCENE_DUMP/<name>.bmp when that is set (looking at
    // the table by hand).
    void Dump(const std::string& name);

    testsupport::WorkDir dir{"scene-frame"};
    testsupport::Headless headless;
    std::unique_ptr<CMainFrame> frame;
};

// Tile codes by name: "1m" ... "9m", "1p", "1s", winds "E" "S" "W" "N", dragons "C" "F" "P",
// flowers "f1".."f4", "s1".."s4"; copy 0 to 3.
int Tile(const char* name, int copy = 0);
std::vector<int> Tiles(const char* names);  // blank-separated, each "name" or "name/copy"

}  // namespace scenetest
