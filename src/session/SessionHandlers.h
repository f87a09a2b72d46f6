// The branches of the server-message dispatch, one per code. Each checks its fields first and
// returns null when it handled the message, or the reason it dropped it (logged once by the
// dispatch); a dropped message changes nothing.
#pragma once

#include "rules/TileCode.h"
#include "session/ServerMessage.h"

class CMainFrame;

namespace session {

using Handler = const char* (*)(CMainFrame& f, ServerMessage& m);

// The branch of a code; null for codes the client does not act on.
Handler HandlerFor(int code);

// Field checks: FALSE when the field is missing or out of range.
bool ReadSeat(const ServerMessage& m, int n, int& seat);
bool ReadTile(const ServerMessage& m, int n, int& tile);              // a valid tile code
bool ReadTileOrZero(const ServerMessage& m, int n, int& tile);        // 0 allowed
bool ReadTiles(const ServerMessage& m, int first, int count, int* out);
// The uid of a field: present, shorter than 256 bytes.
bool ReadUid(const ServerMessage& m, int n, const char*& uid);
// The seat of a uid among the seat user ids, -1 when it holds none.
int SeatOfUid(const CMainFrame& f, const char* uid);
// The nickname of a uid ("" when unknown) and of the player in a seat.
const char* NicknameOf(CMainFrame& f, const char* uid);
const char* SeatNickname(CMainFrame& f, int seat);
// The settings rows the dispatch reads (on when the panels are not built).
bool TableVoiceOn(CMainFrame& f);
bool PhraseVoiceOn(CMainFrame& f);
bool PicturesOn(CMainFrame& f);
bool CashViewOn(CMainFrame& f);
void PlayRoomMusic(CMainFrame& f);
// Restarts the turn countdown at the table's Time less one.
void RestartCountdown(CMainFrame& f);

// ---- the branches ----
const char* ServerInfo(CMainFrame& f, ServerMessage& m);
const char* Accept(CMainFrame& f, ServerMessage& m);
const char* Reject(CMainFrame& f, ServerMessage& m);
const char* Announce(CMainFrame& f, ServerMessage& m);
const char* PlayerList(CMainFrame& f, ServerMessage& m);
const char* PlayerJoin(CMainFrame& f, ServerMessage& m);
const char* PlayerLeave(CMainFrame& f, ServerMessage& m);
const char* PlayerType(CMainFrame& f, ServerMessage& m);
const char* Chief(CMainFrame& f, ServerMessage& m);
const char* UserRecord(CMainFrame& f, ServerMessage& m);
const char* UserMedal(CMainFrame& f, ServerMessage& m);
const char* LimitOut(CMainFrame& f, ServerMessage& m);
const char* KickOut(CMainFrame& f, ServerMessage& m);
const char* Chat(CMainFrame& f, ServerMessage& m);
const char* Score(CMainFrame& f, ServerMessage& m);
const char* TableStatus(CMainFrame& f, ServerMessage& m);
const char* ListSeat(CMainFrame& f, ServerMessage& m);
const char* Ack(CMainFrame& f, ServerMessage& m);
const char* Exit(CMainFrame& f, ServerMessage& m);

const char* StartGame(CMainFrame& f, ServerMessage& m);
const char* NextGame(CMainFrame& f, ServerMessage& m);
const char* EndGame(CMainFrame& f, ServerMessage& m);
const char* Dice(CMainFrame& f, ServerMessage& m);
const char* AssignSeat(CMainFrame& f, ServerMessage& m);
const char* MenFeng(CMainFrame& f, ServerMessage& m);
const char* BuHuaEnd(CMainFrame& f, ServerMessage& m);
const char* DealTile(CMainFrame& f, ServerMessage& m);
const char* CurrentSeat(CMainFrame& f, ServerMessage& m);
const char* DrawTile(CMainFrame& f, ServerMessage& m);
const char* DropTile(CMainFrame& f, ServerMessage& m);
const char* RecruitTile(CMainFrame& f, ServerMessage& m);
const char* BuHua(CMainFrame& f, ServerMessage& m);
const char* Claim(CMainFrame& f, ServerMessage& m);  // 186 to 191
const char* ShouNei(CMainFrame& f, ServerMessage& m);
const char* MenQian(CMainFrame& f, ServerMessage& m);
const char* HuaPai(CMainFrame& f, ServerMessage& m);
const char* TableTile(CMainFrame& f, ServerMessage& m);
const char* HuPai(CMainFrame& f, ServerMessage& m);
const char* HeJu(CMainFrame& f, ServerMessage& m);
const char* Bonus(CMainFrame& f, ServerMessage& m);
const char* Money(CMainFrame& f, ServerMessage& m);
const char* Result(CMainFrame& f, ServerMessage& m);
const char* Restart(CMainFrame& f, ServerMessage& m);
const char* AnimeSeat(CMainFrame& f, ServerMessage& m);

const char* Auto(CMainFrame& f, ServerMessage& m);
const char* Pause(CMainFrame& f, ServerMessage& m);
const char* Phrase(CMainFrame& f, ServerMessage& m);
const char* Event(CMainFrame& f, ServerMessage& m);
const char* Tone(CMainFrame& f, ServerMessage& m);
const char* RiseStake(CMainFrame& f, ServerMessage& m);
const char* Emotion(CMainFrame& f, ServerMessage& m);

const char* ShowToken(CMainFrame& f, ServerMessage& m);
const char* ItemList(CMainFrame& f, ServerMessage& m);
const char* Confirm(CMainFrame& f, ServerMessage& m);
const char* SelectTokenEnd(CMainFrame& f, ServerMessage& m);
const char* UpdateToken(CMainFrame& f, ServerMessage& m);

}  // namespace session
