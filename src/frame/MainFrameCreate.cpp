// Creating the main window: lobby registration, the view, the display mode and the screen.
#include <new>

#include "platform/Devices.h"
#include "frame/CMainFrame.h"
#include "frame/FrameSettings.h"
#include "frame/FrameTexts.h"
#include "frame/LobbyMessages.h"
#include "platform/Display.h"
#include "platform/MessageBox.h"
#include "platform/MessageQueue.h"

namespace {

bool DisplayModeWorks(bool /*emulation*/) { return platform::CurrentDevices().display != nullptr; }

}  // namespace

bool (*CMainFrame::ProbeDisplayMode)(bool emulation) = &DisplayModeWorks;

bool CMainFrame::CreateView() {
    m_pView.Assign(new (std::nothrow) CFrameView(Id(), [this] { RenderFrame(); }));
    if (m_pView.empty()) return false;
    m_pView->SetTitle(Title());
    m_pView->Show(true);
    return true;
}

// Emulation wanted and working, or hardware wanted and working: that mode. Otherwise the
// user may take the other mode (and is reminded to change the hall's setting).
bool CMainFrame::ChooseDisplayMode(bool& emulation, bool& remind) {
    const bool wanted = frame_settings::WantsEmulation(m_EnvIni, m_ParentEnvIni);
    const bool emulationWorks = ProbeDisplayMode(true), hardwareWorks = ProbeDisplayMode(false);
    remind = false;
    if (!emulationWorks && !hardwareWorks) {
        platform::MessageBox(nullptr, texts::NO_DIRECTDRAW, texts::HALL_TITLE, MB_OK);
        return false;
    }
    if (wanted ? emulationWorks : hardwareWorks) {
        emulation = wanted;
        return true;
    }
    const char* question = wanted ? texts::TRY_HARDWARE : texts::TRY_EMULATION;
    if (platform::MessageBox(nullptr, question, texts::HALL_TITLE, MB_YESNO) != IDYES) return false;
    emulation = !wanted;
    remind = true;
    return true;
}

bool CMainFrame::CreateScreen(bool emulation) {
    platform::Display* display = platform::CurrentDevices().display;
    if (display) {
        display->SetTitle(Title());
        m_pScreen.Assign(new (std::nothrow) GLScreen(m_pView.get(), *display, &m_NotifySink, SCREEN_WIDTH,
                                                     SCREEN_HEIGHT, FALSE, emulation ? TRUE : FALSE));
    }
    return !m_pScreen.empty();
}

LRESULT CMainFrame::OnCreate(WPARAM, LPARAM) {
    m_LobbyWindow = FindLobbyWindow();
    // A lobby that is missing, or gives no answer in time, is not there.
    if (!m_LobbyWindow || !SendLobbyRequest(m_LobbyWindow, lobby_code::REGISTER)) {
        NoteFailure();
        Post(WM_CLOSE);
        return -1;
    }
    // The client area is 800 x 600; the back-end places the window on the desktop.
    SetTitle(texts::WindowTitle());
    if (!CreateView()) return NoteFailure(), -1;
    m_EnvIni.Load("resource\\env.ini", nullptr);
    m_ParentEnvIni.Load("..\\env.ini", nullptr);
    bool emulation = true, remind = false;
    if (!ChooseDisplayMode(emulation, remind)) return NoteFailure(), -1;
    const bool made = CreateScreen(emulation);
    if (remind) platform::MessageBox(nullptr, texts::REMIND_HALL_SETTING, texts::HALL_TITLE, MB_OK);
    if (!made) {
        MessageBox(texts::NO_SCREEN, texts::HALL_TITLE, MB_ICONERROR);
        return NoteFailure(), -1;
    }
    m_pScreen->SetFlipFlag(FALSE);
    m_nInitStep = 0;
    Post(WM_INIT_STEP);
    return 0;
}
