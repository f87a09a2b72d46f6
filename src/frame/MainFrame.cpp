// The main frame object: construction, the teardown, the exit status and rendering.
#include <atomic>

#include "cdx/CDXScreen.h"
#include "foundation/TraceLog.h"
#include "frame/CMainFrame.h"
#include "platform/App.h"
#include "platform/Display.h"
#include "platform/FileSystem.h"

namespace {

std::atomic<int> g_exitStatus{0};
CMainFrame* g_liveFrame = nullptr;  // the user-interface thread's frame, for the fatal path

}  // namespace

CMainFrame::CMainFrame() : platform::FrameWindow("KovaMainFrame", "TEVO"), m_NotifySink(Id()) {
    m_fSound.Set();
    m_fHandOver.Set();
    // The table's limits until the server gives them: Di 1, Tai 6.
    m_Rule.SetFAN(1, 6);
    m_Hooks = AssembleHooks();
    m_StartupSteps = GetStartupSteps();
    g_liveFrame = this;
}

CMainFrame::~CMainFrame() {
    Teardown();
    if (g_liveFrame == this) g_liveFrame = nullptr;
    TraceLog(0, "After ~CMainFrame");
    TraceLog(0, "***************************************************************");
}

int CMainFrame::ExitStatus() { return g_exitStatus.load(); }

void CMainFrame::ResetExitStatus() { g_exitStatus.store(0); }

void CMainFrame::NoteFailure(int status) {
    int none = 0;
    g_exitStatus.compare_exchange_strong(none, status == 0 ? 1 : status);
}

// What the object owns goes in this order: the temporary files, the tile menu's loose
// widgets, the sounds, the motion worker (stopped and joined before any widget dies), the
// session, the item list's graphics, the shop's delay task; the members follow.
void CMainFrame::Teardown() {
    if (m_bTornDown) return;
    m_bTornDown = true;
    platform::DeleteFile("CDX.TMP");
    platform::DeleteFile("resource\\set.ini");
    Hook(m_Hooks.DeleteTileMenuWidgets);
    Hook(m_Hooks.StopAllSounds);
    m_pMontionCtrl.Release();
    Hook(m_Hooks.LeaveSession);
    Hook(m_Hooks.DeleteTokenGraphics);
    Hook(m_Hooks.EndDelayTask);
}

void CMainFrame::EmergencyTeardown() {
    NoteFailure();
    if (IsAlive() && IsCreated()) WriteSettings();
    Teardown();
}

void CMainFrame::FatalWidgetFailure(int status, const std::string&) {
    NoteFailure(status);
    if (g_liveFrame) g_liveFrame->EmergencyTeardown();
}

LRESULT CMainFrame::OnSetFocus(WPARAM, LPARAM) {
    // The frame keeps no focus of its own: the widgets' keys arrive through the view.
    return 0;
}

LRESULT CMainFrame::OnActivate(WPARAM, LPARAM) {
    // A second start asked for this window: bring it forward.
    ++m_nActivations;
    if (auto* display = m_pScreen.empty() ? nullptr : m_pScreen->GetCDXScreen()->GetDD()) display->Show(true);
    return 0;
}

void CMainFrame::RenderFrame() {
    if (m_pScreen.empty()) return;
    try {
        Hook(m_Hooks.AnimeStatus);
        cdx::RestoreDisplaySurfaces(m_pScreen->GetCDXScreen());
        m_pScreen->Flip();
    } catch (...) {
        // A frame that throws is lost alone.
    }
}
