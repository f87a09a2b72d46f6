// The first step of the art construction: the zone's background, the tooltip and cursor,
// the window shown, the loading animation, the sound, the motion controller and the input.
#include <new>

#include "platform/Devices.h"
#include "cdx/CDXScreen.h"
#include "foundation/TraceLog.h"
#include "frame/CMainFrame.h"
#include "frame/FrameSettings.h"
#include "frame/FrameTexts.h"
#include "frame/LobbyMessages.h"
#include "frame/ZoneBackground.h"
#include "platform/Clock.h"
#include "platform/Display.h"
#include "platform/FileSystem.h"
#include "platform/Mixer.h"

namespace {

// The seats' sounds: the right seat leans right, the left one left, the top one is quieter.
constexpr int kSeatPan[4] = {0, 5000, 0, -5000};
constexpr int kSeatVolume[4] = {0, 0, -500, 0};

}  // namespace

char* CMainFrame::ZoneName() {
    if (m_Hooks.ZoneNameField)
        if (char* field = m_Hooks.ZoneNameField(*this)) return field;
    return m_szZoneName;
}

CMainFrame::StepResult CMainFrame::InitDXStepLoading() {
    m_RuleWindow = FindRuleWindow();
    if (m_RuleWindow) SendLobbyRequest(m_RuleWindow, lobby_code::ZONE_NAME);
    const char* zone = ZoneName();
    const ZoneBackground& back = BackgroundForZone(zone);
    if (back.fromArchive)
        m_pScreen->SetBackground(m_pRes01.get(), back.image);
    else
        m_pScreen->SetBackground(back.image);
    TraceLog(0, "InitDirectX after m_pScreen->SetBackground in step 0 (%s)", zone);

    m_pScreen->SetFont("Courier New", 0, 7, 16, 0xFFFFB4);
    m_pScreen->SetTooltipDelay(200);
    m_pScreen->CreateCursor(RECT{-12, -20, 0, 0}, m_pRes01.get(), "resource\\cursor.bmp", 12, 20, 1);
    m_pScreen->ShowCustomCursor(*Settings().values[5] == 0 ? TRUE : FALSE);  // "Cursor"

    Show(true);
    if (platform::Display* display = m_pScreen->GetCDXScreen()->GetDD()) display->Show(true);
    if (!m_pView.empty()) m_pView->Dispatch(WM_PAINT, 0, 0);

    m_pPrograssFrame.Assign(new (std::nothrow) GLSprite(0x2EF8, m_pScreen.get(), 325, 216, 461, 352, m_pRes01.get(),
                                                        "resource\\loading.bmp", 136, 136, 8, TRUE));
    if (m_pPrograssFrame.empty()) return FailStep("Failed to cerate GLSprite m_pPrograssFrame");
    m_pMessageLog.Assign(new (std::nothrow) GLListBox(0x2EF8, m_pScreen.get(), 225, 225, 725, 425, 0xFFFF00, 8, 18,
                                                      "Courier New", FALSE, FALSE));
    if (m_pMessageLog.empty()) return FailStep("Failed to cerate GLListBox m_pMessageLog");

    if (StartupSound() == STEP_FAILED) return STEP_FAILED;

    m_pMontionCtrl.Assign(new (std::nothrow) GLMotionType(&m_NotifySink, TRUE, 50, 10));
    if (m_pMontionCtrl.empty()) return FailStep("Failed to create GLMotionType m_pMontionCtrl");
    if (!m_InputDevice.Create(nullptr, this, TRUE)) return FailStep("Error Initialize DirectInput.");
    m_InputDevice.EnableDevices(TRUE, TRUE, FALSE);
    m_dwLastKeyTick = platform::Tick();
    return STEP_NEXT;
}

// Sound is on unless resource\env.ini says "off" or the test sound cannot start; the test
// sound plays on to its end when sound stays off.
CMainFrame::StepResult CMainFrame::StartupSound() {
    const std::string value = frame_settings::SoundValue(m_EnvIni);
    platform::Mixer* mixer = platform::CurrentDevices().mixer;
    const bool started = mixer && mixer->PlayFile(platform::ResolvePath("sound\\m04.wav"));
    if (!started || value == "off") {
        m_fSound.Clear();
        return STEP_NEXT;
    }
    mixer->PlayFile("");
    m_pSound.Assign(new (std::nothrow) cdx::CDXSound());
    if (m_pSound.empty()) return FailStep("Failed to create CDXSound m_pSound");
    m_pSound->Create(this);
    Hook(m_Hooks.PlayBGM, "sound\\m01.wav");
    for (int p = 0; p < 4; ++p) {
        m_nSoundPan[p] = kSeatPan[p];
        m_nSoundVolume[p] = kSeatVolume[p];
    }
    return STEP_NEXT;
}
