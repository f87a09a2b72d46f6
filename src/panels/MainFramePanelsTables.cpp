// What the in-game panels contribute to the main frame's tables: the widget notifications
// they handle, start-up steps 24 to 36, and the frame's hooks into them.
#include "frame/CMainFrame.h"

namespace {

// Gives the frame its three tables for the in-game panels: notifications with their handlers,
// start-up steps, and hooks. A table key is the widget's base number plus the event code, computed
// here at compile time. The k used here must therefore equal the k given to GLBaseID when the
// widget is made, as ScaleOption does with 14 and 15. A changed number on one side alone leaves
// the handler unreached, without any error at compile time.
constexpr UINT Notice(int k, int code) { return UINT(GLBaseID(k) + code); }

}  // namespace

// The key combines widget and event, so a widget may appear several times: 13 has one entry for
// mouse moves and one for clicks. A handler may also serve several widgets, as OnPictureExitClick
// does for a right click on 33 and a left click on 35. All handlers share the (WPARAM, LPARAM)
// signature, and those that need no position leave the arguments unnamed.
CMainFrame::MessageEntries CMainFrame::PanelsMessageEntries() {
    using F = CMainFrame;
    // Numbers 49, 50 and 58 have no entry, so notices from widgets with those numbers find no
    // handler in this table. The last entry is a message number of its own and is therefore not
    // passed through Notice.
    return {
        {Notice(5, GLN_LBUTTONDOWN), &F::OnChatUp},
        {Notice(6, GLN_LBUTTONDOWN), &F::OnChatDown},
        {Notice(7, GLN_ENTER), &F::OnChatEnter},
        {Notice(7, GLN_LBUTTONUP), &F::OnOptionMenuClick},
        {Notice(8, GLN_LBUTTONUP), &F::OnStatusMenuClick},
        {Notice(9, GLN_ANIMEND), &F::OnStatusOpenExtendEnd},
        {Notice(10, GLN_ANIMEND), &F::OnStatusCloseExtendEnd},
        {Notice(11, GLN_ANIMEND), &F::OnStatusOpenTinyEnd},
        {Notice(12, GLN_ANIMEND), &F::OnStatusCloseTinyEnd},
        {Notice(13, GLN_MOUSEMOVE), &F::OnOptionMenuOver},
        {Notice(13, GLN_LBUTTONUP), &F::OnOptionMenuClick},
        {Notice(14, GLN_ANIMEND), &F::OnOptionScaleSmallEnd},
        {Notice(15, GLN_ANIMEND), &F::OnOptionScaleLargeEnd},
        {Notice(16, GLN_MOUSEMOVE), &F::OnOptionMenuOver},
        {Notice(16, GLN_LBUTTONUP), &F::OnOptionButtonClick},
        {Notice(17, GLN_MOUSEMOVE), &F::OnSlideFrameOver},
        {Notice(17, GLN_LBUTTONUP), &F::OnSlideFrameClick},
        {Notice(18, GLN_MOUSEMOVE), &F::OnEmotionButtonOver},
        {Notice(18, GLN_LBUTTONUP), &F::OnEmotionButtonClick},
        {Notice(19, GLN_LBUTTONUP), &F::OnJoinQueryClick},
        {Notice(20, GLN_LBUTTONUP), &F::OnJoinAcceptClick},
        {Notice(21, GLN_LBUTTONUP), &F::OnJoinRejectClick},
        {Notice(22, GLN_LBUTTONUP), &F::OnWaitAbortClick},
        {Notice(23, GLN_LBUTTONUP), &F::OnScoreContinueClick},
        {Notice(24, GLN_LBUTTONUP), &F::OnScoreExitClick},
        {Notice(25, GLN_LBUTTONUP), &F::OnScoreMenuFinish},
        {Notice(26, GLN_LBUTTONUP), &F::OnScorePageUp},
        {Notice(27, GLN_LBUTTONUP), &F::OnScorePageDown},
        {Notice(28, GLN_LBUTTONUP), &F::OnCycleContinueClick},
        {Notice(29, GLN_LBUTTONUP), &F::OnCycleExitClick},
        {Notice(30, GLN_LBUTTONUP), &F::OnCycleMenuFinish},
        {Notice(31, GLN_LBUTTONUP), &F::OnInfoOpenClick},
        {Notice(32, GLN_LBUTTONUP), &F::OnInfoCloseClick},
        {Notice(33, GLN_MOUSEMOVE), &F::OnPictureMenuOver},
        {Notice(33, GLN_RBUTTONUP), &F::OnPictureExitClick},
        {Notice(34, GLN_LBUTTONUP), &F::OnPictureClick},
        {Notice(35, GLN_LBUTTONUP), &F::OnPictureExitClick},
        {Notice(36, GLN_LBUTTONUP), &F::OnPhraseToneClick},
        {Notice(37, GLN_LBUTTONUP), &F::OnPhraseEmotionClick},
        {Notice(38, GLN_LBUTTONUP), &F::OnPhraseIndexClick},
        {Notice(39, GLN_LBUTTONUP), &F::OnPhrasePlayClick},
        {Notice(40, GLN_LBUTTONUP), &F::OnPhraseExitClick},
        {Notice(41, GLN_LBUTTONUP), &F::OnQueryExitClick},
        {Notice(42, GLN_LBUTTONUP), &F::OnPlayerLabelClick},
        {Notice(43, GLN_LBUTTONUP), &F::OnIgnoreClick},
        {Notice(44, GLN_LBUTTONUP), &F::OnListPageUp},
        {Notice(45, GLN_LBUTTONUP), &F::OnListPageDown},
        {Notice(46, GLN_LBUTTONUP), &F::OnListExitClick},
        {Notice(47, GLN_RBUTTONUP), &F::OnEmotionMenuBack},
        {Notice(48, GLN_MOUSEMOVE), &F::OnEmotionMenuOver},
        {Notice(48, GLN_LBUTTONUP), &F::OnEmotionMenuClick},
        {Notice(51, GLN_LBUTTONUP), &F::OnEmotionPageUp},
        {Notice(52, GLN_LBUTTONUP), &F::OnEmotionPageDown},
        {Notice(53, GLN_LBUTTONUP), &F::OnEmotionExitClick},
        {Notice(54, GLN_MOUSEMOVE), &F::OnSettingIconOver},
        {Notice(55, GLN_LBUTTONUP), &F::OnSettingButtonClick},
        {Notice(56, GLN_LBUTTONUP), &F::OnSettingCheckClick},
        {Notice(57, GLN_LBUTTONUP), &F::OnSettingExitClick},
        {Notice(59, GLN_LBUTTONUP), &F::OnMedalPrevDown},
        {Notice(60, GLN_LBUTTONUP), &F::OnMedalNextDown},
        {Notice(61, GLN_LBUTTONUP), &F::OnMedalPrevTop},
        {Notice(62, GLN_LBUTTONUP), &F::OnMedalNextTop},
        {Notice(63, GLN_LBUTTONUP), &F::OnMedalPrevLeft},
        {Notice(64, GLN_LBUTTONUP), &F::OnMedalNextLeft},
        {Notice(65, GLN_LBUTTONUP), &F::OnMedalPrevRight},
        {Notice(66, GLN_LBUTTONUP), &F::OnMedalNextRight},
        {WM_OPTION_SLIDE_END, &F::OnOptionSlideEnd},
    };
}

// Steps 24 to 36, in the step table's order.
std::vector<CMainFrame::StartupStep> CMainFrame::PanelsBuildSteps() {
    // The numbers continue the frame's start-up sequence and must stay unique and ascending. The
    // builders take the screen, the archives and the motion control from PanelsContext, so the
    // steps that create those have to come before 24. Two steps do more than their panel: 29 also
    // loads the score limits and tips, and 31 also makes m_pSFXPool.
    return {
        {24, 0, &CMainFrame::InitDXStatusDown, "status panel SEAT_DOWN"},
        {25, 0, &CMainFrame::InitDXStatusRight, "status panel SEAT_RIGHT"},
        {26, 0, &CMainFrame::InitDXStatusTop, "status panel SEAT_TOP"},
        {27, 0, &CMainFrame::InitDXStatusLeft, "status panel SEAT_LEFT"},
        {28, 0, &CMainFrame::InitDXOptionMenu, "option bar"},
        {29, 0, &CMainFrame::InitDXScoreMenu, "score sheet and tips"},
        {30, 0, &CMainFrame::InitDXInfoMenu, "table information"},
        {31, 0, &CMainFrame::InitDXPictureMenu, "pictures"},
        {32, 0, &CMainFrame::InitDXPhraseMenu, "voice phrases"},
        {33, 0, &CMainFrame::InitDXQueryMenu, "player record"},
        {34, 0, &CMainFrame::InitDXListMenu, "player list"},
        {35, 0, &CMainFrame::InitDXSettingMenu, "settings"},
        {36, 0, &CMainFrame::InitDXEmotionMenu, "emotions"},
    };
}

// Only initDirectX is filled in; anything else in StartupSteps keeps its default.
CMainFrame::StartupSteps CMainFrame::PanelsStartupSteps() {
    StartupSteps s;
    s.initDirectX = PanelsBuildSteps();
    return s;
}

// Fills in the caller's Hooks with pointers to member functions. Fields not named here keep the
// value they came with, so a new hook needs its own line. Each method's signature must match its
// field, which the compiler checks.
void CMainFrame::PanelsHooks(Hooks& h) {
    h.AnimeStatus = &CMainFrame::AnimeStatus;
    // These are the scroll methods that OnChatUp and OnChatDown call, but reached this way they do
    // not hide the arrows.
    h.ScrollMessageUp = &CMainFrame::ScrollMessageUp;
    h.ScrollMessageDown = &CMainFrame::ScrollMessageDown;
    // The method checks the key range itself and ignores anything outside 1 to 8, so a caller may
    // pass on other keys.
    h.SendPhraseHotkey = &CMainFrame::SendPhraseHotkey;
    h.ToggleScoreTip = &CMainFrame::ToggleScoreTip;
    // Also entered for widget 25 in the message table, so the click and the hook finish the sheet
    // through the same code. OnCycleMenuFinish is shared with widget 30 in the same way.
    h.OnScoreMenuFinish = &CMainFrame::OnScoreMenuFinish;
    h.OnCycleMenuFinish = &CMainFrame::OnCycleMenuFinish;
    h.IsScoreMenuShown = &CMainFrame::IsScoreMenuShown;
    h.IsCycleMenuShown = &CMainFrame::IsCycleMenuShown;
    h.ToggleSheetChoice = &CMainFrame::ToggleSheetChoice;
    h.UpdateScoreCountdown = &CMainFrame::UpdateScoreCountdown;
    h.UpdateWaitTime = &CMainFrame::UpdateWaitTime;
    // Returns -1 for "nothing changed", which the caller has to keep apart from a real count of 0.
    h.TurnCountdownTick = &CMainFrame::TurnCountdownTick;
    h.InfoSlideStep = &CMainFrame::InfoSlideStep;
    h.TakeDownBubble = &CMainFrame::TakeDownBubble;
    h.TakeDownEmotionBubble = &CMainFrame::TakeDownEmotionBubble;
    h.HideEmotionTip = &CMainFrame::HideEmotionTip;
    h.SetEmotionText = &CMainFrame::SetEmotionText;
    // Moves the focus only. m_fChatMode is not touched, so a caller has to keep the flag in step,
    // as OnOptionMenuClick does.
    h.ChatInputFocus = &CMainFrame::ChatInputFocus;
    h.CloseOpenPanels = &CMainFrame::CloseOpenPanels;
    h.CloseFirstOpenPanel = &CMainFrame::CloseFirstOpenPanel;
    h.SettingButtonHover = &CMainFrame::SettingButtonHover;
    h.SettingStorage = &CMainFrame::SettingStorage;
}
