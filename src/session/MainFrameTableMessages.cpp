// The dispatch's branches for the table and its players: parameters, consent to joins,
// announcements and chat, the player list and records, removal, the owner, the table state,
// the fan values and the end of the table.
#include <cstdio>
#include <cstring>
#include <string>

#include "frame/CMainFrame.h"
#include "session/SessionHandlers.h"
#include "session/SessionTexts.h"

namespace session {

namespace {

using P = TEVOProtocol;

// Cuts and terminates like CopyText of the join code, but in must not be null.
void CopyField(char* out, size_t size, const char* in) { std::snprintf(out, size, "%s", in); }

// "uid rest" of a text message; FALSE without a uid.
bool SplitUid(const char* text, std::string& uid, const char*& rest) {
    while (*text == ' ') ++text;
    // Without a blank strchr gives null, and the whole text is the uid. "bob hi there" gives "bob"
    // and "hi there"; "bob" alone gives an empty rest.
    const char* end = std::strchr(text, ' ');
    if (end == text || *text == '\0') return false;
    uid.assign(text, end ? static_cast<size_t>(end - text) : std::strlen(text));
    rest = end ? end + 1 : "";
    return uid.size() < 256;
}

// Compares byte for byte, so upper and lower case differ.
bool IsOwnUid(const CMainFrame& f, const char* uid) { return std::strcmp(uid, f.m_szUserName) == 0; }

}  // namespace

// Takes over the table's settings as the server states them. Everything is checked before the
// first write, so a refused message leaves the old settings whole.
const char* ServerInfo(CMainFrame& f, ServerMessage& m) {
    if (m.Count() < 12) return "fewer than 12 fields";
    if (std::strlen(m.Field(10)) >= t_ParaServer::TEXT_SIZE || std::strlen(m.Field(11)) >= t_ParaServer::TEXT_SIZE)
        return "a text field too long";
    t_ParaServer& p = f.m_ParaServer;
    // Fields 1 to 9 in the message's order: after Net (7) come View (8) and Score (9). Rate is
    // missing here because it follows as field 13.
    int* ints[] = {&p.Type, &p.Di, &p.Tai, &p.Cycle, &p.Point, &p.Time, &p.Net, &p.View, &p.Score};
    for (int i = 0; i < 9; ++i) *ints[i] = m.Int(i + 1);
    CopyField(p.Name, sizeof p.Name, m.Field(10));
    CopyField(p.Location, sizeof p.Location, m.Field(11));
    p.GuoZhuang = m.Int(12);
    f.m_Rule.SetDrawKeepsDealer(p.GuoZhuang <= 0);
    // Field 13 is optional; without it the Rate already held stays.
    if (m.Count() >= 13) p.Rate = m.Int(13);
    // A joiner at a table that needs the owner's consent waits for it; the owner, whose own
    // settings the server restates, does not wait for itself.
    if (f.m_PlayerType == TEVOPlayer::GAMER && p.Type == 1 && f.m_fServerSession.IsClear())
        f.SessionCall(f.m_SessionRoutes.OpenWaitMenu);
    f.SessionCall(f.m_SessionRoutes.ServerInfo);
    return nullptr;
}

// Writes the consent to the wait board and stops the wait timer, but does not close the wait menu.
const char* Accept(CMainFrame& f, ServerMessage&) {
    f.SessionCall(f.m_SessionRoutes.AddWaitBoardLine, "桌長已同意您加入遊戲。");
    f.KillTimer(CMainFrame::TIMER_WAIT);
    return nullptr;
}

// Stops the timer as Accept does; only the text differs, and the client does not leave by itself.
const char* Reject(CMainFrame& f, ServerMessage&) {
    f.SessionCall(f.m_SessionRoutes.AddWaitBoardLine, "抱歉 ，桌長請您移駕別桌。");
    f.KillTimer(CMainFrame::TIMER_WAIT);
    return nullptr;
}

// The text starts with a key from 1 to 4 that picks the colour: "3 hello" prints "hello" in
// yellow. Other keys are passed over without a log line.
const char* Announce(CMainFrame& f, ServerMessage& m) {
    static const COLORREF colours[] = {session_text::WHITE, session_text::GREEN, session_text::YELLOW,
                                       session_text::RED};
    const char* text = m.Text();
    while (*text == ' ') ++text;
    const char* blank = std::strchr(text, ' ');
    if (blank == nullptr) return nullptr;  // a key without an announcement says nothing
    const int key = ReadInt(text);
    if (key < 1 || key > 4) return nullptr;
    f.LogSystemLine(blank + 1, colours[key - 1]);
    return nullptr;
}

// Three counts, then two fields for each player. Counts of 2, 1 and 0 need 6 more fields, so 9 in
// all; a surplus is let through and its number passed on.
const char* PlayerList(CMainFrame& f, ServerMessage& m) {
    if (m.Count() < 3) return "no counts";
    const int g = m.Int(1), w = m.Int(2), c = m.Int(3);
    if (g < 0 || w < 0 || c < 0) return "a negative count";
    if (g > m.Count() || w > m.Count() || c > m.Count()) return "counts larger than the fields";
    if (2 * (g + w + c) > m.Count() - 3) return "counts larger than the fields";  // each bounded: no overflow
    f.SessionCall(f.m_SessionRoutes.PlayerList, g, w, c, const_cast<const char* const*>(m.FieldsFrom(4)), m.Count() - 3);
    return nullptr;
}

// The type must lie between GAMER and COMPUTER in the numbering of TEVOPlayer, since the check is
// a range and not a list.
const char* PlayerJoin(CMainFrame& f, ServerMessage& m) {
    const char* uid = nullptr;
    if (m.Count() < 3 || !ReadUid(m, 1, uid)) return "fewer than 3 fields";
    const int type = m.Int(3);
    if (type < TEVOPlayer::GAMER || type > TEVOPlayer::COMPUTER) return "no such player type";
    f.SessionCall(f.m_SessionRoutes.PlayerJoin, uid, m.Field(2), type);
    return nullptr;
}

// The route's last argument tells only whether something follows the uid: 0 for the uid alone, 1
// otherwise. The value of the further field is not read.
const char* PlayerLeave(CMainFrame& f, ServerMessage& m) {
    const char* uid = nullptr;
    if (!ReadUid(m, 1, uid)) return "no uid";
    f.SessionCall(f.m_SessionRoutes.PlayerLeave, uid, m.Count() == 1 ? 0 : 1);
    return nullptr;
}

// Opens the gate of SessionEvent: until it has run, gated codes are dropped. The type is stored
// before the flag. A viewer also gets m_fViewer, which keeps the play input off; for a player that
// flag stays as it was.
const char* PlayerType(CMainFrame& f, ServerMessage& m) {
    if (m.Count() < 1) return "no type";
    const int type = m.Int(1);
    if (type != TEVOPlayer::GAMER && type != TEVOPlayer::VIEWER) return "no such own type";
    f.m_PlayerType = type;
    f.m_fPlayerTypeKnown.Set();
    if (type == TEVOPlayer::VIEWER) f.m_fViewer.Set();
    return nullptr;
}

// Stores the chief's uid, on which a viewer's screen positions and the sample in Tone depend, then
// brings panels and menus into line with it.
const char* Chief(CMainFrame& f, ServerMessage& m) {
    const char* uid = nullptr;
    if (!ReadUid(m, 1, uid)) return "no uid";
    CopyField(f.m_szChief, sizeof f.m_szChief, uid);
    // Refills the owner panel once. While the chief's nickname is still unknown the request stays
    // set, and a later SC_CHIEF can meet it.
    if (f.m_bRefillOwnerPanel && f.m_PlayerType == TEVOPlayer::VIEWER &&
        f.SessionAsk<const char*>(f.m_SessionRoutes.NicknameOf, nullptr, uid) != nullptr) {
        f.SessionCall(f.m_SessionRoutes.RefillOwnerPanel, uid);
        f.m_bRefillOwnerPanel = 0;
    }
    f.SessionCall(f.m_SessionRoutes.MarkChief, uid);
    // The own player has become chief while still waiting for consent, so the wait ends and the
    // owner's menu takes the place of the wait menu.
    if (IsOwnUid(f, uid) && f.m_ParaServer.Type == 1 && f.SessionAsk<bool>(f.m_SessionRoutes.IsWaitMenuShown, false)) {
        f.KillTimer(CMainFrame::TIMER_WAIT);
        f.SessionCall(f.m_SessionRoutes.HideWaitMenu);
        f.SessionCall(f.m_SessionRoutes.OpenOwnerJoinMenu);
    }
    return nullptr;
}

// uid, result, [count, count entries of `width` fields]: FALSE when the count overruns.
static bool ReadCounted(const ServerMessage& m, int width, int& count) {
    // With only uid and result there is no count field to read. Callers have already refused fewer
    // than two fields.
    if (m.Count() == 2) {
        count = 0;
        return true;
    }
    count = m.Int(3);
    // count is held to the field count before it is multiplied, so the product stays small. With
    // width 2, a count of 3 needs 6 fields after the first 3, so 9 in all.
    return count >= 0 && count <= m.Count() && count * width <= m.Count() - 3;
}

// Passes on one player's record with two fields per entry. It also asks the lobby for the emotion
// names, and for the own uid ends the loading display.
const char* UserRecord(CMainFrame& f, ServerMessage& m) {
    const char* uid = nullptr;
    int count = 0;
    if (m.Count() < 2 || !ReadUid(m, 1, uid)) return "fewer than 2 fields";
    if (!ReadCounted(m, 2, count)) return "count larger than the fields";
    // The lobby answers each slot with its emotion text, replacing the built-in names.
    f.SessionCall(f.m_SessionRoutes.ResetEmotionNames);
    // One request for each of the 14 emotion slots. A window that fails to answer is remembered in
    // m_SilentLobby, which ends the loop and spares later records the same attempts.
    const platform::WindowId lobby = f.FindLobbyWindow();
    for (int slot = 0; slot < 14 && lobby != 0 && lobby != f.m_SilentLobby; ++slot)
        if (!f.SendLobbyRequest(lobby, 30, std::to_string(slot).c_str())) f.m_SilentLobby = lobby;
    if (IsOwnUid(f, uid)) {
        f.SessionCall(f.m_SessionRoutes.StopBGM);
        f.m_pPrograssFrame.Release();
    }
    const int result = m.Int(2);
    // With two fields there is no field 4 to point at, so the route gets a null array with length
    // 0. Otherwise the array starts after uid, result and count.
    if (m.Count() == 2)
        f.SessionCall(f.m_SessionRoutes.UserRecord, uid, result, 0, static_cast<const char* const*>(nullptr), 0);
    else
        f.SessionCall(f.m_SessionRoutes.UserRecord, uid, result, count,
                      const_cast<const char* const*>(m.FieldsFrom(4)), m.Count() - 3);
    return nullptr;
}

// Built like UserRecord, but an entry has one field, hence width 1: 3 entries need 6 fields in
// all.
const char* UserMedal(CMainFrame& f, ServerMessage& m) {
    const char* uid = nullptr;
    int count = 0;
    if (m.Count() < 2 || !ReadUid(m, 1, uid)) return "fewer than 2 fields";
    if (!ReadCounted(m, 1, count)) return "count larger than the fields";
    if (m.Count() == 2)
        f.SessionCall(f.m_SessionRoutes.UserMedal, uid, m.Int(2), 0, static_cast<const char* const*>(nullptr), 0);
    else
        f.SessionCall(f.m_SessionRoutes.UserMedal, uid, m.Int(2), count,
                      const_cast<const char* const*>(m.FieldsFrom(4)), m.Count() - 3);
    return nullptr;
}

// Reads the raw text because the reason may contain blanks. A player without a known nickname is
// named by uid.
const char* LimitOut(CMainFrame& f, ServerMessage& m) {
    std::string uid;
    const char* reason = "";
    if (!SplitUid(m.Text(), uid, reason)) return "no uid";
    const char* nick = f.SessionAsk<const char*>(f.m_SessionRoutes.NicknameOf, nullptr, uid.c_str());
    char line[1200];
    std::snprintf(line, sizeof line, "%s因 %s 無法進行遊戲，請離開本桌。", nick ? nick : uid.c_str(), reason);
    // Has to come before m_fLimitOut is set: LogLine writes nothing afterwards, and the own player
    // would not see the reason.
    f.LogSystemLine(line, session_text::YELLOW);
    if (IsOwnUid(f, uid.c_str())) {
        f.m_fLimitOut.Set();
        f.m_fRemoved.Set();
        f.SessionCall(f.m_SessionRoutes.HideJoinMenu);
        f.SessionCall(f.m_SessionRoutes.HideWaitMenu);
    }
    return nullptr;
}

// Writes straight into the message log rather than through LogLine, so the text shows even after
// LimitOut has silenced the chat.
const char* KickOut(CMainFrame& f, ServerMessage& m) {
    if (!f.m_pMessageLog.empty()) {
        f.m_pMessageLog->AddString(m.Text(), session_text::WHITE, -1);
        f.m_pMessageLog->ScrollToEnd();
    }
    f.SendRequest("%d %d", P::CS_ACK, P::SC_KICKOUT);
    f.m_fRemoved.Set();
    f.SessionCall(f.m_SessionRoutes.HideJoinMenu);
    // At a table of Type 1 the wait menu stays open.
    if (f.m_ParaServer.Type != 1) f.SessionCall(f.m_SessionRoutes.HideWaitMenu);
    // The disconnect that follows is expected, so OnServerDisconnect shows no box for it.
    f.m_bShowDisconnect = 0;
    return nullptr;
}

// The sender must be known at the table, or the text is dropped quietly. Everyone known reaches
// the chat log; only a GAMER's words also appear at a panel.
const char* Chat(CMainFrame& f, ServerMessage& m) {
    std::string uid;
    const char* text = "";
    if (!SplitUid(m.Text(), uid, text)) return "no sender";
    const char* nick = f.SessionAsk<const char*>(f.m_SessionRoutes.NicknameOf, nullptr, uid.c_str());
    if (nick == nullptr) return nullptr;  // someone not at the table
    // A muted sender's line still appears, with dots in place of the words, both in the log and at
    // the panel.
    if (f.SessionAsk<bool>(f.m_SessionRoutes.IsMuted, false, uid.c_str())) text = ".....";
    char line[1200];
    std::snprintf(line, sizeof line, "[%s]: %s", nick, text);
    f.LogLine(line, session_text::WHITE);
    if (f.SessionAsk<int>(f.m_SessionRoutes.PlayerTypeOf, -1, uid.c_str()) != TEVOPlayer::GAMER) return nullptr;
    for (int pos = 0; pos < 4; ++pos)
        if (f.SessionAsk<bool>(f.m_SessionRoutes.PanelShows, false, pos, uid.c_str()))
            f.SessionCall(f.m_SessionRoutes.StatusPhrase, pos, text);
    return nullptr;
}

// Item n of the message goes to m_Score[n] and to score[n - 1] of the checker, as in SetFanValues.
// Fields beyond FAN_ITEMS are ignored.
const char* Score(CMainFrame& f, ServerMessage& m) {
    if (f.m_bOwnFanValues) return nullptr;  // the owner keeps the values it sent
    if (m.Count() < FAN_ITEMS) return "fewer than 79 fan values";
    for (int item = 1; item <= FAN_ITEMS; ++item) {
        f.m_Score[item] = m.Int(item);
        f.m_Checker.score[item - 1] = f.m_Score[item];
    }
    return nullptr;
}

// The rule object judges the values; if it refuses them, neither the totals nor the flags below
// change.
const char* TableStatus(CMainFrame& f, ServerMessage& m) {
    if (m.Count() < 6) return "fewer than 6 fields";
    if (!f.m_Rule.SetTableStatus(m.Int(1), m.Int(2), m.Int(3), m.Int(4), m.Int(5), m.Int(6) > 0))
        return "a seat, wind or count out of range";
    f.SessionCall(f.m_SessionRoutes.SetInfoQuan, m.Int(1));
    for (int s = 0; s < 4; ++s) f.m_nTableMoney[s] = f.m_nTableScore[s] = 0;
    // Auto looks at this flag before it takes up the own turn again.
    f.m_fHandOver.Clear();
    f.m_pPrograssFrame.Release();
    PlayRoomMusic(f);
    return nullptr;
}

// All four uids are measured before the first is stored, so a refused list leaves the old seating
// whole.
const char* ListSeat(CMainFrame& f, ServerMessage& m) {
    if (m.Count() != 4) return "not four seats";
    for (int s = 0; s < 4; ++s)
        if (std::strlen(m.Field(s + 1)) >= 256) return "a uid too long";
    for (int s = 0; s < 4; ++s) {
        f.m_strSeatUID[s] = m.Field(s + 1);
        f.SessionCall(f.m_SessionRoutes.SetSeatBank, s, f.SessionAsk<int>(f.m_SessionRoutes.VoiceBankOf, 0, m.Field(s + 1)));
    }
    // A viewer has no seat, so m_nMySeat takes the chief's, the same base PosOf uses for a viewer.
    if (f.m_PlayerType == TEVOPlayer::VIEWER) f.m_nMySeat = SeatOfUid(f, f.m_szChief);
    // Listed before the panels are filled: they show the seat winds and the dealer only then,
    // and a computer player's panel is filled again only at the next hand.
    f.m_fSeatsListed.Set();
    for (int s = 0; s < 4; ++s) f.SessionCall(f.m_SessionRoutes.FillStatus, f.PosOf(s), m.Field(s + 1));
    return nullptr;
}

// Acts only when field 1 is 1, and then closes the window. A second field of 1 leaves m_fPlaying
// as it is.
const char* Ack(CMainFrame& f, ServerMessage& m) {
    if (m.Int(1) != 1) return nullptr;
    if (m.Int(2) != 1) f.m_fPlaying.Set();  // closing asks first
    f.Post(WM_CLOSE);
    return nullptr;
}

// The acknowledgement and the cleared flags apply to every reason. A missing reason or one outside
// 0 to 4 closes the window at once; the known ones leave it open and may add a closing line.
const char* Exit(CMainFrame& f, ServerMessage& m) {
    f.m_bShowDisconnect = 0;
    f.SendRequest("%d %d", P::CS_ACK, P::SC_EXIT);
    f.m_fPlaying.Clear();
    const int reason = m.Int(1);
    if (m.Count() == 0 || reason < 0 || reason > 4) {
        f.Post(WM_CLOSE);
        return nullptr;
    }
    // Reasons 1 and 4 leave m_fQuanOverExit as it was.
    if (reason == 0 || reason == 2 || reason == 3) f.m_fQuanOverExit.Set();
    if (m.Count() >= 2) {
        std::string text = m.Field(2);
        // The text was split into fields at its blanks, so it is put together again from field 2
        // on, with one blank between the parts.
        for (int i = 3; i <= m.Count(); ++i) text += std::string(" ") + m.Field(i);
        char line[1200];
        std::snprintf(line, sizeof line, "%s(%s)", "本桌遊戲結束", text.c_str());
        // The colour depends on the whole joined text being equal to this phrase; one more word
        // and the line is white.
        f.LogSystemLine(line, text == "玩家金幣不足" ? session_text::YELLOW : session_text::WHITE);
    }
    return nullptr;
}

}  // namespace session
