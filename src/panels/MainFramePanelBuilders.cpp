// Start-up steps 24 to 36: the four seat status panels, then one panel per step, each from
// its layout file in its archive; and the builders of the panels made on demand.
#include "foundation/TraceLog.h"
#include "frame/CMainFrame.h"

// Builds the in-game panels and reports each start-up step as a StepResult. The usual path is to
// fetch a layout text from an archive, give it to a Load method, and let that method pass the
// panel's build status through PanelFailure. On failure PanelFailure shows any error text, posts
// WM_CLOSE and returns FALSE, which BuilderStep receives as the step's outcome. The seat panels
// skip the Load methods and are created directly by position.
CMainFrame::StepResult CMainFrame::InitDXStatus(int pos) {
    return BuilderStep(PanelFailure(m_StatusMenu[pos].Create(PanelsContext(), pos)));
}

// Positions run 0 down, 1 right, 2 top, 3 left. StatusPos reserves 0 for the own user and searches
// 1 to 3 for the others.
CMainFrame::StepResult CMainFrame::InitDXStatusDown() { return InitDXStatus(0); }
CMainFrame::StepResult CMainFrame::InitDXStatusRight() { return InitDXStatus(1); }
CMainFrame::StepResult CMainFrame::InitDXStatusTop() { return InitDXStatus(2); }
CMainFrame::StepResult CMainFrame::InitDXStatusLeft() { return InitDXStatus(3); }

CMainFrame::StepResult CMainFrame::InitDXOptionMenu() { return BuilderStep(LoadOptionMenu()); }

CMainFrame::StepResult CMainFrame::InitDXScoreMenu() {
    const char* text = ExtractStreamRetry(m_pRes01.get(), "resource\\wsm.ini");
    // The tips are loaded into the same m_ScoreMenu, so the sheet has to be built first. A failed
    // build has already been reported by PanelFailure.
    if (!LoadScoreMenu(text, "resource\\scorelimit.scr")) return STEP_FAILED;
    return BuilderStep(LoadScoreTip(m_pRes02.get(), "resource\\score_tip.ini"));
}

CMainFrame::StepResult CMainFrame::InitDXInfoMenu() {
    return BuilderStep(LoadInfoMenu(ExtractStreamRetry(m_pRes01.get(), "resource\\wim.ini")));
}
CMainFrame::StepResult CMainFrame::InitDXPictureMenu() {
    return BuilderStep(LoadPictureMenu(ExtractStreamRetry(m_pRes01.get(), "resource\\wpm.ini")));
}
CMainFrame::StepResult CMainFrame::InitDXPhraseMenu() {
    return BuilderStep(LoadPhraseMenu(ExtractStreamRetry(m_pRes02.get(), "resource\\wbm.ini")));
}
CMainFrame::StepResult CMainFrame::InitDXQueryMenu() {
    return BuilderStep(LoadQueryMenu(ExtractStreamRetry(m_pRes01.get(), "resource\\wqm.ini")));
}
CMainFrame::StepResult CMainFrame::InitDXListMenu() {
    return BuilderStep(LoadListMenu(ExtractStreamRetry(m_pRes01.get(), "resource\\wlm.ini")));
}
CMainFrame::StepResult CMainFrame::InitDXSettingMenu() {
    return BuilderStep(LoadSettingMenu(ExtractStreamRetry(m_pRes01.get(), "resource\\wem.ini")));
}
CMainFrame::StepResult CMainFrame::InitDXEmotionMenu() {
    return BuilderStep(LoadEmotionMenu(ExtractStreamRetry(m_pResEmotion.get(), "resource\\emotion.ini")));
}

BOOL CMainFrame::LoadOptionMenu() {
    const panels::BuildContext ctx = PanelsContext();
    // The option bar is built in two stages, and the layout text is not even fetched when the
    // fixed stage fails.
    if (!PanelFailure(m_OptionMenu.BuildFixed(ctx))) return FALSE;
    const char* text = ExtractStreamRetry(m_pResEmotion.get(), "resource\\wom.ini");
    return PanelFailure(m_OptionMenu.BuildFromLayout(text, ctx));
}

BOOL CMainFrame::LoadScoreMenu(const char* wsmText, const char* scoreLimitName) {
    if (!PanelFailure(m_ScoreMenu.Build(wsmText, PanelsContext()))) return FALSE;
    // Missing score limits are only logged: the sheet still counts as built and start-up goes on,
    // unlike after a failed Build.
    if (!m_ScoreMenu.LoadScoreLimits(ExtractStreamRetry(m_pRes01.get(), scoreLimitName)))
        TraceLog(0, "[CMainFrame::LoadScoreMenu] no score limits in %s", scoreLimitName);
    return TRUE;
}

BOOL CMainFrame::LoadScoreTip(GLResource* archive, const char* name) {
    if (!archive || !name) return PanelFailure("Paramter to LoadScoreTip invalid!");
    return PanelFailure(m_ScoreMenu.LoadTips(ExtractStreamRetry(archive, name), archive));
}

BOOL CMainFrame::LoadInfoMenu(const char* text) {
    if (!PanelFailure(m_InfoMenu.Build(text, PanelsContext()))) return FALSE;
    // Set only after a successful build, so the timer is not started here for a board that does
    // not exist.
    SetTimer(TIMER_TURN, 500);
    return TRUE;
}

BOOL CMainFrame::LoadPictureMenu(const char* text) {
    if (!PanelFailure(m_PictureMenu.Build(text, PanelsContext()))) return FALSE;
    // This image belongs to the frame, not to the picture panel, but it is made in the same step,
    // so step 31 fails if either one fails.
    if (!panels::Make(m_pSFXPool, GLBaseID(0), m_pScreen.get(), RECT{0, 0, 200, 1760}, m_pRes02.get(),
                      "resource\\statusp.bmp", FALSE))
        return PanelFailure("Failed to create GLImage m_pSFXPool");
    return TRUE;
}

BOOL CMainFrame::LoadPhraseMenu(const char* text) { return PanelFailure(m_PhraseMenu.Build(text, PanelsContext())); }
BOOL CMainFrame::LoadQueryMenu(const char* text) { return PanelFailure(m_QueryMenu.Build(text, PanelsContext())); }
BOOL CMainFrame::LoadListMenu(const char* text) { return PanelFailure(m_ListMenu.Build(text, PanelsContext())); }
BOOL CMainFrame::LoadSettingMenu(const char* text) { return PanelFailure(m_SettingMenu.Build(text, PanelsContext())); }
BOOL CMainFrame::LoadEmotionMenu(const char* text) { return PanelFailure(m_EmotionMenu.Build(text, PanelsContext())); }
// The join and wait panels have no start-up step. They are built when opened, possibly many times,
// so a failure here closes a program that is already running.
BOOL CMainFrame::LoadJoinMenu(const char* text) { return PanelFailure(m_JoinMenu.Build(text, PanelsContext())); }
BOOL CMainFrame::LoadWaitMenu(const char* text) { return PanelFailure(m_WaitMenu.Build(text, PanelsContext())); }
BOOL CMainFrame::LoadCycleMenu(const char* text) { return PanelFailure(m_CycleMenu.Build(text, PanelsContext())); }
