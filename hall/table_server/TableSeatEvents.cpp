// Chat, voice phrases, pictures, tones and emotions echoed to the table; automatic play and
// pause.
#include <algorithm>

#include "table_server/MessageText.h"
#include "table_server/TableEngine.h"

namespace table {

namespace {

constexpr size_t kChatLimit = 200;    // bytes of a chat line or an emotion text
constexpr int64_t kPauseMs = 60000;   // the clients count 59 seconds down
constexpr double kTalkBurst = 10;     // messages echoed to the table at once ...
constexpr double kTalkPerSecond = 2;  // ... and each second after

bool IsLine(std::string_view s) {
    if (s.empty() || s.size() > kChatLimit) return false;
    for (const char c : s)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return false;
    return true;
}

}  // namespace

// Everything a player says is sent to every client: a player who talks too fast is refused,
// so that nobody fills the others' queues.
bool TableEngine::MayTalk(Player& p, std::string_view text) {
    p.talk = std::min(kTalkBurst, p.talk + static_cast<double>(now_ - p.talkAt) * kTalkPerSecond / 1000.0);
    p.talkAt = now_;
    if (p.talk < 1) {
        Refuse(&p, text, "talking too fast");
        return false;
    }
    p.talk -= 1;
    return true;
}

void TableEngine::OnChat(Player& p, std::string_view text) {
    if (!MayTalk(p, text)) return;
    if (!IsLine(text)) {
        Refuse(&p, text, "chat line empty, too long or with control bytes");
        return;
    }
    Broadcast(std::string(Out(SC_CHAT) << p.uid) + " " + std::string(text));
}

void TableEngine::OnPhrase(Player& p, const Message& m, int code) {
    if (!MayTalk(p, m.rest)) return;
    int value = 0;
    if (p.seat < 0 || m.count != 1 || !ToInt(m.fields[0], value) || value < 0 || value > 9999) {
        Refuse(&p, m.rest, "phrase or picture without a seat or a number");
        return;
    }
    if (code == CS_PHRASE)
        Broadcast(Out(SC_PHRASE) << p.seat << 0 << value);
    else
        Broadcast(Out(SC_EVENT) << p.seat << value);
}

void TableEngine::OnTone(Player& p, const Message& m) {
    int tone = 0;
    if (m.count != 1 || !ToInt(m.fields[0], tone) || tone < 0 || tone > 3) {
        Refuse(&p, m.rest, "tone not 0 to 3");
        return;
    }
    p.tone = tone;
    Broadcast(Out(SC_TONE) << p.uid << tone);
}

void TableEngine::OnEmotion(Player& p, std::string_view text) {
    if (!MayTalk(p, text)) return;
    const size_t blank = text.find(' ');
    int index = -1;
    const std::string_view words = blank == std::string_view::npos ? std::string_view() : text.substr(blank + 1);
    if (p.seat < 0 || blank == std::string_view::npos || !ToInt(text.substr(0, blank), index) || index < 0 ||
        index > 13 || !IsLine(words)) {
        Refuse(&p, text, "emotion without a seat, an index 0 to 13 or a text");
        return;
    }
    Broadcast(std::string(Out(SC_EMOTION) << p.seat << index) + " " + std::string(words));
}

void TableEngine::OnAuto(Player& p) {
    if (p.seat < 0 || p.type != TYPE_GAMER || !Playing()) {
        Refuse(&p, "136", "automatic play outside a game or without a seat");
        return;
    }
    const int seat = p.seat;
    if (p.autoPlay) {
        p.autoOffPending = true;
        const TEVORule& rule = seats_[seat].mirror.Rule();
        if (seats_[seat].mirror.HandOver() || rule.GetCurrentSeat() != seat) ApplyAutoOff(seat);
        return;
    }
    p.autoPlay = true;
    p.autoOffPending = false;
    Broadcast(Out(SC_AUTO) << seat << 1);
    // What the table waited for from this seat is decided now by the computer player.
    if (!(waiting_ & (1u << seat))) return;
    if (stage_ == Stage::Claims) {
        const Offers& o = claim_.offers[seat];
        const Move move = claim_.kind == ClaimKind::Discard
                              ? ComputerPlayer::OnDiscard(seats_[seat].mirror.Rule(), o, claim_.tile, checker_)
                              : ComputerPlayer::OnRob(o);
        claim_.answers[seat].code = move.code ? move.code : CS_PASS;
        std::copy(move.tile, move.tile + 3, claim_.answers[seat].tile);
        waiting_ &= ~(1u << seat);
        if (waiting_ == 0) Expired();
    } else if (stage_ == Stage::Act) {
        waiting_ = 0;
        deadline_ = -1;
        Schedule(Next::Act);
    } else if (stage_ == Stage::Draw || stage_ == Stage::Flowers) {
        Expired();
    }
}

// Automatic play ends where the client can take its turn back: between its turns, at the
// start of its draw turn, or when the hand is over.
void TableEngine::ApplyAutoOff(int seat) {
    Player* p = seats_[seat].player;
    if (!p || !p->autoOffPending) return;
    p->autoOffPending = false;
    p->autoPlay = false;
    Broadcast(Out(SC_AUTO) << seat << 0);
}

void TableEngine::OnPause(Player& p) {
    if (p.seat < 0 || p.type != TYPE_GAMER || !Playing()) {
        Refuse(&p, "137", "pause outside a game or without a seat");
        return;
    }
    if (paused_) {
        if (pauseSeat_ == p.seat)
            EndPause();
        else
            Refuse(&p, "137", "another seat paused the table");
        return;
    }
    if (p.pauseUsed) {
        Refuse(&p, "137", "pause used already in this round wind");
        return;
    }
    p.pauseUsed = true;
    paused_ = true;
    pauseSeat_ = p.seat;
    pauseEnds_ = now_ + kPauseMs;
    pausedLeft_ = deadline_ >= 0 ? deadline_ - now_ : -1;
    deadline_ = -1;
    Broadcast(Out(SC_PAUSE) << p.seat << 1);
}

void TableEngine::EndPause() {
    if (!paused_) return;
    paused_ = false;
    Broadcast(Out(SC_PAUSE) << pauseSeat_ << 0);
    pauseSeat_ = -1;
    pauseEnds_ = -1;
    if (pausedLeft_ >= 0) deadline_ = now_ + std::max<int64_t>(pausedLeft_, 5000);
    pausedLeft_ = -1;
}

}  // namespace table
