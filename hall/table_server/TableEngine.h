// One four-seat table: its players, and whole games played over the table protocol.
//
// The engine does no input or output of its own: connections are numbers, what it sends goes
// to an Output, and time comes in as milliseconds with every call. Computer players (and
// human seats on automatic play) decide at once inside the engine; the engine waits only for
// human players, each wait with a deadline after which it goes on without them. Every step
// that needs no human is run by Run(), a bounded number of steps per call, so that a table of
// four computer players can be driven as fast as the caller likes and a server loop is never
// held up by it.
//
// Every message a seat's client receives is also applied to that seat's ClientMirror, the
// server's copy of that client's state of the hand: offers, win checks and fan counts are
// computed on it, so the server and the client agree by construction. The server's own
// record of the tiles (the wall, each seat's hand, melds and flowers, the river) is kept
// apart from the mirrors, so the two can be checked against each other.
//
// Requests from clients are outside input: a request that is malformed, out of turn, for a
// tile the seat does not hold, or a win the checks refuse changes nothing and is reported
// with one line to the Output's log.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "rules/HandDump.h"
#include "rules/TEVORule.h"
#include "table_server/ClientMirror.h"
#include "table_server/ComputerPlayer.h"
#include "table_server/Rng.h"
#include "table_server/TableConfig.h"
#include "table_server/Wall.h"

namespace table {

class TableEngine {
public:
    class Output {
    public:
        virtual ~Output() = default;
        virtual void Send(int conn, const std::string& text) = 0;
        // Closes the connection once what was sent to it is out.
        virtual void Close(int conn) = 0;
        // One line of the table's own log (refusals, decisions).
        virtual void Log(const std::string& line) = 0;
    };

    // Called at the end of every hand, before the hands are shown (tests check the tiles).
    class Observer {
    public:
        virtual ~Observer() = default;
        virtual void HandEnding(const TableEngine& table) = 0;
        // After the hand's money message, when its state is final (soak dumps).
        virtual void HandEnded(const TableEngine&) {}
    };

    struct HelloAnswer {
        int refusal = 0;  // 0: accepted; -1: not a hello (no answer); else the session event
        std::string text; // why it was refused
    };

    TableEngine(const TableConfig& config, Output& output);
    ~TableEngine();

    // A connection asks to join: kind "JoinSession" or "ServerSession" (asks to own the table).
    HelloAnswer Hello(int conn, const std::string& uid, const std::string& nickname, const std::string& kind,
                      int64_t now);
    void Request(int conn, std::string_view text, int64_t now);
    void Disconnected(int conn, int64_t now);
    // Deadlines that have passed, then at most `steps` of the steps that are due.
    static constexpr int kStepsPerRun = 4096;
    void Tick(int64_t now, int steps = kStepsPerRun);
    // When Tick should be called next: -1 none, a time at or before now when steps are due.
    int64_t NextDeadline() const;
    // The last game asked for (--games) is over and every human player has gone.
    bool Finished() const;

    void SetObserver(Observer* observer) { observer_ = observer; }
    // Tests: the next hand's wall starts with these tiles (dealt, then drawn) and replaces
    // with `back`; the next hand's dealer dice are fixed when `dice` is not 0.
    void SetNextWall(std::vector<TileCode> front, std::vector<TileCode> back = {});

    // Observation.
    static constexpr int kSeats = 4;
    const ClientMirror& Mirror(int seat) const { return seats_[seat].mirror; }
    const SeatTiles& Tiles(int seat) const { return seats_[seat].tiles; }
    const Wall& GetWall() const { return wall_; }
    const std::vector<TileCode>& River() const { return river_; }
    TileCode PendingTile() const { return pending_; }
    int HandsPlayed() const { return handsPlayed_; }
    int GamesPlayed() const { return gamesPlayed_; }
    int SeatMoney(int seat) const { return seats_[seat].money; }
    int SeatScore(int seat) const { return seats_[seat].score; }
    std::string SeatUid(int seat) const;
    bool Playing() const { return stage_ != Stage::Idle && stage_ != Stage::GameOver; }
    int Refusals() const { return refusals_; }
    // The hand that ended last as the table showed it (hands, melds and flowers as revealed),
    // with the river, the wall count and the cycle's money and score.
    HandDump EndOfHand() const;

private:
    struct Player {
        std::string uid, nickname;
        int conn = -1;         // -1: no connection (a computer player, or a human who left)
        int type = TYPE_GAMER; // as the clients list it
        int seat = -1;
        bool human = false;
        bool joined = false;   // its join was answered: it receives the table's messages
        bool settled = false;  // it asked for its own record
        bool accepted = true;  // at a table of type 1: the owner let it sit
        bool autoPlay = false;
        bool autoOffPending = false;
        bool pauseUsed = false;
        bool kicked = false;
        bool itemDone = false; // the item offer of this hand is over for it
        int64_t closeAt = -1;
        int tone = 0;
        int token = 0, tokenRate = 1, purchases = 0;
        double talk = 10;        // what it may still say at once (chat, phrases, pictures, emotions)
        int64_t talkAt = 0;
        PlayerRecord record;
    };

    struct Seat {
        Player* player = nullptr;
        SeatTiles tiles;
        ClientMirror mirror;
        int declare = 0;
        int money = 0, score = 0;  // this cycle
    };

    enum class Stage {
        Idle,        // no game: waiting for players or the owner's ready
        HandStart,   // seat draw, deal, sort and item offer on the clients
        Flowers,     // opening flower phase: the flower seat to lay out a flower
        Draw,        // the seat to play to ask for its draw
        Act,         // the seat to play holds 3n + 2 tiles
        Claims,      // others may claim a discard, rob a kong or a flower
        HandOver,    // the score sheet
        CycleOver,   // the cycle sheet before the next cycle
        GameOver,    // the cycle sheet of the game's end, before the next game
    };

    enum class Next {
        None, StartGame, StartCycle, StartHand, FlowerNext, BeginTurn, Draw, Act, Replace, Resolve, NextHand,
        AfterGame,
    };

    enum class ClaimKind { Discard, AddedKong, ConcealedKong, Flower };

    struct Answer {
        int code = -1;  // -1: none yet
        TileCode tile[3] = {0, 0, 0};
        std::string fans;
    };

    struct ClaimWindow {
        ClaimKind kind = ClaimKind::Discard;
        int from = 0;
        TileCode tile = 0;
        bool wallWasEmpty = false;  // a flower laid out when the clients' wall was empty
        std::array<Offers, kSeats> offers;
        std::array<Answer, kSeats> answers;
    };

    // Output.
    void SendTo(Player& p, const std::string& text);
    void SendSeat(int seat, const std::string& text);
    void Broadcast(const std::string& text);
    // To the seat its own text, to everyone else `others`.
    void SendSplit(int seat, const std::string& own, const std::string& others);
    void Refuse(const Player* p, std::string_view text, const std::string& why);
    void Note(const std::string& line);

    // Players (TablePlayers.cpp).
    Player* ByConn(int conn);
    Player* ByUid(std::string_view uid);
    Player* Owner();
    int Count(int type) const;
    int FreeSeat() const;
    bool SeatsFull() const;
    bool Controlled(int seat) const;
    void OnJoin(Player& p, const Message& m);
    void SendJoinAnswer(Player& p);
    void SendRestore(Player& p);
    std::string PlayerList() const;
    std::string ServerInfo() const;
    std::string ScoreValues() const;
    void Leave(Player& p);
    void ReplaceByComputer(Player& p);
    void RemovePlayer(Player& p);
    void ChooseOwner();
    void AddComputer(int seat);
    void MaybeStartGame();
    const PlayerRecord* FileRecord(std::string_view uid) const;

    // Records (TableRecords.cpp).
    void OnRecordQuery(Player& p, const Message& m);
    void OnMedalQuery(Player& p, const Message& m);

    // The owner (TableOwner.cpp).
    void OnSettings(Player& p, const Message& m);
    void OnFanValues(Player& p, const Message& m);
    void OnReady(Player& p);
    void OnJoinAnswer(Player& p, const Message& m, bool accept);
    void OnKick(Player& p, const Message& m);

    // Requests (TableEngine.cpp, play requests in TablePlayRequests.cpp).
    void Dispatch(Player& p, const Message& m, std::string_view text);
    bool ParseTiles(const Message& m, int n, TileCode* out) const;
    void OnPlay(Player& p, const Message& m, std::string_view text);
    void OnOwnTurnRequest(Player& p, const Message& m, std::string_view text);
    Move OwnTurnMove(int seat, const Message& m, std::string& why) const;
    bool KongAllowed(int seat, TileCode tile, bool sameTile) const;

    // Seat events (TableSeatEvents.cpp).
    bool MayTalk(Player& p, std::string_view text);
    void OnChat(Player& p, std::string_view text);
    void OnPhrase(Player& p, const Message& m, int code);
    void OnTone(Player& p, const Message& m);
    void OnEmotion(Player& p, std::string_view text);
    void OnAuto(Player& p);
    void OnPause(Player& p);
    void EndPause();
    void ApplyAutoOff(int seat);

    // Hand start (TableHandStart.cpp).
    void StartGame();
    void StartCycle();
    void StartHand();
    void RaiseStake();
    void DealHand();
    void OnHandStartAnswer(Player& p, int code);
    void HandStartDone();
    void FlowerNext();
    void LayFlower(int seat, TileCode flower);

    // Shop (TableShop.cpp).
    std::string ItemList() const;
    std::string ShowToken() const;
    void OnBuy(Player& p, const Message& m);

    // Turns (TableTurn.cpp).
    void BeginTurn();
    void DoDraw();
    void AskAct();
    void Replace();
    Offers OwnTurnOffers(int seat) const;
    void ApplyOwnTurn(int seat, const Move& move, std::string_view fans);
    bool Discard(int seat, TileCode tile);
    bool ConcealedKong(int seat, const TileCode* tiles);
    bool AddedKong(int seat, TileCode tile);

    // Claims (TableClaims.cpp).
    Offers OffersFor(int seat, ClaimKind kind, TileCode tile) const;
    void OpenClaims(ClaimKind kind, int from, TileCode tile, bool wallWasEmpty = false);
    void OnClaimAnswer(Player& p, const Message& m, std::string_view text);
    bool ValidClaim(int seat, const Answer& a, std::string& why) const;
    void Resolve();
    void MakeMeld(int seat, const Answer& a);

    // Hand end (TableHandEnd.cpp).
    void Win(const std::vector<int>& winners, bool selfDrawn);
    void DrawnHand();
    void RevealHands(const std::vector<int>& winners, TileCode winning);
    void Settle(int winner, const std::vector<int>& losers, int tai);
    void FinishHand();
    void NextHand();
    void EndCycle();
    void AfterGame();
    int HumansAt(unsigned* mask) const;
    std::string CheckFans(int seat, const FanResult& fans, std::string_view claimed);

    // Driving.
    void Run(int steps = kStepsPerRun);
    void SetWait(Stage stage, unsigned waiting, int64_t ms);
    void Expired();
    void Schedule(Next n) { next_ = n; }

    TableConfig config_;
    Output& out_;
    Observer* observer_ = nullptr;
    Rng rng_;
    HandChecker checker_;
    int64_t now_ = 0;

    std::vector<std::unique_ptr<Player>> players_;
    std::array<Seat, kSeats> seats_;
    std::string ownerUid_;
    int computersMade_ = 0;
    bool ownerReady_ = false;
    bool finished_ = false;
    int refusals_ = 0;

    Stage stage_ = Stage::Idle;
    Next next_ = Next::None;
    unsigned waiting_ = 0;     // seats whose answer is awaited
    int64_t deadline_ = -1;
    int64_t idleSince_ = -1;   // the table became full and waits for joiners' records
    bool paused_ = false;
    int pauseSeat_ = -1;
    int64_t pauseEnds_ = -1;
    int64_t pausedLeft_ = -1;  // what was left of the deadline when the pause began

    // The game.
    int gamesPlayed_ = 0;
    int handsPlayed_ = 0;
    int cycle_ = 0;
    bool newCycle_ = false;
    int dealer_ = 0;
    int dice_[6] = {};
    Wall wall_;
    std::vector<TileCode> nextFront_, nextBack_;
    std::vector<TileCode> river_;
    TileCode pending_ = 0;     // the discard others may still claim
    bool flowerPhase_ = false;
    int flowerSeat_ = 0, flowerSeen_ = 0;
    int turn_ = 0;             // the seat to play
    int replaceSeat_ = 0;      // the seat a replacement tile goes to
    TileCode lastTile_[kSeats] = {};  // the tile each seat took last (dealt, drawn or replaced)
    int handMoney_[kSeats] = {}, handScore_[kSeats] = {};
    bool raised_ = false;      // this hand is played at the raised stake
    ClaimWindow claim_;
    SeatTiles revealed_[kSeats];  // as the last hand's end showed them
};

}  // namespace table
