// The staged start-up: Initialize and InitDirectX run one step of the step table per posted
// message, so that the message loop keeps running and every InitDirectX step first renders
// a frame of the loading screen.
#include <new>

#include "foundation/ErrorLog.h"
#include "frame/CMainFrame.h"
#include "frame/FrameSettings.h"
#include "frame/FrameTexts.h"
#include "frame/LobbyMessages.h"
#include "platform/App.h"
#include "platform/Clock.h"
#include "platform/MessageQueue.h"

namespace {

// The entries of one step number, in order; STEP_NEXT when there are none.
CMainFrame::StepResult RunEntries(CMainFrame& frame, const std::vector<CMainFrame::StartupStep>& table, int step) {
    for (const CMainFrame::StartupStep& entry : table) {
        if (entry.step != step) continue;
        CMainFrame::StepResult r = (frame.*entry.run)();
        if (r != CMainFrame::STEP_NEXT) return r;
    }
    return CMainFrame::STEP_NEXT;
}

}  // namespace

CMainFrame::StepResult CMainFrame::FailStep(const char* text) {
    // The box blocks without dispatching messages, so nothing runs in between.
    MessageBox(text, texts::HALL_TITLE, MB_OK | MB_ICONHAND);
    NoteFailure();
    Post(WM_CLOSE);
    return STEP_FAILED;
}

LRESULT CMainFrame::Initialize(WPARAM, LPARAM) {
    const int step = m_nInitStep;
    if (step < 0 || step >= INIT_STEPS) return 0;
    StepResult r = RunEntries(*this, m_StartupSteps.initialize, step);
    if (r == STEP_FAILED) return -1;
    if (r == STEP_NEXT && step + 1 < INIT_STEPS) {
        m_nInitStep = step + 1;
        Post(WM_INIT_STEP);
    }
    return 0;
}

LRESULT CMainFrame::InitDirectX(WPARAM, LPARAM) {
    RenderFrame();
    if (m_nInitDXStep >= INITDX_STEPS) {
        m_nInitDXStep = INITDX_STEPS;
        Post(WM_INIT_STEP);
        return 0;
    }
    if (RunEntries(*this, m_StartupSteps.initDirectX, m_nInitDXStep) == STEP_FAILED) return -1;
    if (!m_pPrograssFrame.empty()) m_pPrograssFrame->SetFrame(m_nInitDXStep * 7 / INITDX_STEPS);
    ++m_nInitDXStep;
    Post(WM_INITDX_STEP);
    return 0;
}

CMainFrame::StepResult CMainFrame::InitStepLobbyData() {
    m_LobbyWindow = FindLobbyWindow();
    bool answered = m_LobbyWindow != 0;
    for (ULONG_PTR code : {lobby_code::JOIN_TEXT, lobby_code::NAME_LIST, lobby_code::BLOCK_LIST})
        answered = answered && SendLobbyRequest(m_LobbyWindow, code);
    if (!answered) {
        // Missing, or silent past the link's time-out: the lobby is gone.
        WriteErrMsg("(Initialize: Can't find window %s %s)", texts::LOBBY_CLASS, texts::LOBBY_TITLE);
        NoteFailure();
        Post(WM_CLOSE);
        return STEP_FAILED;
    }
    return STEP_NEXT;
}

CMainFrame::StepResult CMainFrame::InitStepArchives() {
    struct Archive {
        t_OwnerPtr<GLResource>* holder;
        const char* path;
        const char* failure;
    };
    const Archive archives[] = {
        {&m_pRes01, "resource\\kova0001.wad", "Failed to create GLResource 01"},
        {&m_pRes02, "resource\\kova0002.wad", "Failed to create GLResource 02"},
        {&m_pResGuild, "resource\\guild.wad", "Failed to create GLResource guild"},
        {&m_pResEmotion, "resource\\emotion.wad", "Failed to create GLResource emotion"},
    };
    for (const Archive& a : archives) {
        a.holder->Assign(new (std::nothrow) GLResource(a.path));
        if (a.holder->empty()) {
            MessageBox(a.failure, texts::HALL_TITLE, MB_OK | MB_ICONERROR);
            NoteFailure();
            Queue().PostQuit(0);  // the application's exit destroys the frame
            return STEP_FAILED;
        }
    }
    // The next step is posted by the machinery after this one; a box of the retry rule blocks
    // without dispatching messages, so nothing of step 3 runs inside it.
    if (const char* text = ExtractStreamRetry(m_pRes02.get(), "resource\\bet.ini")) {
        std::string problem = m_HallConfig.LoadRoomTable(text);
        if (!problem.empty()) WriteErrMsg("resource\\bet.ini: %s; the rest is not read", problem.c_str());
    }
    return STEP_NEXT;
}

CMainFrame::StepResult CMainFrame::InitStepSettings() {
    SettingRefs settings = Settings();
    if (const platform::App* app = platform::App::Current()) {
        using namespace frame_settings;
        *settings.tone = ToneOf(app->GetProfileInt(SECTION, "Tone", 0));
        for (int i = 0; i < SWITCHES; ++i) *settings.values[i] = SwitchOf(app->GetProfileInt(SECTION, SWITCH_NAMES[i], 1));
    }
    if (const char* text = ExtractStreamRetry(m_pRes01.get(), "resource\\str.ini")) m_FanNames.Load(text);
    const DWORD now = platform::Tick();
    for (PhraseGuard& guard : m_PhraseGuard) guard = {now, 0};
    return STEP_NEXT;
}

CMainFrame::StepResult CMainFrame::InitStepHandOver() {
    // The fan values start cleared before the session binds (step 5): the join fills them
    // (the owner's own values, or SC_SCORE) and its messages may be handled before step 6.
    for (int& value : m_Score) value = 0;
    m_nInitDXStep = 0;
    m_nInitStep = 5;
    Post(WM_INITDX_STEP);
    return STEP_WAIT;
}

CMainFrame::StepResult CMainFrame::InitStepFinish() {
    m_fInitialized.Set();
    if (m_fChatMode.IsSet()) {
        m_fChatMode.Clear();
        Hook(m_Hooks.ChatInputFocus, FALSE);
    }
    return STEP_NEXT;
}
