// Closing the window: the leave question while seated, the settings written at the end.
#include "frame/CMainFrame.h"
#include "frame/FrameSettings.h"
#include "frame/FrameTexts.h"
#include "platform/App.h"

LRESULT CMainFrame::OnClose(WPARAM wParam, LPARAM lParam) {
    if (m_fPlaying.IsSet() &&
        MessageBox(texts::LEAVE_QUESTION, texts::HALL_TITLE, MB_YESNO | MB_ICONQUESTION) != IDYES)
        return 0;
    m_fInitialized.Clear();
    KillTimer(TIMER_TURN);
    KillTimer(TIMER_KEEPALIVE);
    KillTimer(TIMER_LOBBY);
    return DefaultProc(WM_CLOSE, wParam, lParam);
}

LRESULT CMainFrame::OnDestroy(WPARAM wParam, LPARAM lParam) {
    DefaultProc(WM_DESTROY, wParam, lParam);
    WriteSettings();
    return 0;
}

CMainFrame::SettingRefs CMainFrame::Settings() {
    if (m_Hooks.SettingStorage) {
        SettingRefs refs = m_Hooks.SettingStorage(*this);
        bool complete = refs.tone != nullptr;
        for (int* v : refs.values) complete = complete && v != nullptr;
        if (complete) return refs;
    }
    SettingRefs own;
    own.tone = &m_nSettingStore[0];
    for (int i = 0; i < 7; ++i) own.values[i] = &m_nSettingStore[1 + i];
    return own;
}

// "Sound", "Tone", then the seven switches, in this order. Once: the fatal path may have
// written them already.
void CMainFrame::WriteSettings() {
    if (m_bSettingsWritten) return;
    m_bSettingsWritten = true;
    platform::App* app = platform::App::Current();
    if (!app) return;
    using namespace frame_settings;
    SettingRefs settings = Settings();
    app->WriteProfileInt(SECTION, "Sound", m_fSound.IsSet() ? 1 : 0);
    app->WriteProfileInt(SECTION, "Tone", *settings.tone);
    for (int i = 0; i < SWITCHES; ++i) app->WriteProfileInt(SECTION, SWITCH_NAMES[i], *settings.values[i]);
}
