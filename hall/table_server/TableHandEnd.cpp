// The end of a hand (wins and drawn hands, the hands shown, fan, money and score), the
// dealer's rotation, the end of a cycle and of a game.
#include <algorithm>

#include "table_server/MessageText.h"
#include "table_server/TableEngine.h"

namespace table {

namespace {

constexpr int kBonusItems = 72;  // the score sheet lists fan items 1 to 72

// The win's fan items as the score sheet lists them, each with its fan (its count times the
// table's value), and the total before them: the listed fans add up to the total, and an item
// worth nothing at this table is not listed.
Out BonusOf(const WinCheck& check, const FanValues& values, bool passes) {
    Out bonus(SC_BONUS);
    bonus << check.tai;
    for (int i = 1; i <= kBonusItems; ++i) bonus << check.fans[i] * values.value[i];
    bonus << (passes ? 1 : 0);
    return bonus;
}

}  // namespace

std::string TableEngine::CheckFans(int seat, const FanResult& fans, std::string_view claimed) {
    const std::string mine = FanCountText(fans);
    if (claimed != mine)
        Note("fan counts of seat " + std::to_string(seat) + " differ: client '" + Printable(claimed) + "', server '" +
             mine + "'; the server's are used");
    return mine;
}

// Every seat's hand (a winner on another seat's tile holding it), then the melds in full.
void TableEngine::RevealHands(const std::vector<int>& winners, TileCode winning) {
    for (int s = 0; s < kSeats; ++s) {
        std::vector<TileCode> hand = seats_[s].tiles.hand;
        if (winning != 0 && std::find(winners.begin(), winners.end(), s) != winners.end())
            InsertTileSorted(hand, winning);
        Out o(SC_SHOUNEI);
        o << s << static_cast<int>(hand.size());
        for (TileCode t : hand) o << t;
        Broadcast(o);
        revealed_[s] = SeatTiles{hand, {}, seats_[s].tiles.flowers};
    }
    const bool robbed = !winners.empty() && claim_.kind == ClaimKind::AddedKong;
    for (int s = 0; s < kSeats; ++s) {
        const std::vector<MeldRecord>& melds = seats_[s].tiles.melds;
        if (melds.empty()) continue;
        Out o(SC_MENQIAN);
        o << s << static_cast<int>(melds.size());
        for (const MeldRecord& r : melds) {
            // A robbed added kong is a pung again.
            const bool undone = robbed && s == claim_.from && r.type == MELD_BUGANG && r.tile[3] == claim_.tile;
            const int type = undone ? MELD_PENG : r.type;
            o << type;
            for (int i = 0; i < (type >= MELD_ANGANG ? 4 : 3); ++i) o << r.tile[i];
            revealed_[s].melds.push_back(undone ? MeldRecord(MELD_PENG, r.tile[0], r.tile[1], r.tile[2]) : r);
        }
        Broadcast(o);
    }
}

// Each payer pays the winner's fan, and the dealer's fan (items 73 and 74, which the clients
// leave out of their own count) when the dealer wins or pays; a raised hand pays its multiple.
void TableEngine::Settle(int winner, const std::vector<int>& losers, int tai) {
    const TableParams& t = config_.params;
    const int repeat = seats_[winner].mirror.Rule().GetDealerRepeat();
    const int dealerFan = config_.values.value[73] + config_.values.value[74] * repeat;
    for (int l : losers) {
        const int fan = std::min(tai + (winner == dealer_ || l == dealer_ ? dealerFan : 0), t.tai);
        const int rates = seats_[winner].player->tokenRate * seats_[l].player->tokenRate;
        int amount = (t.point + fan * t.net) * t.rate * rates;
        if (raised_) amount = amount * config_.riseTenths / 10;
        handMoney_[winner] += amount;
        handMoney_[l] -= amount;
        handScore_[winner] += fan;
        handScore_[l] -= fan;
    }
}

void TableEngine::Win(const std::vector<int>& winners, bool selfDrawn) {
    if (observer_) observer_->HandEnding(*this);
    const TileCode winning = selfDrawn ? lastTile_[winners[0]] : claim_.tile;
    RevealHands(winners, selfDrawn ? 0 : winning);
    std::fill(handMoney_, handMoney_ + kSeats, 0);
    std::fill(handScore_, handScore_ + kSeats, 0);
    const bool dealerWon = std::find(winners.begin(), winners.end(), dealer_) != winners.end();
    for (int w : winners) {
        const WinCheck& check = claim_.offers[w].win;
        Broadcast(selfDrawn ? Out(SC_HUPAI) << w << winning : Out(SC_HUPAI) << w);
        Broadcast(BonusOf(check, seats_[w].mirror.Values(), !dealerWon));
        std::vector<int> losers;
        for (int s = 0; s < kSeats; ++s)
            if (s != w && (selfDrawn || s == claim_.from)) losers.push_back(s);
        Settle(w, losers, check.tai);
        Note("seat " + std::to_string(w) + " wins " + std::to_string(check.tai) + " fan" +
             (selfDrawn ? " self-drawn" : " on seat " + std::to_string(claim_.from)));
    }
    FinishHand();
}

void TableEngine::DrawnHand() {
    if (observer_) observer_->HandEnding(*this);
    RevealHands({}, 0);
    std::fill(handMoney_, handMoney_ + kSeats, 0);
    std::fill(handScore_, handScore_ + kSeats, 0);
    Broadcast(Out(SC_HEJU) << 0 << (config_.params.guoZhuang > 0 ? 1 : 0));
    FinishHand();
}

// The money message, the tallies, and the wait for the score sheets.
void TableEngine::FinishHand() {
    Out money(SC_MONEY);
    for (int s = 0; s < kSeats; ++s) money << handMoney_[s];
    for (int s = 0; s < kSeats; ++s) money << handScore_[s];
    Broadcast(money);
    for (int s = 0; s < kSeats; ++s) {
        seats_[s].money += handMoney_[s];
        seats_[s].score += handScore_[s];
        seats_[s].player->record.money += handMoney_[s];
    }
    ++handsPlayed_;
    for (int s = 0; s < kSeats; ++s) ApplyAutoOff(s);
    unsigned humans = 0;
    HumansAt(&humans);
    SetWait(Stage::HandOver, humans, config_.timeouts.sheetMs);
    if (observer_) observer_->HandEnded(*this);
}

HandDump TableEngine::EndOfHand() const {
    HandDump d;
    for (int s = 0; s < kSeats; ++s) {
        d.seats[s] = revealed_[s];
        d.money[s] = seats_[s].money;
        d.score[s] = seats_[s].score;
    }
    d.river = river_;
    d.wall = wall_.Shown();
    return d;
}

// The dealer's rotation as every client computes it from its own state of the hand.
void TableEngine::NextHand() {
    TEVORule next = seats_[0].mirror.Rule();
    for (int s = 1; s < kSeats; ++s) {
        const TEVORule& r = seats_[s].mirror.Rule();
        if (r.GetWinnerSeats() != next.GetWinnerSeats() || r.GetDealer() != next.GetDealer())
            Note("seat " + std::to_string(s) + "'s state of the hand disagrees on the winners or the dealer");
    }
    if (next.NextGame())
        for (auto& p : players_) p->pauseUsed = false;
    if (next.IsNewCycle()) {
        EndCycle();
        return;
    }
    dealer_ = next.GetDealer();
    Broadcast(Out(SC_NEXTGAME) << next.GetDealer() << next.GetDealerRepeat() << next.GetRoundWind()
                               << next.GetRoundCount());
    newCycle_ = false;
    Schedule(Next::StartHand);
}

void TableEngine::EndCycle() {
    Out result(SC_RESULT);
    for (const Seat& s : seats_) result << s.money;
    for (const Seat& s : seats_) result << (s.money > 0 ? 3 : s.money < 0 ? 4 : 1);
    for (const Seat& s : seats_) result << s.score;
    Broadcast(result);
    for (Seat& s : seats_) {
        PlayerRecord& r = s.player->record;
        ++r.games;
        if (s.money > 0) {
            ++r.won;
            ++r.winStreak;
            r.lossStreak = 0;
        } else if (s.money < 0) {
            ++r.lost;
            ++r.lossStreak;
            r.winStreak = 0;
        }
    }
    ++cycle_;
    unsigned humans = 0;
    HumansAt(&humans);
    if (cycle_ < config_.params.cycle) {
        SetWait(Stage::CycleOver, humans, config_.timeouts.sheetMs);
        return;
    }
    ++gamesPlayed_;
    Note("game " + std::to_string(gamesPlayed_) + " over after " + std::to_string(handsPlayed_) + " hands in all");
    Broadcast(Out(SC_ENDGAME));
    SetWait(Stage::GameOver, humans, config_.timeouts.sheetMs);
}

void TableEngine::AfterGame() {
    stage_ = Stage::Idle;
    if (config_.games > 0 && gamesPlayed_ >= config_.games) {
        finished_ = true;
        for (auto& p : players_)
            if (p->human && p->conn >= 0 && p->joined) {
                SendTo(*p, Out(SC_EXIT));
                p->closeAt = now_ + 2000;
            }
        return;
    }
    // Players who left during the game give up their seats now.
    for (bool again = true; again;) {
        again = false;
        for (auto& p : players_)
            if (p->human && p->conn < 0) {
                RemovePlayer(*p);
                again = true;
                break;
            }
    }
    MaybeStartGame();
}

}  // namespace table
