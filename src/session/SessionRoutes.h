// Where the server-message dispatch hands a checked message on to the table scene, the
// panels and the item shop: one slot per call. Each slot is bound to the owning subsystem's
// CMainFrame method as soon as that method is declared (SessionRoutesBinding.cpp); an empty
// slot is skipped, so the dispatch parses, checks and does its own part either way. Tests put
// recorders in the slots.
//
// Every value handed on is checked: seats 0 to 3, positions 0 to 3, valid tile codes, counts
// within the fields present and the arrays of the receiver.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/win_types.h"

class CMainFrame;

struct SessionRoutes {
    template <class... A>
    using Call = std::function<void(CMainFrame&, A...)>;
    template <class R, class... A>
    using Ask = std::function<R(CMainFrame&, A...)>;

    // ---- table scene ----
    Call<> StartGame, NextGame, EndGame, RestartGame;
    Call<int> MenFeng, StoreMenFeng;
    Call<int, const int*> DealTile;
    Call<int, const int*> RollDice;             // position, three dice
    Call<int, const int*, int> StoreDice;       // n (<= 6), values, red flag (-1: absent)
    Call<int, const int*> StoreDealtTiles;      // n (<= 14), tiles
    Call<> TakeDealFromWallList;
    Call<> LayOwnHand;
    Call<int, int> CurrentSeat;
    Call<int> DrawTile, DropTile, RecruitTile, BuHua, BuGang, TingPai;
    Call<int, int, const int*> HuaPai, ShouNei, MenQian;
    Call<int, int> ChiPai, PengPai;
    Call<int, int, int> MingGang;
    Call<int, int, int, int> AnGang;
    Call<int, int> HuPai, HeJu;
    Call<int, const int*, int> Bonus;
    Call<int, int, int, int, const int*, int> RestoreTable;
    Call<> HideEmptyWall, CloseClaimMenus;
    Call<float> LoadAnimateRiseStake;
    Ask<int, int> ConvertPos;                    // missing: the seat itself
    Call<const char*> PlaySound, PlayBGM;
    Call<int, const char*> PlayObjectSound, PlayDropSound, PlayPhraseSound;
    Call<> StopBGM, PlayRoomBGM;
    Call<> ClearActionFlags;
    Ask<int, const POINT*> ChooseDropIndex;      // the own hand's pick: -1 the drawn tile, k >= 0
    Call<int, bool> HideDroppedSlot;             // index, ready hand declared
    Call<> PutAwayDrawnFlower;                   // slot 0 lowered, its drawn mark cleared, hidden

    // ---- panels ----
    Call<> ServerInfo, OpenWaitMenu, OpenOwnerJoinMenu, AssignSeat;
    Call<const char*> AddWaitBoardLine;
    Call<const char*, COLORREF> AddMessageLine;
    Call<int, int, int, const char* const*, int> PlayerList;
    Call<const char*, const char*, int> PlayerJoin;
    Call<const char*, int> PlayerLeave;
    Call<const char*, int, int, const char* const*, int> UserRecord, UserMedal;
    Call<const char* const*, int> CycleResult;
    Call<> ResetEmotionNames;                    // the 14 built-in names, no tip shown
    Call<> HideJoinMenu, HideWaitMenu;
    Ask<bool> IsWaitMenuShown;
    Call<int, const char*> StatusPhrase, FillStatus;
    Call<int, int> StatusSFX;
    Call<int, int, const char*> StatusEmotion;
    Call<const char*> RefillOwnerPanel, MarkChief;
    Call<int> SetInfoQuan, ResetSeatMoney;
    Call<int, int> SetSeatBank;                  // seat, voice bank
    Call<int> StartTurnCountdown;
    Call<> StopTurnCountdown;
    Call<int, bool> ShowSeatMoney;               // seat, with its tooltip
    Call<int, int, int, bool> SetSeatMarks;      // position, dealer count (-1 none), wind (-1 reset), turn
    Call<int, bool> SetTurnMark;
    Call<int, bool> ShowPauseSign;
    Ask<bool> IsScoreSheetShown, IsCycleSheetShown;
    Call<> HideScoreSheet, HideCycleSheet, CloseTopPanels, SlideOption;
    Call<int, int, bool> SetScoreSheetMoney;     // seat, amount, negative
    Call<int, const char*> ShowScoreTip;
    Call<const char*> SetScoreInfo, SetScoreResult;
    Call<int, bool> SetOptionHover, SetOptionButton;  // button 4 or 5
    Ask<int> OwnTone;
    Ask<int, int> GetSettingCheck;               // row: 1 table voice, 2 phrases, 3 pictures, 6 cash
    Ask<const char*, int, int> PhraseWave, PhraseText;       // seat, code
    Ask<const char*, int, int> SeatActionWave, SeatActionText;  // seat, action
    Ask<const char*, int, int, int> ActionWave, ActionText;  // bank, tone, action
    Ask<const char*, int, int> SeatTileWave;     // seat, tile kind
    Ask<const char*, int> PictureName, EmotionSound;
    // The per-user tables, looked up without adding anyone.
    Ask<const char*, const char*> NicknameOf;    // null: unknown
    Ask<int, const char*> PlayerTypeOf;          // -1: unknown
    Ask<bool, const char*> IsMuted;
    Ask<int, const char*> VoiceBankOf, CharacterOf;
    Ask<int, const char*> RecordMoneyOf;
    Call<const char*, int> AddRecordMoney;
    Call<const char*, int> SetTone;
    Ask<bool, int, const char*> PanelShows;      // position, uid
    Call<int, int> SetSeatTone;                  // seat, tone

    // ---- item shop ----
    Call<const char* const*, int> ShowToken, ItemList;
    Call<int> ConfirmItem, UpdateToken;
    Call<> SelectTokenEnd, CloseShopWindows;
};

// Binds every slot whose method the owning subsystem has declared; the names of the slots
// left empty (what is not built yet).
std::vector<std::string> BindSessionRoutes(SessionRoutes& routes);
