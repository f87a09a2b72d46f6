// The start of a game, of a cycle (the seat draw) and of a hand (dice, wall, deal), the wait
// for the clients' animations and item offer, and the opening flower phase.
#include <algorithm>

#include "table_server/MessageText.h"
#include "table_server/TableEngine.h"
#include "table_server/TileLists.h"

namespace table {

void TableEngine::StartGame() {
    stage_ = Stage::HandStart;
    cycle_ = 0;
    // The clients switch automatic play off at SC_STARTGAME: so does the table.
    for (auto& p : players_) {
        p->pauseUsed = false;
        p->autoPlay = p->autoOffPending = false;
    }
    Note("game " + std::to_string(gamesPlayed_ + 1) + " starts");
    Broadcast(Out(SC_STARTGAME) << config_.params.di << config_.params.tai);
    Schedule(Next::StartCycle);
}

// The seat draw: the four players take new seats; seat 0 holds East and deals first.
void TableEngine::StartCycle() {
    if (cycle_ > 0) {
        TEVORule next = seats_[0].mirror.Rule();
        next.NextGame();
        Broadcast(Out(SC_NEXTGAME) << next.GetDealer() << next.GetDealerRepeat() << next.GetRoundWind()
                                   << next.GetRoundCount());
    }
    for (size_t i = kSeats; i > 1 && config_.drawSeats; --i) {
        const size_t j = rng_.Below(static_cast<uint32_t>(i));
        std::swap(seats_[i - 1].player, seats_[j].player);
        std::swap(seats_[i - 1].mirror, seats_[j].mirror);
    }
    for (int s = 0; s < kSeats; ++s) {
        seats_[s].player->seat = s;
        seats_[s].money = seats_[s].score = 0;
        seats_[s].player->purchases = 0;
    }
    for (int& d : dice_) d = rng_.Die();
    Out dice(SC_DICE);
    dice << 6;
    for (int d : dice_) dice << d;
    if (config_.riseTenths > 0) dice << 0;  // the clients keep the last hand's red dice otherwise
    Broadcast(dice);
    Out assign(SC_ASSIGNSEAT);
    for (int s = 0; s < kSeats; ++s) assign << SeatUid(s);
    Broadcast(assign);
    if (!config_.items.empty())
        for (auto& p : players_)
            if (p->seat >= 0) SendTo(*p, Out(SC_UPDATETOKEN) << 0);
    dealer_ = 0;
    newCycle_ = true;
    Schedule(Next::StartHand);
}

// A hand whose dealer kept the deal often enough is played at the raised stake: the clients
// learn the multiple before the hand's dice (red ones), so that the deal shows the raise.
void TableEngine::RaiseStake() {
    const int tenths = config_.riseTenths;
    raised_ = tenths > 0 && !newCycle_ && seats_[0].mirror.Rule().GetDealerRepeat() >= config_.riseAfter;
    if (!raised_) return;
    const std::string multiple = std::to_string(tenths / 10) + (tenths % 10 ? "." + std::to_string(tenths % 10) : "");
    Note("hand " + std::to_string(handsPlayed_ + 1) + " is played at " + multiple + " times the stake");
    Broadcast(Out(SC_RISESTAKE) << multiple);
}

void TableEngine::StartHand() {
    RaiseStake();
    if (!newCycle_) {
        for (int i = 0; i < 3; ++i) dice_[i] = rng_.Die();
        Out dice(SC_DICE);
        dice << 3 << dice_[0] << dice_[1] << dice_[2];
        if (config_.riseTenths > 0) dice << (raised_ ? 1 : 0);
        Broadcast(dice);
    }
    wall_.Build(rng_, dealer_, dice_[0] + dice_[1] + dice_[2], nextFront_, nextBack_);
    nextFront_.clear();
    nextBack_.clear();
    river_.clear();
    pending_ = 0;
    flowerPhase_ = true;
    for (Seat& s : seats_) {
        s.tiles = SeatTiles();
        s.declare = 0;
    }
    for (auto& p : players_) {
        p->itemDone = false;
        p->token = 0;
        p->tokenRate = 1;
    }
    Broadcast(Out(SC_MENFENG) << dealer_);
    DealHand();
    if (newCycle_) Broadcast(Out(SC_ANIMESEAT));
    if (!config_.items.empty()) Broadcast(ShowToken());
    unsigned humans = 0;
    HumansAt(&humans);
    SetWait(Stage::HandStart, humans, config_.timeouts.startMs);
}

// 13 tiles a seat from the dealer on, then the dealer's fourteenth.
void TableEngine::DealHand() {
    std::vector<TileCode> dealt[kSeats];
    for (int i = 0; i < kSeats; ++i) {
        const int s = (dealer_ + i) & 3;
        for (int k = 0; k < 13; ++k) dealt[s].push_back(wall_.TakeDeal());
    }
    dealt[dealer_].push_back(wall_.TakeDeal());
    wall_.CountDeal();
    std::string text[kSeats];
    for (int s = 0; s < kSeats; ++s) {
        Out o(SC_DEALTILE);
        for (TileCode t : dealt[s]) {
            o << t;
            InsertTileSorted(seats_[s].tiles.hand, t);
        }
        text[s] = o.str();
        lastTile_[s] = dealt[s].back();
    }
    // A watcher holds no tiles: its deal has none, and still throws the dice and deals on its
    // screen.
    const std::string none = Out(SC_DEALTILE);
    for (auto& p : players_)
        if (p->joined) SendTo(*p, p->seat >= 0 ? text[p->seat] : none);
}

void TableEngine::OnHandStartAnswer(Player& p, int code) {
    if (stage_ != Stage::HandStart || p.seat < 0 || !(waiting_ & (1u << p.seat))) return;
    if (!config_.items.empty() && !p.itemDone) {
        if (code != CS_SELECTITEMEND) return;
        p.itemDone = true;
        SendTo(p, Out(SC_SELECTTOKENEND));
        return;
    }
    if (code != CS_SORTEND) return;
    waiting_ &= ~(1u << p.seat);
    if (waiting_ == 0) Expired();
}

void TableEngine::HandStartDone() {
    flowerSeat_ = dealer_;
    flowerSeen_ = 0;
    Schedule(Next::FlowerNext);
}

// Each seat from the dealer on lays out its flowers, one per turn, each replaced from the back.
void TableEngine::FlowerNext() {
    if (flowerSeen_ == kSeats) {
        flowerPhase_ = false;
        Broadcast(Out(SC_BUHUAEND));
        turn_ = dealer_;
        Broadcast(Out(SC_CURRENTSEAT) << turn_);
        ApplyAutoOff(turn_);
        Schedule(Next::Act);
        return;
    }
    const int seat = flowerSeat_;
    const TileCode flower = FirstFlower(seats_[seat].tiles.hand);
    if (flower == 0) {
        flowerSeat_ = (seat + 1) & 3;
        ++flowerSeen_;
        Schedule(Next::FlowerNext);
        return;
    }
    Broadcast(Out(SC_CURRENTSEAT) << seat);
    if (Controlled(seat))
        LayFlower(seat, flower);
    else
        SetWait(Stage::Flowers, 1u << seat, config_.TurnMs());
}

void TableEngine::LayFlower(int seat, TileCode flower) {
    SeatTiles& t = seats_[seat].tiles;
    RemoveTile(t.hand, flower);
    InsertTileSorted(t.flowers, flower);
    const bool wallWasEmpty = wall_.Shown() == 0;
    wall_.CountBack();
    Broadcast(Out(SC_BUHUA) << flower);
    OpenClaims(ClaimKind::Flower, seat, flower, wallWasEmpty);
}

}  // namespace table
