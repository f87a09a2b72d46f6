// What the panels read and call of the frame, the table session and the table scene, in one
// place: the failure convention, the builders' context, the cursor, the requests, and the
// session's and scene's members and methods. Parts that are not on the branch yet answer
// as an empty table would (no user ids, seat positions as server seats, nothing sent).
#include <cstring>

#include "cdx/CDXDevices.h"
#include "foundation/TraceLog.h"
#include "frame/CMainFrame.h"
#include "platform/InputSource.h"

using panels::BuildStatus;

BOOL CMainFrame::PanelFailure(const BuildStatus& status) {
    if (status.ok) return TRUE;
    if (!status.text.empty()) MessageBox(status.text, panels::kHallTitle, MB_ICONERROR);
    if (status.exitFailure) NoteFailure();
    Post(WM_CLOSE);
    return FALSE;
}

panels::BuildContext CMainFrame::PanelsContext() {
    panels::BuildContext ctx;
    ctx.screen = m_pScreen.get();
    ctx.res01 = m_pRes01.get();
    ctx.res02 = m_pRes02.get();
    ctx.resGuild = m_pResGuild.get();
    ctx.resEmotion = m_pResEmotion.get();
    ctx.motion = m_pMontionCtrl.get();
    return ctx;
}

// The cursor in client coordinates: the input's last mouse position, else the screen's.
POINT CMainFrame::PanelsCursor() const {
    if (const platform::InputSource* input = cdx::CurrentDevices().input) return input->CursorPos();
    return m_pScreen.empty() ? POINT{0, 0} : m_pScreen->GetMousePos();
}

// ---- the table session ----

bool CMainFrame::PanelsSessionExists() const { return false; }

void CMainFrame::PanelsSendText(const char* text) { TraceLog(0, "(panels) request %s", text ? text : ""); }

const char* CMainFrame::PanelsOwnUid() const { return ""; }
const char* CMainFrame::PanelsChiefUid() const { return ""; }
const char* CMainFrame::PanelsSeatUid(int) const { return ""; }
int CMainFrame::PanelsPlayerType() const { return 0; }
int CMainFrame::PanelsTableMoney(int) const { return 0; }
int CMainFrame::PanelsTableScore(int) const { return 0; }
void CMainFrame::PanelsResetTableMoney() {}
int CMainFrame::PanelsDice(int) const { return 0; }
int CMainFrame::PanelsTableType() const { return 0; }
bool CMainFrame::PanelsIsBlocked(const char*) const { return false; }
bool CMainFrame::PanelsRefillOwner() const { return false; }
void CMainFrame::PanelsSetRefillOwner(bool) {}

// name, location; values: Type, Di, Tai, Cycle, Rate, Time, View.
void CMainFrame::PanelsTableTexts(std::string* name, std::string* location, int* values) const {
    name->clear();
    location->clear();
    for (int i = 0; i < 7; ++i) values[i] = 0;
}

// ---- the table scene ----

int CMainFrame::PanelsConvertPos(int seat) { return seat; }
int CMainFrame::PanelsFindSeat(const char*) { return -1; }
const char* CMainFrame::PanelsSelfName() { return PanelsPlayerType() == 1 ? PanelsChiefUid() : PanelsOwnUid(); }
void CMainFrame::PanelsPlaySound(const char* wave) { Hook(m_Hooks.PlaySound, wave); }
void CMainFrame::PanelsPlayBGM(const char* wave) { Hook(m_Hooks.PlayBGM, wave); }
void CMainFrame::PanelsStopBGM() {}
void CMainFrame::PanelsPopAction() { Hook(m_Hooks.PopAction); }
void CMainFrame::PanelsSetWindList(const platform::CString*) {}
