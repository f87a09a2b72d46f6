// What the panels read and call of the frame, the table session and the table scene, in one
// place: the failure convention, the builders' context, the cursor, the requests, and the
// session's and scene's members and methods.
#include <cstring>

#include "platform/Devices.h"
#include "foundation/TraceLog.h"
#include "frame/CMainFrame.h"
#include "platform/InputSource.h"

using panels::BuildStatus;

BOOL CMainFrame::PanelFailure(const BuildStatus& status) {
    if (status.ok) return TRUE;
    if (!status.text.empty()) MessageBox(status.text, panels::kHallTitle, MB_ICONERROR);
    NoteFailure();  // a panel that cannot be built ends the program as a failure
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
    if (const platform::InputSource* input = platform::CurrentDevices().input) return input->CursorPos();
    return m_pScreen.empty() ? POINT{0, 0} : m_pScreen->GetMousePos();
}

// ---- the table session ----

bool CMainFrame::PanelsSessionExists() const { return !m_pQORApi.empty(); }

void CMainFrame::PanelsSendText(const char* text) { SendRequest("%s", text ? text : ""); }

const char* CMainFrame::PanelsOwnUid() const { return m_szUserName; }
const char* CMainFrame::PanelsChiefUid() const { return m_szChief; }
const char* CMainFrame::PanelsSeatUid(int seat) const { return seat >= 0 && seat < 4 ? m_strSeatUID[seat].GetString() : ""; }
int CMainFrame::PanelsPlayerType() const { return m_PlayerType; }
int CMainFrame::PanelsTableMoney(int seat) const { return seat >= 0 && seat < 4 ? m_nTableMoney[seat] : 0; }
int CMainFrame::PanelsTableScore(int seat) const { return seat >= 0 && seat < 4 ? m_nTableScore[seat] : 0; }

void CMainFrame::PanelsResetTableMoney() {
    for (int seat = 0; seat < 4; ++seat) m_nTableMoney[seat] = m_nTableScore[seat] = 0;
}

int CMainFrame::PanelsDice(int i) const { return i >= 0 && i < 6 ? m_nDiceValues[i] : 0; }
int CMainFrame::PanelsTableType() const { return m_ParaServer.Type; }
bool CMainFrame::PanelsIsBlocked(const char* name) const { return name && m_BlockNameSet.count(name) > 0; }
void CMainFrame::PanelsSetRefillOwner(bool on) { m_bRefillOwnerPanel = on ? 1 : 0; }

// name, location; values: Type, Di, Tai, Cycle, Rate, Time, View.
void CMainFrame::PanelsTableTexts(std::string* name, std::string* location, int* values) const {
    const t_ParaServer& p = m_ParaServer;
    name->assign(p.Name, strnlen(p.Name, sizeof p.Name));
    location->assign(p.Location, strnlen(p.Location, sizeof p.Location));
    const int v[7] = {p.Type, p.Di, p.Tai, p.Cycle, p.Rate, p.Time, p.View};
    for (int i = 0; i < 7; ++i) values[i] = v[i];
}

// ---- the table scene ----

int CMainFrame::PanelsConvertPos(int seat) { return ConvertPos(seat); }
int CMainFrame::PanelsFindSeat(const char* uid) { return FindSeatByName(uid); }
const char* CMainFrame::PanelsSelfName() { return GetSelfName(); }
void CMainFrame::PanelsPlayBGM(const char* wave) { PlayBGM(wave); }
void CMainFrame::PanelsStopBGM() { StopBGM(); }
void CMainFrame::PanelsPopAction() { PopAction(); }

// The seat draw reads who draws which wind from its second list and starts from its first step.
void CMainFrame::PanelsSetWindList(const platform::CString* uids) {
    for (int i = 0; i < 4; ++i) m_strWindDraw[i] = uids[i];
    m_nSeatStep = 0;
}
