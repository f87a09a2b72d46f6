// The dispatch's branches for a running game: start, next hand and end, dice, seating, the
// deal, the turn, draws and discards, flowers, claims, the end of a hand and money.
#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>
#include <string>

#include "foundation/WindName.h"
#include "frame/CMainFrame.h"
#include "session/SessionHandlers.h"
#include "session/SessionTexts.h"

namespace session {

namespace {

using P = TEVOProtocol;
// The most tiles one deal or one shown hand may carry; it sizes the arrays that ReadTiles fills,
// so the count must be checked against it before reading.
constexpr int kDealTiles = 14;
constexpr int kRiverPlaces = 84;
constexpr int kWallDeal = 53;  // 13 x 4 + 1 tiles leave the wall with the deal

// Pins a sum worked out in long long to the int range, so money totals stop at the limit instead
// of overflowing.
int Clamp(long long v) { return v > INT_MAX ? INT_MAX : v < INT_MIN ? INT_MIN : static_cast<int>(v); }

void HideSheets(CMainFrame& f) {
    f.SessionCall(f.m_SessionRoutes.HideScoreSheet);
    f.SessionCall(f.m_SessionRoutes.HideCycleSheet);
}

// The end of a hand closes the choice menus, the bar and the pop-up panels.
void CloseForEndOfHand(CMainFrame& f) {
    // Shared by HuPai and HeJu. The countdown stops first, and the two menu flags clear along with
    // the menus, so neither still reads as open once the hand is over.
    f.SessionCall(f.m_SessionRoutes.StopTurnCountdown);
    f.m_fChiMenuOpen.Clear();
    f.m_fGangMenuOpen.Clear();
    f.SessionCall(f.m_SessionRoutes.CloseClaimMenus);
    f.SessionCall(f.m_SessionRoutes.CloseTopPanels);
}

// Turns off the two option hovers that CurrentSeat lights on the player's own turn; without this
// they would stay lit after the hand.
void StopOptionHover(CMainFrame& f) {
    f.SessionCall(f.m_SessionRoutes.SetOptionHover, 4, false);
    f.SessionCall(f.m_SessionRoutes.SetOptionHover, 5, false);
}

bool IsGamer(const CMainFrame& f) { return f.m_PlayerType == TEVOPlayer::GAMER; }

// The winners of this hand so far, in the order they won: several may win on one discard.
std::string WinnerNames(CMainFrame& f, int winner) {
    std::vector<int> seats = f.m_Rule.GetWinnerSeats();
    // The rules state may or may not list this winner already, so the seat is added only when
    // missing and no name appears twice. With seat 1 listed and seat 3 winning now, the result is
    // the names of seats 1 and 3 with a space between.
    if (std::find(seats.begin(), seats.end(), winner) == seats.end()) seats.push_back(winner);
    std::string names;
    for (int s : seats) names += (names.empty() ? "" : " ") + std::string(SeatNickname(f, s));
    return names;
}

}  // namespace

// Like the other handlers here, returns nullptr when the message was carried out, or a short text
// with the reason it was refused.
const char* StartGame(CMainFrame& f, ServerMessage& m) {
    f.m_fSeatsListed.Clear();
    f.m_Rule.SetTableStatus(0, 0, 0, 0, 0, false);
    // A message with fewer than two fields leaves Di and Tai, and the rules state's copy of them,
    // as they were.
    if (m.Count() >= 2) {
        f.m_ParaServer.Di = m.Int(1);
        f.m_ParaServer.Tai = m.Int(2);
        f.m_Rule.SetFAN(f.m_ParaServer.Di, f.m_ParaServer.Tai);
    }
    if (IsGamer(f)) {
        // At a table of type 1 the user whose name equals m_szChief has the join menu hidden, and
        // every other player the wait menu.
        if (f.m_ParaServer.Type == 1)
            f.SessionCall(std::strcmp(f.m_szUserName, f.m_szChief) == 0 ? f.m_SessionRoutes.HideJoinMenu
                                                                        : f.m_SessionRoutes.HideWaitMenu);
        // The server is told the player's own tone; a value outside 0 to 3 goes out as 0.
        const int tone = f.SessionAsk<int>(f.m_SessionRoutes.OwnTone, 0);
        f.SendRequest("%d %d", P::CS_TONE, tone >= 0 && tone <= 3 ? tone : 0);
    }
    for (int s = 0; s < 4; ++s) {
        f.m_nTableMoney[s] = f.m_nTableScore[s] = 0;
        f.SessionCall(f.m_SessionRoutes.ResetSeatMoney, s);
    }
    // Each sheet that is showing has its timer stopped before it is hidden, so the timer does not
    // outlive the sheet it belongs to.
    if (f.SessionAsk<bool>(f.m_SessionRoutes.IsScoreSheetShown, false)) {
        f.KillTimer(CMainFrame::TIMER_SCORE);
        f.SessionCall(f.m_SessionRoutes.HideScoreSheet);
    }
    if (f.SessionAsk<bool>(f.m_SessionRoutes.IsCycleSheetShown, false)) {
        f.KillTimer(CMainFrame::TIMER_CYCLE);
        f.SessionCall(f.m_SessionRoutes.HideCycleSheet);
    }
    f.SessionCall(f.m_SessionRoutes.StartGame);
    // Both sheets are hidden once more after the scene's StartGame, whether or not they were
    // showing before it.
    HideSheets(f);
    f.SessionCall(f.m_SessionRoutes.SetInfoQuan, f.m_Rule.GetRoundWind());
    if (IsGamer(f)) {
        // SlideOption and m_fPlaying change together here and in EndGame, for a gamer only; a
        // watcher's table starts and ends without them.
        f.SessionCall(f.m_SessionRoutes.SlideOption);
        f.m_fPlaying.Set();
    }
    PlayRoomMusic(f);
    return nullptr;
}

const char* NextGame(CMainFrame& f, ServerMessage& m) {
    // Four fields carry the dealer, the dealer's repeat count, the round wind and the round count.
    // With fewer, the rules state keeps its own numbers. The range check comes before the first
    // route call, so a refused message changes nothing.
    const bool table = m.Count() >= 4;
    if (table && (!TEVORule::IsSeat(m.Int(1)) || m.Int(2) < 0 || m.Int(3) < 0 || m.Int(3) > 3 || m.Int(4) < 0))
        return "a seat, wind or count out of range";
    // The route runs before the message's numbers are stored, so whatever it does to the rules
    // state, the server's values are the ones that stand afterwards.
    f.SessionCall(f.m_SessionRoutes.NextGame);
    if (table) {
        f.m_Rule.SetDealer(m.Int(1));
        f.m_Rule.SetDealerRepeat(m.Int(2));
        f.m_Rule.SetRoundWind(m.Int(3));
        f.m_Rule.SetRoundCount(m.Int(4));
    }
    HideSheets(f);
    f.SessionCall(f.m_SessionRoutes.SetInfoQuan, f.m_Rule.GetRoundWind());
    const int dealer = f.m_Rule.GetDealer();
    for (int s = 0; s < 4; ++s) {
        // Only the dealer's seat gets a repeat count; the others get -1. The wind is the seat's
        // distance from the dealer, with 4 added to keep the remainder from going negative: with
        // dealer 3, seat 1 gives (1 - 3 + 4) % 4 = 2.
        const int dealerCount = s == dealer ? f.m_Rule.GetDealerRepeat() : -1;
        f.SessionCall(f.m_SessionRoutes.SetSeatMarks, f.PosOf(s), dealerCount, (s - dealer + 4) % 4, false);
        f.SessionCall(f.m_SessionRoutes.ShowSeatMoney, s, false);
    }
    PlayRoomMusic(f);
    return nullptr;
}

const char* EndGame(CMainFrame& f, ServerMessage&) {
    f.SessionCall(f.m_SessionRoutes.EndGame);
    // The loop runs over screen positions directly, without PosOf, because all four get the same
    // values: -1 for the repeat count, as a seat that is not dealer has, and -1 for the wind.
    for (int pos = 0; pos < 4; ++pos) f.SessionCall(f.m_SessionRoutes.SetSeatMarks, pos, -1, -1, false);
    if (IsGamer(f)) {
        f.SessionCall(f.m_SessionRoutes.SlideOption);
        f.m_fPlaying.Clear();
    }
    f.SessionCall(f.m_SessionRoutes.StopBGM);
    return nullptr;
}

const char* Dice(CMainFrame& f, ServerMessage& m) {
    if (m.Count() < 1) return "no count";
    const int n = m.Int(1);
    // Field 1 is the count and the dice follow it, so n may be at most one less than the number of
    // fields. This also keeps n within the six entries of the array.
    if (n < 0 || n > 6 || n > m.Count() - 1) return "more dice than six or than the fields";
    int values[6] = {};
    for (int i = 0; i < n; ++i) {
        values[i] = m.Int(i + 2);
        if (values[i] < 1 || values[i] > 6) return "a die outside 1 to 6";
    }
    // The frame's dice are written only after every value has passed, and only the first n of
    // them. DealTile later hands this array to RollDice, so the dice message has to come before
    // the deal.
    for (int i = 0; i < n; ++i) f.m_nDiceValues[i] = values[i];
    // An optional field after the dice tells the red flag: with three dice in fields 2 to 4 it is
    // field 5. It is 1 when the text begins with '1', 0 for other text and -1 when the field is
    // absent.
    const int red = m.Count() >= n + 2 ? (m.Field(n + 2)[0] == '1' ? 1 : 0) : -1;
    f.SessionCall(f.m_SessionRoutes.StoreDice, n, static_cast<const int*>(values), red);
    return nullptr;
}

const char* AssignSeat(CMainFrame& f, ServerMessage& m) {
    if (m.Count() != 4) return "not four seats";
    // All four lengths are checked in a loop of their own, so a bad uid in the last field cannot
    // leave the earlier seats already replaced.
    for (int s = 0; s < 4; ++s)
        if (std::strlen(m.Field(s + 1)) >= 256) return "a uid too long";
    for (int s = 0; s < 4; ++s) {
        f.m_strSeatUID[s] = m.Field(s + 1);
        // The player's own seat is found by matching the user name against the uids. It is kept
        // both in the rules state and in the frame, and the two must agree.
        if (std::strcmp(m.Field(s + 1), f.m_szUserName) == 0) {
            f.m_Rule.SetMySeat(s);
            f.m_Rule.ResetTable();
            f.m_nMySeat = s;
        }
    }
    for (int s = 0; s < 4; ++s) {
        // The bank display depends on the slot flag of the character that belongs to the seat's
        // uid.
        const int character = f.SessionAsk<int>(f.m_SessionRoutes.CharacterOf, -1, m.Field(s + 1));
        f.SessionCall(f.m_SessionRoutes.SetSeatBank, s, f.IsSlotFlagSet(character) ? 1 : 0);
    }
    if (f.m_PlayerType == TEVOPlayer::VIEWER) {
        // A watcher takes no seat, yet the seat draw starts a new cycle on its table too.
        f.m_Rule.SetTableStatus(0, 0, 0, 0, 0, true);
        f.m_Rule.SetRoundCount(0);
        f.m_Rule.ResetTable();
        // A watcher sees the table from the chief's seat, so that seat stands in for its own.
        f.m_nMySeat = SeatOfUid(f, f.m_szChief);
    }
    f.SessionCall(f.m_SessionRoutes.AssignSeat);
    return nullptr;
}

const char* MenFeng(CMainFrame& f, ServerMessage& m) {
    if (m.Count() < 1) return "no value";
    // The value is stored in either case, but shown at once only outside a new cycle. DealTile
    // splits in the same way on IsNewCycle.
    f.SessionCall(f.m_SessionRoutes.StoreMenFeng, m.Int(1));
    if (!f.m_Rule.IsNewCycle()) f.SessionCall(f.m_SessionRoutes.MenFeng, m.Int(1));
    return nullptr;
}

const char* BuHuaEnd(CMainFrame& f, ServerMessage&) {
    f.m_Rule.SetBuHuaEnd();
    return nullptr;
}

const char* DealTile(CMainFrame& f, ServerMessage& m) {
    const int n = m.Count();
    // A watcher holds no tiles: its deal carries none, and still throws the dice and deals.
    const int least = f.m_PlayerType == TEVOPlayer::VIEWER ? 0 : 1;
    // The upper limit protects the 14-entry array below. Zero tiles pass for a watcher only.
    if (n < least || n > kDealTiles) return "not 1 to 14 tiles";
    int tiles[kDealTiles] = {};
    if (!ReadTiles(m, 1, n, tiles)) return "a bad tile";
    // The tiles are stored before the branch, because on a new cycle this store is the only place
    // they go in this handler.
    f.SessionCall(f.m_SessionRoutes.StoreDealtTiles, n, static_cast<const int*>(tiles));
    // On a new cycle the deal is acknowledged at once and the handler stops: no tiles are dealt on
    // screen, no dice are thrown and the wall keeps its length.
    if (f.m_Rule.IsNewCycle()) {
        f.SendRequest("%d", P::CS_DEALEND);
        return nullptr;
    }
    f.SessionCall(f.m_SessionRoutes.DealTile, n, static_cast<const int*>(tiles));
    f.SessionCall(f.m_SessionRoutes.RollDice, f.PosOf(f.m_Rule.GetDealer()), static_cast<const int*>(f.m_nDiceValues));
    std::vector<TileCode>& wall = f.m_Rule.GetWall();
    // The empty test is needed because pop_back on an empty vector is undefined; a wall shorter
    // than 53 simply runs out.
    for (int i = 0; i < kWallDeal && !wall.empty(); ++i) wall.pop_back();
    return nullptr;
}

const char* CurrentSeat(CMainFrame& f, ServerMessage& m) {
    int seat = 0;
    if (!ReadSeat(m, 1, seat)) return "no seat 0 to 3";
    // A message without a second field uses its own code as the reason for the turn.
    const int reason = m.Count() >= 2 ? m.Int(2) : P::SC_CURRENTSEAT;
    // If the player's hand has not been laid out yet, that happens before the turn is shown.
    if (f.m_fHandLaid.IsClear()) f.SessionCall(f.m_SessionRoutes.LayOwnHand);
    f.SessionCall(f.m_SessionRoutes.CloseShopWindows);
    f.SessionCall(f.m_SessionRoutes.CurrentSeat, seat, reason);
    // Every position is set on each turn, so the old mark goes out in the same pass that lights
    // the new one.
    for (int s = 0; s < 4; ++s) f.SessionCall(f.m_SessionRoutes.SetTurnMark, f.PosOf(s), s == seat);
    RestartCountdown(f);
    const bool own = seat == f.m_Rule.GetMySeat();
    // Option 4 lights on the player's own turn while auto-play is off. Option 5 lights on it only
    // if the pause is neither used up nor in force.
    f.SessionCall(f.m_SessionRoutes.SetOptionHover, 4, own && f.m_fAutoPlay.IsClear());
    f.SessionCall(f.m_SessionRoutes.SetOptionHover, 5, own && f.m_fPauseUsed.IsClear() && f.m_fPause.IsClear());
    return nullptr;
}

const char* DrawTile(CMainFrame& f, ServerMessage& m) {
    int tile = 0;
    // Only a message with exactly one field names its tile, and that tile must be valid. With any
    // other count the tile stays 0 and the draw is shown without telling which tile it was.
    if (m.Count() == 1 && !ReadTile(m, 1, tile)) return "a bad tile";
    f.SessionCall(f.m_SessionRoutes.PlayObjectSound, f.PosOf(f.m_Rule.GetCurrentSeat()), "sound\\m06.wav");
    f.SessionCall(f.m_SessionRoutes.DrawTile, tile);
    if (!f.m_pDraw.empty()) f.m_pDraw->DeActive();
    RestartCountdown(f);
    return nullptr;
}

const char* DropTile(CMainFrame& f, ServerMessage& m) {
    int tile = 0;
    if (!ReadTile(m, 1, tile)) return "a bad tile";
    f.SessionCall(f.m_SessionRoutes.PlaySound, "sound\\m09.wav");
    f.SessionCall(f.m_SessionRoutes.DropTile, tile);
    const int seat = f.m_Rule.GetCurrentSeat();
    // The voice depends on both the seat and the kind of tile, so the file is asked for first and
    // then played at that seat's position.
    const char* voice = f.SessionAsk<const char*>(f.m_SessionRoutes.SeatTileWave, "", seat, KindOf(tile));
    f.SessionCall(f.m_SessionRoutes.PlayDropSound, f.PosOf(seat), voice);
    return nullptr;
}

const char* RecruitTile(CMainFrame& f, ServerMessage& m) {
    int tile = 0;
    // Unlike DrawTile, this message must carry a valid tile; without one nothing is played or
    // drawn.
    if (!ReadTile(m, 1, tile)) return "a bad tile";
    f.SessionCall(f.m_SessionRoutes.PlayObjectSound, f.PosOf(f.m_Rule.GetCurrentSeat()), "sound\\m05.wav");
    f.SessionCall(f.m_SessionRoutes.RecruitTile, tile);
    RestartCountdown(f);
    return nullptr;
}

const char* BuHua(CMainFrame& f, ServerMessage& m) {
    int tile = 0;
    // The flower test runs only once ReadTile has succeeded, so it is never applied to the initial
    // 0.
    if (!ReadTile(m, 1, tile) || !IsFlower(tile)) return "not a flower";
    f.SessionCall(f.m_SessionRoutes.BuHua, tile);
    return nullptr;
}

const char* Claim(CMainFrame& f, ServerMessage& m) {
    // One row per claim code: the tile fields to read, the sound, the voice phrase and the status
    // picture. A pung reads two tiles and the kong of SC_MINGGANG three, one less than the
    // finished meld. The three kong codes share voice 2 and picture 13.
    struct Kind {
        int code, tiles;
        const char* sound;
        int voice, picture;
    };
    static const Kind kinds[] = {
        {P::SC_CHIPAI, 2, "sound\\m08.wav", 0, 11},   {P::SC_PENGPAI, 2, "sound\\m08.wav", 1, 12},
        {P::SC_MINGGANG, 3, "sound\\m08.wav", 2, 13}, {P::SC_ANGANG, 4, "sound\\m08.wav", 2, 13},
        {P::SC_BUGANG, 1, "sound\\m08.wav", 2, 13},   {P::SC_TINGPAI, 0, "sound\\m04.wav", 3, 14},
    };
    const Kind* k = nullptr;
    for (const Kind& each : kinds)
        if (each.code == m.Code()) k = &each;
    if (k == nullptr) return "not a claim";
    int t[4] = {0, 0, 0, 0};
    const SessionRoutes& r = f.m_SessionRoutes;
    switch (m.Code()) {
    case P::SC_ANGANG:  // another seat's concealed kong may come without its tiles
        // With a count other than four all the tiles stay 0. With four, each must be a valid tile
        // or HIDDEN_TILE, and one bad tile refuses the claim before the route is called.
        if (m.Count() == 4) {
            for (int i = 0; i < 4; ++i) {
                t[i] = m.Int(i + 1);
                if (!IsValidTile(t[i]) && t[i] != HIDDEN_TILE) return "a bad tile";
            }
        }
        f.SessionCall(r.AnGang, t[0], t[1], t[2], t[3]);
        break;
    case P::SC_TINGPAI: {
        // A missing field reads 0, so a message without a state is refused here as well.
        const int state = m.Int(1);
        if (state != 1 && state != 2) return "no ready state 1 or 2";
        f.SessionCall(r.TingPai, state);
        break;
    }
    default:
        // The row's tile count decides how many fields are read, and all are checked before one of
        // the four routes below is chosen by the code.
        if (!ReadTiles(m, 1, k->tiles, t)) return "a bad tile";
        if (m.Code() == P::SC_CHIPAI) f.SessionCall(r.ChiPai, t[0], t[1]);
        if (m.Code() == P::SC_PENGPAI) f.SessionCall(r.PengPai, t[0], t[1]);
        if (m.Code() == P::SC_MINGGANG) f.SessionCall(r.MingGang, t[0], t[1], t[2]);
        if (m.Code() == P::SC_BUGANG) f.SessionCall(r.BuGang, t[0]);
        break;
    }
    // SC_TINGPAI leaves the running countdown alone; the other claims start it afresh.
    if (m.Code() != P::SC_TINGPAI) RestartCountdown(f);
    // The current seat is read after the claim's route has run, so sound, voice and picture go to
    // the seat that is current once the claim is applied.
    const int seat = f.m_Rule.GetCurrentSeat();
    const int pos = f.PosOf(seat);
    f.SessionCall(r.PlayObjectSound, pos, k->sound);
    if (TableVoiceOn(f))
        f.SessionCall(r.PlayPhraseSound, pos, f.SessionAsk<const char*>(r.SeatActionWave, "", seat, k->voice));
    f.SessionCall(r.StatusSFX, pos, k->picture);
    if (m.Code() == P::SC_TINGPAI) f.SessionCall(r.PlayBGM, "sound\\bgm03.wav");
    return nullptr;
}

const char* ShouNei(CMainFrame& f, ServerMessage& m) {
    int seat = 0;
    if (m.Count() < 2 || !ReadSeat(m, 1, seat)) return "no seat 0 to 3";
    const int n = m.Int(2);
    // The seat and the count take two fields, so 14 tiles need 16. Checking n first also bounds
    // the array, of which only the first n entries are filled.
    if (n < 0 || n > kDealTiles || n > m.Count() - 2) return "more tiles than 14 or than the fields";
    int tiles[kDealTiles];
    if (!ReadTiles(m, 3, n, tiles)) return "a bad tile";
    f.SessionCall(f.m_SessionRoutes.StoreDealtTiles, n, static_cast<const int*>(tiles));
    f.SessionCall(f.m_SessionRoutes.ShouNei, seat, n, static_cast<const int*>(tiles));
    return nullptr;
}

const char* MenQian(CMainFrame& f, ServerMessage& m) {
    int seat = 0;
    if (m.Count() < 2 || !ReadSeat(m, 1, seat)) return "no seat 0 to 3";
    const int n = m.Int(2);
    if (n < 0 || n > MAX_MELDS) return "more melds than four";
    // n records: a type, then 3 tiles (chow, pung) or 4 (kongs; a concealed one may be hidden).
    int records[MAX_MELDS * 5] = {};
    // `at` walks the message fields and `used` the packed output. Records are not padded: a chow
    // followed by a kong takes 4 + 5 = 9 entries, so a reader must step by each record's type.
    int at = 3, used = 0;
    for (int i = 0; i < n; ++i) {
        if (at > m.Count()) return "fewer fields than the melds";
        const int type = m.Int(at++);
        if (type < MELD_CHI || type > MELD_BUGANG) return "no such meld type";
        const int tiles = type <= MELD_PENG ? 3 : 4;
        // The last tile of the meld must still be a field: with a chow's tiles starting at field
        // 4, the message needs at least 6. The check at the top of the loop does the same for the
        // type.
        if (at + tiles - 1 > m.Count()) return "fewer fields than the melds";
        records[used++] = type;
        for (int j = 0; j < tiles; ++j) {
            const int t = m.Int(at++);
            // HIDDEN_TILE is accepted only inside MELD_ANGANG; an open meld must show real tiles.
            if (!IsValidTile(t) && !(type == MELD_ANGANG && t == HIDDEN_TILE)) return "a bad tile";
            records[used++] = t;
        }
    }
    f.SessionCall(f.m_SessionRoutes.MenQian, seat, n, static_cast<const int*>(records));
    return nullptr;
}

const char* HuaPai(CMainFrame& f, ServerMessage& m) {
    int seat = 0;
    if (m.Count() < 2 || !ReadSeat(m, 1, seat)) return "no seat 0 to 3";
    const int n = m.Int(2);
    // The same layout as ShouNei, with the limit at MAX_FLOWERS. A count of 0 is valid and tells
    // the route that the seat has none.
    if (n < 0 || n > MAX_FLOWERS || n > m.Count() - 2) return "more flowers than eight or than the fields";
    int tiles[MAX_FLOWERS];
    if (!ReadTiles(m, 3, n, tiles)) return "a bad tile";
    for (int i = 0; i < n; ++i)
        if (!IsFlower(tiles[i])) return "not a flower";
    f.SessionCall(f.m_SessionRoutes.HuaPai, seat, n, static_cast<const int*>(tiles));
    return nullptr;
}

const char* TableTile(CMainFrame& f, ServerMessage& m) {
    // Five fields are the least possible: three values for the route, the river count, and the
    // last discard even when the river is empty.
    if (m.Count() < 5) return "fewer than 5 fields";
    const int n = m.Int(4);
    // The river starts at field 5 and the last discard follows it: with n = 2 the river is fields
    // 5 and 6 and the discard is field 7. The limit on n is tested before n + 5 is computed, so a
    // huge count cannot overflow the sum.
    if (n < 0 || n > kRiverPlaces || m.Count() < n + 5) return "more river tiles than 84 or than the fields";
    int river[kRiverPlaces];
    int last = 0;
    if (!ReadTiles(m, 5, n, river) || !ReadTileOrZero(m, n + 5, last)) return "a bad tile";
    // The rules state takes the river as given, then the last discard.
    for (int i = 0; i < n; ++i) f.m_Rule.AddToRiver(river[i]);
    if (last != 0) f.m_Rule.DropTile(last);
    f.SessionCall(f.m_SessionRoutes.RestoreTable, m.Int(1), m.Int(2), m.Int(3), n, static_cast<const int*>(river), last);
    return nullptr;
}

const char* HuPai(CMainFrame& f, ServerMessage& m) {
    int winner = 0, tile = 0;
    if (!ReadSeat(m, 1, winner)) return "no winner seat 0 to 3";
    if (m.Count() >= 2 && !ReadTileOrZero(m, 2, tile)) return "a bad tile";
    // Two fields: a self-drawn win with its tile; one field: a win on a discard.
    f.SessionCall(f.m_SessionRoutes.HuPai, winner, tile);
    char round[3] = "", dealer[3] = "", east[3] = "", line[1100];
    GetWindName(f.m_Rule.GetRoundWind(), round);
    GetWindName(f.m_Rule.GetDealer(), dealer);
    GetWindName(f.m_Rule.GetEastSeat(), east);
    std::snprintf(line, sizeof line, "%s風%s局：門風%s", round, dealer, east);
    f.SessionCall(f.m_SessionRoutes.SetScoreInfo, line);
    const int current = f.m_Rule.GetCurrentSeat();
    // The line is chosen by comparing seats. A winner who holds the turn gets the self-drawn text;
    // otherwise all winners so far are listed, followed by the current seat, whose discard they
    // won on.
    if (winner == current)
        std::snprintf(line, sizeof line, "%s 自摸", SeatNickname(f, winner));
    else
        std::snprintf(line, sizeof line, "%s 胡 %s", WinnerNames(f, winner).c_str(), SeatNickname(f, current));
    f.SessionCall(f.m_SessionRoutes.SetScoreResult, line);
    CloseForEndOfHand(f);
    f.SessionCall(f.m_SessionRoutes.PlaySound, "sound\\m04.wav");
    const int pos = f.PosOf(winner);
    if (TableVoiceOn(f))
        f.SessionCall(f.m_SessionRoutes.PlayPhraseSound, pos,
                      f.SessionAsk<const char*>(f.m_SessionRoutes.SeatActionWave, "", winner, tile != 0 ? 4 : 5));
    f.SessionCall(f.m_SessionRoutes.StatusSFX, pos, 15);
    StopOptionHover(f);
    return nullptr;
}

const char* HeJu(CMainFrame& f, ServerMessage& m) {
    f.SessionCall(f.m_SessionRoutes.PlaySound, "sound\\m04.wav");
    // The same closing steps as in HuPai, but here they come before the scene's route rather than
    // after it.
    CloseForEndOfHand(f);
    f.SessionCall(f.m_SessionRoutes.HeJu, m.Int(1), m.Int(2));  // a missing field reads 0
    StopOptionHover(f);
    return nullptr;
}

const char* Bonus(CMainFrame& f, ServerMessage& m) {
    if (m.Count() < 74) return "fewer than 74 fields";
    int counts[FAN_SLOTS] = {};
    // Field 1 is a separate value, so counts[1] comes from field 2 and counts[72] from field 73.
    // The remaining slots stay 0. The route's last argument is the final field, wherever the
    // message ends, which is why 74 fields are the minimum.
    for (int i = 1; i <= 72; ++i) counts[i] = m.Int(i + 1);
    f.SessionCall(f.m_SessionRoutes.Bonus, m.Int(1), static_cast<const int*>(counts), m.Int(m.Count()));
    return nullptr;
}

const char* Money(CMainFrame& f, ServerMessage& m) {
    if (m.Count() < 8) return "fewer than 8 fields";
    for (int s = 0; s < 4; ++s) {
        // Fields 1 to 4 are the seats' money and 5 to 8 their scores, both in seat order; fields 9
        // to 12 are optional texts.
        const int money = m.Int(s + 1), score = m.Int(s + 5);
        // The sheet takes the amount without its sign, plus a flag for a loss. The negation is
        // done in long long because -2147483648 has no positive int; it is shown as 2147483647.
        f.SessionCall(f.m_SessionRoutes.SetScoreSheetMoney, s, money < 0 ? Clamp(-(long long)money) : money, money < 0);
        if (money == 0) continue;  // the seat's record, table money and panel stay
        // The tip appears only when the seat's extra text differs from its money field. The
        // comparison is of text, not of numbers.
        if (m.Count() >= 12 && std::strcmp(m.Field(s + 9), m.Field(s + 1)) != 0)
            f.SessionCall(f.m_SessionRoutes.ShowScoreTip, s, m.Field(s + 9));
        f.SessionCall(f.m_SessionRoutes.AddRecordMoney, f.m_strSeatUID[s].GetString(), money);
        // The sum is widened before adding: 2147483000 + 1000 would overflow an int and is held at
        // 2147483647 instead.
        f.m_nTableMoney[s] = Clamp((long long)f.m_nTableMoney[s] + money);
        f.m_nTableScore[s] = Clamp((long long)f.m_nTableScore[s] + score);
        f.SessionCall(f.m_SessionRoutes.ShowSeatMoney, s, true);
    }
    return nullptr;
}

const char* Result(CMainFrame& f, ServerMessage& m) {
    if (m.Count() != 8 && m.Count() != 12) return "not 8 or 12 fields";
    // The fields go on as text, unparsed, with their count, so the route can tell the 8-field form
    // from the 12-field one.
    f.SessionCall(f.m_SessionRoutes.CycleResult, const_cast<const char* const*>(m.FieldsFrom(1)), m.Count());
    return nullptr;
}

const char* Restart(CMainFrame& f, ServerMessage&) {
    f.SessionCall(f.m_SessionRoutes.RestartGame);
    return nullptr;
}

const char* AnimeSeat(CMainFrame& f, ServerMessage&) {
    // Goes through a window message of the frame rather than a direct route call.
    f.Post(WM_ANIMESEAT);
    return nullptr;
}

}  // namespace session
