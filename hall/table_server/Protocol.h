// Message codes of the table protocol, from the server's side.
#pragma once

namespace table {

// Server messages.
constexpr int SC_SERVERINFO = 149;
// Server and client codes share one run of numbers without a repeat: CS_DEALEND is 212 and
// CS_EMOTION 219, in the middle of the server's codes. A new code should take a number that is
// free in both lists.
constexpr int SC_ACCEPT = 151;
constexpr int SC_REJECT = 152;
constexpr int SC_STARTGAME = 153;
constexpr int SC_NEXTGAME = 154;
constexpr int SC_ENDGAME = 155;
constexpr int SC_ANNOUNCE = 156;
constexpr int SC_PLAYERLIST = 157;
constexpr int SC_PLAYERJOIN = 158;
constexpr int SC_PLAYERLEAVE = 159;
constexpr int SC_PLAYERTYPE = 162;
constexpr int SC_CHIEF = 163;
constexpr int SC_USERRECORD = 164;
constexpr int SC_USERMEDAL = 166;
constexpr int SC_LIMITOUT = 168;
constexpr int SC_KICKOUT = 169;
constexpr int SC_CHAT = 172;
constexpr int SC_SCORE = 173;
constexpr int SC_TABLESTATUS = 174;
constexpr int SC_DICE = 175;
constexpr int SC_ASSIGNSEAT = 176;
constexpr int SC_LISTSEAT = 177;
constexpr int SC_MENFENG = 178;
constexpr int SC_BUHUAEND = 179;
constexpr int SC_DEALTILE = 180;
// When a claim is met, this goes out first with the seat and the code of the meld (186 to 188);
// the meld's own message with the hand tiles follows.
constexpr int SC_CURRENTSEAT = 181;
constexpr int SC_DRAWTILE = 182;
constexpr int SC_DROPTILE = 183;
constexpr int SC_RECRUITTILE = 184;
constexpr int SC_BUHUA = 185;
constexpr int SC_CHIPAI = 186;
constexpr int SC_PENGPAI = 187;
constexpr int SC_MINGGANG = 188;
constexpr int SC_ANGANG = 189;
constexpr int SC_BUGANG = 190;
constexpr int SC_TINGPAI = 191;
constexpr int SC_SHOUNEI = 192;
constexpr int SC_MENQIAN = 193;
constexpr int SC_HUAPAI = 194;
constexpr int SC_TABLETILE = 195;
constexpr int SC_HUPAI = 196;
constexpr int SC_HEJU = 197;
constexpr int SC_BONUS = 198;
constexpr int SC_MONEY = 199;
constexpr int SC_RESULT = 200;
constexpr int SC_RESTART = 201;
constexpr int SC_AUTO = 202;
constexpr int SC_PAUSE = 203;
constexpr int SC_PHRASE = 204;
constexpr int SC_EVENT = 205;
constexpr int SC_TONE = 206;
constexpr int SC_ACK = 208;
constexpr int SC_EXIT = 209;
constexpr int SC_RISESTAKE = 210;
constexpr int SC_ANIMESEAT = 213;
constexpr int SC_SHOWTOKEN = 214;
constexpr int SC_ITEMLIST = 215;
constexpr int SC_CONFIRM = 216;
constexpr int SC_SELECTTOKENEND = 217;
constexpr int SC_UPDATETOKEN = 218;
constexpr int SC_EMOTION = 220;

// Client requests.
constexpr int CS_JOINACCEPT = 103;
constexpr int CS_JOINREJECT = 104;
constexpr int CS_GAMESETTING = 105;
constexpr int CS_GAMESCORE = 106;
// The one request taken from a connection that has not joined yet; others are refused until then.
constexpr int CS_JOIN = 107;
constexpr int CS_READY = 108;
constexpr int CS_KICKOUT = 111;
constexpr int CS_USERRECORD = 112;
constexpr int CS_USERMEDAL = 114;
constexpr int CS_CHAT = 118;
constexpr int CS_ANIMESEATEND = 119;
constexpr int CS_SORTEND = 120;
constexpr int CS_DRAWTILE = 121;
constexpr int CS_DROPTILE = 122;
constexpr int CS_BUHUA = 124;
// Carries the two tiles from the claimer's hand, as CS_PENGPAI does, while CS_MINGGANG carries
// three; the claimed tile is not sent because the server already holds it.
constexpr int CS_CHIPAI = 125;
constexpr int CS_PENGPAI = 126;
constexpr int CS_MINGGANG = 127;
constexpr int CS_ANGANG = 128;
constexpr int CS_BUGANG = 129;
constexpr int CS_DECLARE = 130;
constexpr int CS_HUPAI = 131;
// Also recorded for a claim that was refused or timed out, and for a computer seat that has no
// move.
constexpr int CS_PASS = 132;
// Handled just like CS_CYCLEEND: either one takes the sender's seat out of the wait on a hand,
// cycle or game sheet.
constexpr int CS_SCOREEND = 134;
constexpr int CS_CYCLEEND = 135;
constexpr int CS_AUTO = 136;
constexpr int CS_PAUSE = 137;
constexpr int CS_PHRASE = 138;
constexpr int CS_PICTURE = 139;
constexpr int CS_TONE = 140;
constexpr int CS_KEEPALIVE = 141;
// Gets the sender's connection closed once it was kicked or the table has finished; otherwise it
// has no effect.
constexpr int CS_ACK = 144;
constexpr int CS_BUYITEM = 145;
constexpr int CS_SELECTITEMEND = 146;
constexpr int CS_DEALEND = 212;
constexpr int CS_EMOTION = 219;

// Player types as the protocol numbers them.
constexpr int TYPE_GAMER = 0;
constexpr int TYPE_WATCHER = 1;
constexpr int TYPE_COMPUTER = 2;

// The join data a client checks before anything else.
constexpr const char* kProtocolVersion = "0090";

// Bounds of the wire: what a client receives (NUL included) and what it may send.
constexpr int kMaxServerMessage = 1024;
// Script texts must stay below this as well, so 4095 bytes is the longest that send, expect or
// ignore takes.
constexpr int kMaxClientMessage = 4096;
constexpr int kMaxFields = 256;

}  // namespace table
