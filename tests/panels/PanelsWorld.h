// The main frame with the default resource set, a headless screen, the driven clock and the
// recorded boxes: the panels built by their start-up steps and driven through the frame's
// message map, as in a game.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "frame/CMainFrame.h"
#include "platform/Bitmap.h"
#include "support/Headless.h"
#include "support/TempDir.h"

class PanelsWorld {
public:
    // A desktop of that depth; the panels are built unless asked not to.
    explicit PanelsWorld(int depth = 32, bool build = true);
    ~PanelsWorld();
    PanelsWorld(const PanelsWorld&) = delete;
    PanelsWorld& operator=(const PanelsWorld&) = delete;

    // Start-up steps 24 to 36; the names of the steps that failed.
    std::vector<std::string> BuildPanels();
    // Everything ready on the queue handled.
    void Pump();
    // Time passes on the driven clock; timers and posts handled on the way.
    void RunFor(DWORD ms);
    // A widget notification of index k with the point, as the widget posts it, handled.
    void Notify(int k, int code, int x = 0, int y = 0);
    // The pointer at (x, y) for the handlers that read the cursor.
    void PointAt(int x, int y);
    // One frame composed and presented: the picture.
    platform::Bitmap Frame();
    // The frame's animations played out (sprites step while drawn).
    void PlayOut(int frames = 40, DWORD step = 40);
    std::vector<std::string> Boxes() const { return h.BoxTexts(); }
    // A person's record and medals as the dispatcher hands them on.
    void Record(const char* uid, std::vector<std::string> pairs);
    void Medals(const char* uid, std::vector<std::string> ids);
    // Four gamers at the table, the own player "me" (the owner) at seat 0, each with a record
    // (name, title, money, face, guild, medals) and the seats listed; the panels opened.
    void SeatFourPlayers();
    // A picture of the part r of the frame.
    static platform::Bitmap Crop(const platform::Bitmap& frame, RECT r);

    // The requests the panels sent (the session refuses them without a server and logs them),
    // and the lines the panels logged for refused values.
    std::vector<std::string> requests;
    std::vector<std::string> logged;
    std::vector<std::string> TakeRequests();

    testsupport::Headless h;
    testsupport::TempDir root{"kova-panels"};
    std::unique_ptr<testsupport::ChangeDir> cwd;
    CMainFrame* frame = nullptr;
};

// The default resource set's game folder (the build tree's).
std::string GameDir();
