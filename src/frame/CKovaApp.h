// The application object: one running copy, the main window made hidden, and the game loop
// in the message loop's idle time (a frame at most every 33 ms, the task lists every pass).
#pragma once

#include <functional>

#include "frame/CInstanceChecker.h"
#include "platform/App.h"

class CMainFrame;

class CKovaApp : public platform::App {
public:
    CKovaApp();

    bool InitInstance() override;
    bool OnIdle(LONG count) override;
    int ExitInstance() override;

    CMainFrame* Frame() const;

    // The installed DirectX version as the start checks it (0x800 here: the layer has what
    // the game needs); tests put lower versions in.
    static DWORD (*ProbeDirectXVersion)();
    // Where the window's input goes once the view exists (the composition root's routing).
    std::function<void(platform::WindowId view)> m_RouteInput;
    // Run once per idle pass after the frame's work (the headless script driver).
    std::function<void(CMainFrame& frame)> m_OnIdlePass;

private:
    CInstanceChecker m_InstanceChecker;
    DWORD m_dwLastRender = 0;
};
