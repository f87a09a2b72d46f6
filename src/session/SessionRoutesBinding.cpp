// Each route bound to the owning subsystem's method as soon as it is declared: a generic
// lambda whose return type names the call, so that a method that does not exist (yet) leaves
// the slot empty instead of failing the build. The calls are those of the scene's, the
// panels' and the shop's interfaces; a method declared with other parameters stays unbound
// and shows in the list of unbound routes.
#include <string>
#include <type_traits>
#include <vector>

#include "frame/CMainFrame.h"

namespace {

// Only the specialization below has a body. A slot that is not a std::function taking CMainFrame&
// first therefore stops the build at Fits::value and does not count as unbound.
template <class Slot, class Fn>
struct Fits;
// Splits the slot's signature into its result R and the parameters after the frame, then asks
// whether Fn accepts exactly those arguments with a result convertible to R. With R void, every
// result type passes.
template <class R, class... A, class Fn>
struct Fits<std::function<R(CMainFrame&, A...)>, Fn> : std::is_invocable_r<R, Fn, CMainFrame&, A...> {};

// Asking Fits makes the compiler work out the lambda's return type for a real CMainFrame. An
// invalid call there is a failed substitution, which reads as false, not as an error. In that case
// only the name is recorded, and the slot keeps what it held before.
template <class Slot, class Fn>
void Bind(Slot& slot, Fn fn, const char* name, std::vector<std::string>& unbound) {
    // Has to be if constexpr: with a plain if, the assignment would also be compiled for lambdas
    // that do not fit, and the build would fail.
    if constexpr (Fits<Slot, Fn>::value)
        slot = fn;
    else
        unbound.push_back(name);
}

}  // namespace

// The lambda's whole body is one expression, also its return type.
#define KOVA_CALLS(...) ->decltype(__VA_ARGS__) { return __VA_ARGS__; }
// Works only where the locals r and unbound are in scope. The slot's own name becomes the text in
// the list, so renaming a field of SessionRoutes renames its entry too.
#define KOVA_ROUTE(slot, ...) Bind(r.slot, __VA_ARGS__, #slot, unbound)

// Fills r and returns the names that found no call, in the order of the routes below. The lambdas
// capture nothing and receive the frame at each call, so no frame has to exist yet. KOVA_CALLS
// writes its expression twice, but the copy inside decltype is not evaluated, so each call runs
// once.
std::vector<std::string> BindSessionRoutes(SessionRoutes& r) {
    std::vector<std::string> unbound;
    using CS = const char*;
    using CSL = const char* const*;
    // ---- table scene ----
    KOVA_ROUTE(StartGame, [](auto& f) KOVA_CALLS(f.StartGame()));
    KOVA_ROUTE(NextGame, [](auto& f) KOVA_CALLS(f.NextGame()));
    KOVA_ROUTE(EndGame, [](auto& f) KOVA_CALLS(f.EndGame()));
    KOVA_ROUTE(RestartGame, [](auto& f) KOVA_CALLS(f.RestartGame()));
    KOVA_ROUTE(MenFeng, [](auto& f, int v) KOVA_CALLS(f.MenFeng(v)));
    // Sets the field directly and does not run the MenFeng method that the route above calls. An
    // assignment is an expression too, so it binds under the same rule as a call.
    KOVA_ROUTE(StoreMenFeng, [](auto& f, int v) KOVA_CALLS(f.m_nMenFeng = v));
    // The count comes before the pointer, as in the other tile routes. The lambda passes both on
    // without checking or copying, so the array must hold at least n values during the call.
    KOVA_ROUTE(DealTile, [](auto& f, int n, const int* t) KOVA_CALLS(f.DealTile(n, t)));
    KOVA_ROUTE(RollDice, [](auto& f, int pos, const int* v) KOVA_CALLS(f.RollDice(pos, v)));
    KOVA_ROUTE(StoreDice, [](auto& f, int n, const int* v, int red) KOVA_CALLS(f.StoreDice(n, v, red)));
    KOVA_ROUTE(StoreDealtTiles, [](auto& f, int n, const int* t) KOVA_CALLS(f.StoreDealtTiles(n, t)));
    KOVA_ROUTE(TakeDealFromWallList, [](auto& f) KOVA_CALLS(f.TakeDealFromWallList()));
    KOVA_ROUTE(LayOwnHand, [](auto& f) KOVA_CALLS(f.LayOwnHand()));
    KOVA_ROUTE(CurrentSeat, [](auto& f, int s, int why) KOVA_CALLS(f.CurrentSeat(s, why)));
    KOVA_ROUTE(DrawTile, [](auto& f, int t) KOVA_CALLS(f.DrawTile(t)));
    KOVA_ROUTE(DropTile, [](auto& f, int t) KOVA_CALLS(f.DropTile(t)));
    KOVA_ROUTE(RecruitTile, [](auto& f, int t) KOVA_CALLS(f.RecruitTile(t)));
    KOVA_ROUTE(BuHua, [](auto& f, int t) KOVA_CALLS(f.BuHua(t)));
    KOVA_ROUTE(BuGang, [](auto& f, int t) KOVA_CALLS(f.BuGang(t)));
    KOVA_ROUTE(TingPai, [](auto& f, int s) KOVA_CALLS(f.TingPai(s)));
    KOVA_ROUTE(HuaPai, [](auto& f, int s, int n, const int* t) KOVA_CALLS(f.HuaPai(s, n, t)));
    KOVA_ROUTE(ShouNei, [](auto& f, int s, int n, const int* t) KOVA_CALLS(f.ShouNei(s, n, t)));
    KOVA_ROUTE(MenQian, [](auto& f, int s, int n, const int* t) KOVA_CALLS(f.MenQian(s, n, t)));
    KOVA_ROUTE(ChiPai, [](auto& f, int a, int b) KOVA_CALLS(f.ChiPai(a, b)));
    KOVA_ROUTE(PengPai, [](auto& f, int a, int b) KOVA_CALLS(f.PengPai(a, b)));
    KOVA_ROUTE(MingGang, [](auto& f, int a, int b, int c) KOVA_CALLS(f.MingGang(a, b, c)));
    KOVA_ROUTE(AnGang, [](auto& f, int a, int b, int c, int d) KOVA_CALLS(f.AnGang(a, b, c, d)));
    KOVA_ROUTE(HuPai, [](auto& f, int s, int t) KOVA_CALLS(f.HuPai(s, t)));
    KOVA_ROUTE(HeJu, [](auto& f, int a, int b) KOVA_CALLS(f.HeJu(a, b)));
    KOVA_ROUTE(Bonus, [](auto& f, int t, const int* c, int p) KOVA_CALLS(f.Bonus(t, c, p)));
    KOVA_ROUTE(RestoreTable, [](auto& f, int a, int b, int c, int n, const int* t, int l)
                                 KOVA_CALLS(f.RestoreTable(a, b, c, n, t, l)));
    KOVA_ROUTE(HideEmptyWall, [](auto& f) KOVA_CALLS(f.HideEmptyWall()));
    KOVA_ROUTE(CloseClaimMenus, [](auto& f) KOVA_CALLS(f.CloseClaimMenus()));
    KOVA_ROUTE(LoadAnimateRiseStake, [](auto& f, float x) KOVA_CALLS(f.LoadAnimateRiseStake(x)));
    KOVA_ROUTE(ConvertPos, [](auto& f, int s) KOVA_CALLS(f.ConvertPos(s)));
    KOVA_ROUTE(PlaySound, [](auto& f, CS w) KOVA_CALLS(f.PlaySound(w)));
    KOVA_ROUTE(PlayBGM, [](auto& f, CS w) KOVA_CALLS(f.PlayBGM(w)));
    KOVA_ROUTE(PlayObjectSound, [](auto& f, int p, CS w) KOVA_CALLS(f.PlayObjectSound(p, w)));
    KOVA_ROUTE(PlayDropSound, [](auto& f, int p, CS w) KOVA_CALLS(f.PlayDropSound(p, w)));
    KOVA_ROUTE(PlayPhraseSound, [](auto& f, int p, CS w) KOVA_CALLS(f.PlayPhraseSound(p, w)));
    KOVA_ROUTE(StopBGM, [](auto& f) KOVA_CALLS(f.StopBGM()));
    KOVA_ROUTE(PlayRoomBGM, [](auto& f) KOVA_CALLS(f.PlayRoomBGM()));
    KOVA_ROUTE(ClearActionFlags, [](auto& f) KOVA_CALLS(f.ClearActionFlags()));
    KOVA_ROUTE(ChooseDropIndex, [](auto& f, const POINT* p) KOVA_CALLS(f.ChooseDropIndex(p)));
    KOVA_ROUTE(HideDroppedSlot, [](auto& f, int i, bool ting) KOVA_CALLS(f.HideDroppedSlot(i, ting)));
    KOVA_ROUTE(PutAwayDrawnFlower, [](auto& f) KOVA_CALLS(f.PutAwayDrawnFlower()));

    // ---- panels ----
    KOVA_ROUTE(ServerInfo, [](auto& f) KOVA_CALLS(f.ServerInfo()));
    KOVA_ROUTE(OpenWaitMenu, [](auto& f) KOVA_CALLS(f.OpenWaitMenu()));
    KOVA_ROUTE(OpenOwnerJoinMenu, [](auto& f) KOVA_CALLS(f.OpenOwnerJoinMenu()));
    KOVA_ROUTE(AssignSeat, [](auto& f) KOVA_CALLS(f.AssignSeat()));
    // Reaches into a panel held by the frame. A missing or inaccessible panel member leaves the
    // route unbound, just as a missing method does.
    KOVA_ROUTE(AddWaitBoardLine, [](auto& f, CS t) KOVA_CALLS(f.m_WaitMenu.AddBoardLine(t)));
    KOVA_ROUTE(AddMessageLine, [](auto& f, CS t, COLORREF c) KOVA_CALLS(f.AddMessageLine(t, c)));
    KOVA_ROUTE(PlayerList, [](auto& f, int g, int w, int c, CSL x, int n) KOVA_CALLS(f.PlayerList(g, w, c, x, n)));
    KOVA_ROUTE(PlayerJoin, [](auto& f, CS u, CS nick, int t) KOVA_CALLS(f.PlayerJoin(u, nick, t)));
    KOVA_ROUTE(PlayerLeave, [](auto& f, CS u, int rep) KOVA_CALLS(f.PlayerLeave(u, rep)));
    KOVA_ROUTE(UserRecord, [](auto& f, CS u, int res, int c, CSL x, int n) KOVA_CALLS(f.UserRecord(u, res, c, x, n)));
    KOVA_ROUTE(UserMedal, [](auto& f, CS u, int res, int c, CSL x, int n) KOVA_CALLS(f.UserMedal(u, res, c, x, n)));
    KOVA_ROUTE(CycleResult, [](auto& f, CSL x, int n) KOVA_CALLS(f.CycleResult(x, n)));
    // The comma joins two steps into the single expression KOVA_CALLS can hold: the texts are
    // reset first, then m_nTip becomes -1. If either member is missing, neither step is bound.
    KOVA_ROUTE(ResetEmotionNames,
               [](auto& f) KOVA_CALLS((f.m_EmotionMenu.ResetTexts(), f.m_EmotionMenu.m_nTip = -1)));
    KOVA_ROUTE(HideJoinMenu, [](auto& f) KOVA_CALLS(f.m_JoinMenu.Hide()));
    KOVA_ROUTE(HideWaitMenu, [](auto& f) KOVA_CALLS(f.m_WaitMenu.Hide()));
    // Comparing with 0 turns the flag into a plain bool, so any nonzero value counts as shown.
    KOVA_ROUTE(IsWaitMenuShown, [](auto& f) KOVA_CALLS(f.m_WaitMenu.m_bShown != 0));
    KOVA_ROUTE(StatusPhrase, [](auto& f, int p, CS t) KOVA_CALLS(f.StatusPhrase(p, t)));
    KOVA_ROUTE(FillStatus, [](auto& f, int p, CS u) KOVA_CALLS(f.FillStatus(p, u)));
    KOVA_ROUTE(StatusSFX, [](auto& f, int p, int pic) KOVA_CALLS(f.StatusSFX(p, pic)));
    KOVA_ROUTE(StatusEmotion, [](auto& f, int p, int e, CS t) KOVA_CALLS(f.StatusEmotion(p, e, t)));
    KOVA_ROUTE(RefillOwnerPanel, [](auto& f, CS u) KOVA_CALLS(f.RefillOwnerPanel(u)));
    KOVA_ROUTE(MarkChief, [](auto& f, CS u) KOVA_CALLS(f.MarkChief(u)));
    KOVA_ROUTE(SetInfoQuan, [](auto& f, int w) KOVA_CALLS(f.m_InfoMenu.SetQuan(w)));
    KOVA_ROUTE(ResetSeatMoney, [](auto& f, int s) KOVA_CALLS(f.ResetSeatMoney(s)));
    KOVA_ROUTE(SetSeatBank, [](auto& f, int s, int b) KOVA_CALLS(f.m_PhraseMenu.SetSeatBank(s, b)));
    KOVA_ROUTE(StartTurnCountdown, [](auto& f, int sec) KOVA_CALLS(f.m_InfoMenu.StartCountdown(sec)));
    KOVA_ROUTE(StopTurnCountdown, [](auto& f) KOVA_CALLS(f.m_InfoMenu.StopCountdown()));
    // The slot carries a bool while the frame's method is handed TRUE or FALSE; the other on/off
    // routes convert in the same way.
    KOVA_ROUTE(ShowSeatMoney, [](auto& f, int s, bool tip) KOVA_CALLS(f.ShowSeatMoney(s, tip ? TRUE : FALSE)));
    // Sets the dealer, wind and turn marks of one panel in that order; p outside 0 to 3 does
    // nothing, which keeps the index inside m_StatusMenu. A negative dealer or wind means no mark:
    // p 2, dealer -1, wind 1, turn true gives SetZhuang(FALSE, 0), SetFeng(1), SetTurn(TRUE). The
    // void casts give both sides of each choice the same type, whatever the methods return.
    KOVA_ROUTE(SetSeatMarks, [](auto& f, int p, int dealer, int wind, bool turn) KOVA_CALLS(
        (p < 0 || p > 3) ? void()
                         : (f.m_StatusMenu[p].SetZhuang(dealer >= 0 ? TRUE : FALSE, dealer < 0 ? 0 : dealer),
                            wind < 0 ? void(f.m_StatusMenu[p].ResetFeng()) : void(f.m_StatusMenu[p].SetFeng(wind)),
                            void(f.m_StatusMenu[p].SetTurn(turn ? TRUE : FALSE)))));
    // Changes the turn mark alone and leaves dealer and wind as they are, unlike SetSeatMarks,
    // which rewrites all three. The range test comes first, so p 4 or -1 never indexes the panels.
    KOVA_ROUTE(SetTurnMark, [](auto& f, int p, bool on)
                                KOVA_CALLS((p < 0 || p > 3) ? void() : void(f.m_StatusMenu[p].SetTurn(on ? TRUE : FALSE))));
    // Same range rule as the turn mark: a position outside 0 to 3 is ignored without a report to
    // the caller.
    KOVA_ROUTE(ShowPauseSign, [](auto& f, int p, bool on)
                                  KOVA_CALLS((p < 0 || p > 3) ? void() : void(f.m_StatusMenu[p].ShowPause(on ? TRUE : FALSE))));
    KOVA_ROUTE(IsScoreSheetShown, [](auto& f) KOVA_CALLS(f.m_ScoreMenu.m_bShown != 0));
    KOVA_ROUTE(IsCycleSheetShown, [](auto& f) KOVA_CALLS(f.m_CycleMenu.m_bShown != 0));
    KOVA_ROUTE(HideScoreSheet, [](auto& f) KOVA_CALLS(f.m_ScoreMenu.Hide()));
    KOVA_ROUTE(HideCycleSheet, [](auto& f) KOVA_CALLS(f.m_CycleMenu.Hide()));
    KOVA_ROUTE(CloseTopPanels, [](auto& f) KOVA_CALLS(f.CloseTopPanels()));
    KOVA_ROUTE(SlideOption, [](auto& f) KOVA_CALLS(f.m_OptionMenu.Slide()));
    // The sign travels apart from the amount, so a caller with a loss passes it through negative.
    KOVA_ROUTE(SetScoreSheetMoney, [](auto& f, int s, int amount, bool negative)
                                       KOVA_CALLS(f.m_ScoreMenu.SetMoney(s, amount, negative ? TRUE : FALSE)));
    KOVA_ROUTE(ShowScoreTip, [](auto& f, int s, CS t) KOVA_CALLS(f.m_ScoreMenu.ShowScoreTip(s, t)));
    KOVA_ROUTE(SetScoreInfo, [](auto& f, CS t) KOVA_CALLS(f.m_ScoreMenu.SetInfo(t)));
    KOVA_ROUTE(SetScoreResult, [](auto& f, CS t) KOVA_CALLS(f.m_ScoreMenu.SetResult(t)));
    // One slot serves two methods, chosen by the flag. Both must exist for the route to bind,
    // since the whole expression has to compile.
    KOVA_ROUTE(SetOptionHover, [](auto& f, int b, bool on) KOVA_CALLS(
        on ? void(f.m_OptionMenu.EnableButtonHover(b)) : void(f.m_OptionMenu.DisableButtonHover(b))));
    KOVA_ROUTE(SetOptionButton, [](auto& f, int b, bool on)
                                    KOVA_CALLS(on ? void(f.m_OptionMenu.SetButtonOn(b)) : void(f.m_OptionMenu.SetButtonOff(b))));
    // The cast fixes the result as int, so the route does not depend on the exact type in which
    // the panel keeps the value.
    KOVA_ROUTE(OwnTone, [](auto& f) KOVA_CALLS(static_cast<int>(f.m_PhraseMenu.m_nTone)));
    KOVA_ROUTE(GetSettingCheck, [](auto& f, int row) KOVA_CALLS(static_cast<int>(f.m_SettingMenu.GetCheck(row))));
    // The lambda passes on the pointer and copies no text, so the caller has to copy what it wants
    // to keep. This holds for the other routes that cast to CS as well.
    KOVA_ROUTE(PhraseWave, [](auto& f, int s, int c) KOVA_CALLS(static_cast<CS>(f.m_PhraseMenu.GetPhraseWave(s, c))));
    KOVA_ROUTE(PhraseText, [](auto& f, int s, int c) KOVA_CALLS(static_cast<CS>(f.m_PhraseMenu.GetPhraseText(s, c))));
    KOVA_ROUTE(SeatActionWave,
               [](auto& f, int s, int a) KOVA_CALLS(static_cast<CS>(f.m_PhraseMenu.GetSeatActionWave(s, a))));
    KOVA_ROUTE(SeatActionText,
               [](auto& f, int s, int a) KOVA_CALLS(static_cast<CS>(f.m_PhraseMenu.GetSeatActionText(s, a))));
    KOVA_ROUTE(ActionWave,
               [](auto& f, int b, int t, int a) KOVA_CALLS(static_cast<CS>(f.m_PhraseMenu.GetActionWave(b, t, a))));
    KOVA_ROUTE(ActionText,
               [](auto& f, int b, int t, int a) KOVA_CALLS(static_cast<CS>(f.m_PhraseMenu.GetActionText(b, t, a))));
    KOVA_ROUTE(SeatTileWave, [](auto& f, int s, int k) KOVA_CALLS(static_cast<CS>(f.m_PhraseMenu.GetSeatTileWave(s, k))));
    KOVA_ROUTE(PictureName, [](auto& f, int n) KOVA_CALLS(static_cast<CS>(f.m_PictureMenu.GetPictureName(n))));
    KOVA_ROUTE(EmotionSound, [](auto& f, int i) KOVA_CALLS(static_cast<CS>(f.m_EmotionMenu.GetSound(i))));
    // Tests with count before using find, because the end iterator must not be dereferenced; one
    // expression has no room for a local iterator, hence two lookups. An unknown player gives
    // null. Otherwise the pointer leads to the text held in the map and is good only until that
    // entry changes or goes.
    KOVA_ROUTE(NicknameOf, [](auto& f, CS u) KOVA_CALLS(
        f.m_mapNickname.count(u) ? f.m_mapNickname.find(u)->second.GetString() : static_cast<CS>(nullptr)));
    // An unknown player gives -1, and the lookup adds no entry to the map, as the [] operator
    // would.
    KOVA_ROUTE(PlayerTypeOf,
               [](auto& f, CS u) KOVA_CALLS(f.m_mapPlayerType.count(u) ? f.m_mapPlayerType.find(u)->second : -1));
    // A player without an entry counts as not muted.
    KOVA_ROUTE(IsMuted, [](auto& f, CS u) KOVA_CALLS(f.m_mapMute.count(u) ? f.m_mapMute.find(u)->second != 0 : false));
    // The fallback is 0, so a caller cannot tell an unknown player from one whose stored bank is
    // 0.
    KOVA_ROUTE(VoiceBankOf,
               [](auto& f, CS u) KOVA_CALLS(f.m_mapVoiceBank.count(u) ? f.m_mapVoiceBank.find(u)->second : 0));
    // Reads index 21 of the player's record. The fallback -1 tells a missing record apart from a
    // stored 0.
    KOVA_ROUTE(CharacterOf,
               [](auto& f, CS u) KOVA_CALLS(f.m_mapRecord.count(u) ? f.m_mapRecord.find(u)->second.values[21] : -1));
    // Index 1 of the same record holds the money. Here a missing record reads as 0, the same as a
    // record with no money.
    KOVA_ROUTE(RecordMoneyOf,
               [](auto& f, CS u) KOVA_CALLS(f.m_mapRecord.count(u) ? f.m_mapRecord.find(u)->second.values[1] : 0));
    // Adds to the value RecordMoneyOf reads: 500 with m -200 becomes 300. Without a record the
    // amount is dropped and no record is created, so the record has to arrive first.
    KOVA_ROUTE(AddRecordMoney, [](auto& f, CS u, int m) KOVA_CALLS(
        f.m_mapRecord.count(u) ? void(f.m_mapRecord.find(u)->second.values[1] += m) : void()));
    // Uses [] on purpose of writing: a player not yet in the map gets an entry, and an existing
    // tone is overwritten.
    KOVA_ROUTE(SetTone, [](auto& f, CS u, int t) KOVA_CALLS(f.m_mapTone[u] = t));
    // A panel number outside 0 to 3 answers false before the array is touched, so callers may pass
    // a position they have not checked.
    KOVA_ROUTE(PanelShows, [](auto& f, int p, CS u)
                               KOVA_CALLS((p >= 0 && p < 4) ? f.m_StatusMenu[p].IsUID(u) != 0 : false));
    // Goes by seat number to the phrase panel, while SetTone above stores by player in the frame's
    // map.
    KOVA_ROUTE(SetSeatTone, [](auto& f, int s, int t) KOVA_CALLS(f.m_PhraseMenu.SetSeatTone(s, t)));

    // ---- item shop ----
    KOVA_ROUTE(ShowToken, [](auto& f, CSL x, int n) KOVA_CALLS(f.ShowToken(x, n)));
    // x is an array of n texts, passed on unread; any check of the field count is left to the
    // called method.
    KOVA_ROUTE(ItemList, [](auto& f, CSL x, int n) KOVA_CALLS(f.ItemList(x, n)));
    KOVA_ROUTE(ConfirmItem, [](auto& f, int res) KOVA_CALLS(f.ConfirmItem(res)));
    KOVA_ROUTE(UpdateToken, [](auto& f, int used) KOVA_CALLS(f.UpdateToken(used)));
    KOVA_ROUTE(SelectTokenEnd, [](auto& f) KOVA_CALLS(f.SelectTokenEnd()));
    KOVA_ROUTE(CloseShopWindows, [](auto& f) KOVA_CALLS(f.CloseShopWindows()));
    // An empty list means every route found its call. The routes that did bind are usable even
    // when the list is not empty.
    return unbound;
}
