// The entry of every server message: checked as a whole, gated on the player type, routed
// to its branch.
#include <cstdio>
#include <cstring>

#include "foundation/TraceLog.h"
#include "frame/CMainFrame.h"
#include "session/SessionHandlers.h"
#include "session/SessionLog.h"
#include "session/SessionTexts.h"

namespace session {

// A plain lookup without side effects. A new server code needs its case here, or
// DispatchServerMessage passes over it without a log line.
Handler HandlerFor(int code) {
    using P = TEVOProtocol;
    switch (code) {
    case P::SC_SERVERINFO: return ServerInfo;
    case P::SC_ACCEPT: return Accept;
    case P::SC_REJECT: return Reject;
    case P::SC_STARTGAME: return StartGame;
    case P::SC_NEXTGAME: return NextGame;
    case P::SC_ENDGAME: return EndGame;
    case P::SC_ANNOUNCE: return Announce;
    case P::SC_PLAYERLIST: return PlayerList;
    case P::SC_PLAYERJOIN: return PlayerJoin;
    case P::SC_PLAYERLEAVE: return PlayerLeave;
    case P::SC_PLAYERTYPE: return PlayerType;
    case P::SC_CHIEF: return Chief;
    case P::SC_USERRECORD: return UserRecord;
    case P::SC_USERMEDAL: return UserMedal;
    case P::SC_LIMITOUT: return LimitOut;
    case P::SC_KICKOUT: return KickOut;
    case P::SC_CHAT: return Chat;
    case P::SC_SCORE: return Score;
    case P::SC_TABLESTATUS: return TableStatus;
    case P::SC_DICE: return Dice;
    case P::SC_ASSIGNSEAT: return AssignSeat;
    case P::SC_LISTSEAT: return ListSeat;
    case P::SC_MENFENG: return MenFeng;
    case P::SC_BUHUAEND: return BuHuaEnd;
    case P::SC_DEALTILE: return DealTile;
    case P::SC_CURRENTSEAT: return CurrentSeat;
    case P::SC_DRAWTILE: return DrawTile;
    case P::SC_DROPTILE: return DropTile;
    case P::SC_RECRUITTILE: return RecruitTile;
    case P::SC_BUHUA: return BuHua;
    // Six codes share one handler, which can still tell them apart by the code the message
    // carries.
    case P::SC_CHIPAI: case P::SC_PENGPAI: case P::SC_MINGGANG: case P::SC_ANGANG: case P::SC_BUGANG:
    case P::SC_TINGPAI:
        return Claim;
    case P::SC_SHOUNEI: return ShouNei;
    case P::SC_MENQIAN: return MenQian;
    case P::SC_HUAPAI: return HuaPai;
    case P::SC_TABLETILE: return TableTile;
    case P::SC_HUPAI: return HuPai;
    case P::SC_HEJU: return HeJu;
    case P::SC_BONUS: return Bonus;
    case P::SC_MONEY: return Money;
    case P::SC_RESULT: return Result;
    case P::SC_RESTART: return Restart;
    case P::SC_AUTO: return Auto;
    case P::SC_PAUSE: return Pause;
    case P::SC_PHRASE: return Phrase;
    case P::SC_EVENT: return Event;
    case P::SC_TONE: return Tone;
    case P::SC_ACK: return Ack;
    case P::SC_EXIT: return Exit;
    case P::SC_RISESTAKE: return RiseStake;
    case P::SC_ANIMESEAT: return AnimeSeat;
    case P::SC_SHOWTOKEN: return ShowToken;
    case P::SC_ITEMLIST: return ItemList;
    case P::SC_CONFIRM: return Confirm;
    case P::SC_SELECTTOKENEND: return SelectTokenEnd;
    case P::SC_UPDATETOKEN: return UpdateToken;
    case P::SC_EMOTION: return Emotion;
    default: return nullptr;  // 160 and the codes without meaning in the client
    }
}

}  // namespace session

// Tells which codes must wait until PlayerType has set m_fPlayerTypeKnown. The ranges include both
// ends, so 194 and 196 are gated while 195 between them is not, and neither is 177.
bool CMainFrame::IsGatedCode(int code) {
    return (code >= 153 && code <= 155) || code == 176 || (code >= 178 && code <= 194) ||
           (code >= 196 && code <= 206) || code == 220;
}

// Parses into a local message, so its fields live only until this call returns. The order matters:
// parse, take down the wall, gate, dispatch.
void CMainFrame::SessionEvent(const char* data, int length) {
    ServerMessage m;
    const ServerMessage::Result r = m.Parse(data, length, m_szSendBuffer);
    // A message that fails to parse is dropped whole; no branch sees a part of it.
    if (r != ServerMessage::Result::Ok) {
        SessionLog("server message dropped: %s", ServerMessage::ResultName(r));
        return;
    }
    // A win or a drawn hand takes the empty wall down even before the player type is known.
    if (m.Code() == TEVOProtocol::SC_HUPAI || m.Code() == TEVOProtocol::SC_HEJU)
        SessionCall(m_SessionRoutes.HideEmptyWall);
    // Gated messages that come too early are lost, not queued, and leave neither a log nor a trace
    // line.
    if (IsGatedCode(m.Code()) && m_fPlayerTypeKnown.IsClear()) return;
    TraceLog(0, "(SessionEvent) switch(cmd) case %d", m.Code());
    DispatchServerMessage(m);
}

// Runs the branch and logs its reason if it refuses. The branch may have changed state before
// refusing only if it is written so; most check their fields first.
void CMainFrame::DispatchServerMessage(ServerMessage& m) {
    const session::Handler handler = session::HandlerFor(m.Code());
    if (handler == nullptr) return;
    if (const char* why = handler(*this, m)) SessionLog("server message %d dropped: %s", m.Code(), why);
    // Called after a refusal as well, so the hook means that a branch has run, not that it
    // succeeded. Codes without a handler don't reach it.
    if (m_Hooks.ServerMessageHandled) m_Hooks.ServerMessageHandled(*this, m.Code());
}

// Turns a table seat into a screen position counted from the base seat, which is position 0. The
// base is the own seat, or the chief's for a viewer; a ConvertPos route takes precedence over
// both.
int CMainFrame::PosOf(int seat) {
    if (m_SessionRoutes.ConvertPos) return m_SessionRoutes.ConvertPos(*this, seat);
    const int base = m_PlayerType == TEVOPlayer::VIEWER ? session::SeatOfUid(*this, m_szChief) : m_nMySeat;
    // Adding 4 keeps the remainder from going negative: seat 0 seen from base 3 is (0 - 3 + 4) % 4
    // = 1, seat 2 from base 3 is 3.
    return (seat - base + 4) % 4;
}

// Goes silent once m_fLimitOut is set, so a last line for the player has to be written before the
// flag, as LimitOut does.
void CMainFrame::LogLine(const char* text, COLORREF colour) {
    if (m_fLimitOut.IsClear()) SessionCall(m_SessionRoutes.AddMessageLine, text, colour);
}

// Adds the system name in front and leaves the silence rule to LogLine. Text beyond the buffer is
// cut.
void CMainFrame::LogSystemLine(const char* text, COLORREF colour) {
    char line[1200];
    std::snprintf(line, sizeof line, "[%s]: %s", session_text::SYSTEM, text);
    LogLine(line, colour);
}
