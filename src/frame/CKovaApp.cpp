#include "frame/CKovaApp.h"

#include "foundation/Task.h"
#include "frame/CMainFrame.h"
#include "frame/FrameSettings.h"
#include "frame/FrameTexts.h"
#include "frame/KeyCommands.h"
#include "platform/Clock.h"
#include "platform/MessageBox.h"
#include "widgets/GLFatal.h"

namespace {

DWORD InstalledDirectX() { return 0x800; }

}  // namespace

DWORD (*CKovaApp::ProbeDirectXVersion)() = &InstalledDirectX;

CKovaApp::CKovaApp() : platform::App(texts::APP_NAME) { CMainFrame::ResetExitStatus(); }

CMainFrame* CKovaApp::Frame() const { return static_cast<CMainFrame*>(MainWindow()); }

bool CKovaApp::InitInstance() {
    if (m_InstanceChecker.IsOtherInstanceRunning()) {
        MessageBox(texts::PREVIOUS_INSTANCE, MB_OK);
        m_InstanceChecker.ActivateOtherInstance();
        return false;
    }
    if (ProbeDirectXVersion() < 0x700) {
        platform::MessageBox(nullptr, texts::NEED_DIRECTX7, texts::HALL_TITLE, MB_OK | MB_ICONEXCLAMATION);
        CMainFrame::NoteFailure();
        return false;
    }
    // Sockets need no start here; control containers and 3D controls have no counterpart.
    SetRegistryKey(frame_settings::REGISTRY_KEY);
    GLSetExitHandler(&CMainFrame::FatalWidgetFailure);
    auto* frame = new CMainFrame();
    SetMainWindow(frame);
    if (!frame->Create()) return false;  // the frame reported and is gone
    frame->Show(false);
    if (!m_InstanceChecker.IsOtherInstanceRunning()) m_InstanceChecker.RegisterInstance(*frame);
    if (m_RouteInput && !frame->m_pView.empty()) m_RouteInput(frame->m_pView->Id());
    return true;
}

bool CKovaApp::OnIdle(LONG) {
    if (CMainFrame* frame = Frame()) {
        if (RenderDue(platform::Tick(), m_dwLastRender)) {
            frame->RenderFrame();
            m_dwLastRender = platform::Tick();  // rendering time does not count
        }
    }
    TaskUpdate();
    if (m_OnIdlePass)
        if (CMainFrame* frame = Frame()) m_OnIdlePass(*frame);
    platform::Sleep(1);
    return true;
}

int CKovaApp::ExitInstance() {
    ClearAllTasks();
    // A quit without the window's close (an archive that could not be made) still tears the
    // frame down: settings, temporary files, the session.
    if (CMainFrame* frame = Frame()) frame->Destroy();
    const int status = platform::App::ExitInstance();
    return status != 0 ? status : CMainFrame::ExitStatus();
}
