// The dispatch's branches for what one seat does: automatic play and pause, voice phrases,
// pictures, tones, emotions, the raise of the stake; and the item shop's messages.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "frame/CMainFrame.h"
#include "platform/Clock.h"
#include "session/SessionHandlers.h"
#include "session/SessionTexts.h"

namespace session {

namespace {

using P = TEVOProtocol;
// A phrase less than this many milliseconds after the stored tick counts as part of a run.
constexpr DWORD kFloodGapMs = 1000;
// How far the stored tick is pushed ahead once a run is too long; the chat line divides it by 1000
// and shows 10 seconds.
constexpr DWORD kFloodPauseMs = 10000;

// Both tests are needed: a viewer's client also works from a base seat, but must not take that
// seat's switches for its own.
bool IsOwnGamerSeat(const CMainFrame& f, int seat) {
    return f.m_PlayerType == TEVOPlayer::GAMER && seat == f.m_Rule.GetMySeat();
}

// Ends the option lock early. Without a lock it returns at once, so the timer is killed only while
// the lock it belongs to is held.
void UnlockOption(CMainFrame& f) {
    if (f.m_fOptionLocked.IsClear()) return;
    f.KillTimer(CMainFrame::TIMER_OPTION);
    f.m_fOptionLocked.Clear();
}

// The line passes through LogSystemLine, which adds the prefix, and LogLine, which drops it once
// the own player is out by limit. snprintf cuts an overlong nickname.
void SeatFunctionLine(CMainFrame& f, int seat, bool on, const char* function) {
    char line[600];
    std::snprintf(line, sizeof line, "%s %s%s功能。", SeatNickname(f, seat), on ? "開啟" : "關閉", function);
    f.LogSystemLine(line, session_text::WHITE);
}

// Indexes m_strSeatUID unchecked, so the caller must have proved the seat to be 0 to 3 first.
bool SeatMuted(CMainFrame& f, int seat) {
    return f.SessionAsk<bool>(f.m_SessionRoutes.IsMuted, false, f.m_strSeatUID[seat].GetString());
}

// Tick differences are taken signed: a last tick pushed into the future reads as recent.
bool WithinGap(DWORD now, DWORD last) { return static_cast<int32_t>(now - last) < static_cast<int32_t>(kFloodGapMs); }

}  // namespace

// Changes flags and option button 4 only when the seat is the own one; the chat line appears for
// whichever seat switched. A returned text is the reason DispatchServerMessage logs, nullptr means
// done.
const char* Auto(CMainFrame& f, ServerMessage& m) {
    int seat = 0;
    if (m.Count() < 2 || !ReadSeat(m, 1, seat)) return "no seat 0 to 3";
    const bool on = m.Int(2) != 0;
    const SessionRoutes& r = f.m_SessionRoutes;
    if (IsOwnGamerSeat(f, seat)) {
        if (on) {
            // m_fViewer keeps the play input off while the client plays by itself; Pause reads
            // m_fAutoPlay so as not to lift it too early.
            f.m_fViewer.Set();
            f.m_fAutoPlay.Set();
            f.SessionCall(r.SetOptionHover, 4, false);
            f.SessionCall(r.SetOptionButton, 4, true);
        } else {
            f.m_fViewer.Clear();
            f.m_fAutoPlay.Clear();
            f.SessionCall(r.SetOptionButton, 4, false);
            // If the own turn is already running when automatic play ends, the current-seat route
            // is called again here. It is held back during an animation, after the hand is over or
            // before BuHua has ended.
            const bool animating = f.m_fSeatAnime.IsSet() || f.m_fDealing.IsSet() || f.m_fSorting.IsSet() ||
                                   f.m_fDiceRolling.IsSet();
            if (f.m_Rule.IsMyTurn() && !animating && f.m_fHandOver.IsClear() && f.m_Rule.IsBuHuaEnd())
                f.SessionCall(r.CurrentSeat, seat, static_cast<int>(P::SC_CURRENTSEAT));
        }
        UnlockOption(f);
    }
    SeatFunctionLine(f, seat, on, "代打");
    return nullptr;
}

// Unlike Auto, a pause by one seat touches the input and countdown of this client whoever asked
// for it; only the flags and option button 5 depend on the own seat.
const char* Pause(CMainFrame& f, ServerMessage& m) {
    int seat = 0;
    if (m.Count() < 2 || !ReadSeat(m, 1, seat)) return "no seat 0 to 3";
    const bool on = m.Int(2) != 0;
    const SessionRoutes& r = f.m_SessionRoutes;
    const int pos = f.PosOf(seat);
    if (!on) {
        // The pause's own countdown has to stop before RestartCountdown sets the turn's going
        // again.
        f.SessionCall(r.StopTurnCountdown);
        f.SessionCall(r.ShowPauseSign, pos, false);
        // The own automatic play keeps the play input off.
        if (f.m_PlayerType == TEVOPlayer::GAMER && f.m_fAutoPlay.IsClear()) f.m_fViewer.Clear();
        RestartCountdown(f);
        if (IsOwnGamerSeat(f, seat)) {
            f.SessionCall(r.SetOptionButton, 5, false);
            f.m_fPause.Clear();
            UnlockOption(f);
        }
    } else {
        f.m_fViewer.Set();
        f.SessionCall(r.StartTurnCountdown, 59);
        f.SessionCall(r.ShowPauseSign, pos, true);
        if (IsOwnGamerSeat(f, seat)) {
            UnlockOption(f);
            f.m_fPause.Set();
            // Stays set when the pause ends; the branch above clears m_fPause alone.
            f.m_fPauseUsed.Set();
        }
    }
    // One number picks both the wave and the text, so sound and words agree: 6 for the start of a
    // pause, 7 for its end. The text is shown even with the table voice off.
    const int action = on ? 6 : 7;
    if (TableVoiceOn(f))
        f.SessionCall(r.PlayPhraseSound, pos, f.SessionAsk<const char*>(r.SeatActionWave, "", seat, action));
    f.SessionCall(r.StatusPhrase, pos, f.SessionAsk<const char*>(r.SeatActionText, "", seat, action));
    SeatFunctionLine(f, seat, on, "暫停");
    return nullptr;
}

// Field 2 chooses the kind: 1 plays the fixed action 8 and returns before the mute and run checks,
// 0 plays the phrase coded in field 3, other kinds are ignored without a log line.
const char* Phrase(CMainFrame& f, ServerMessage& m) {
    int seat = 0;
    if (m.Count() < 2 || !ReadSeat(m, 1, seat)) return "no seat 0 to 3";
    const SessionRoutes& r = f.m_SessionRoutes;
    const int pos = f.PosOf(seat);
    const int kind = m.Int(2);
    if (kind == 1) {
        if (TableVoiceOn(f))
            f.SessionCall(r.PlayPhraseSound, pos, f.SessionAsk<const char*>(r.SeatActionWave, "", seat, 8));
        f.SessionCall(r.StatusPhrase, pos, f.SessionAsk<const char*>(r.SeatActionText, "", seat, 8));
        return nullptr;
    }
    if (kind != 0) return nullptr;
    // Nine digits at most keep the code inside an int: 999999999 still fits.
    if (!IsAllDigits(m.Field(3)) || std::strlen(m.Field(3)) > 9) return "the phrase code is not a number";
    if (SeatMuted(f, seat) || !PhraseVoiceOn(f)) return nullptr;
    const int code = m.Int(3);
    CMainFrame::PhraseGuard& guard = f.m_PhraseGuard[seat];
    const DWORD now = platform::Tick();
    // Phrases at 0, 400 and 800 ms after a quiet spell give counts 0, 1 and 2: the first two
    // sound, the third brings the warning. A gap of 1000 ms or more starts again at 0.
    guard.nCount = WithinGap(now, guard.dwTick) ? guard.nCount + 1 : 0;
    // Moves the tick forward only, so a phrase sent during the pause can't shorten it. After a
    // warning at 5000 the tick is 15000; a phrase at 7000 leaves it there, one at 15400 moves it
    // to 15400 and prolongs the silence.
    if (static_cast<int32_t>(guard.dwTick - now) < 0) guard.dwTick = now;
    if (guard.nCount < 2) {
        f.SessionCall(r.PlayPhraseSound, pos, f.SessionAsk<const char*>(r.PhraseWave, "", seat, code));
    } else if (guard.nCount == 2) {
        // With the tick ahead of now, WithinGap stays true and the count climbs past 2, so the
        // warning is written once per run and no wave plays.
        guard.dwTick = now + kFloodPauseMs;
        char line[600];
        std::snprintf(line, sizeof line, "%s 連續發送過多語音，暫停功能 %d 秒。", SeatNickname(f, seat),
                      static_cast<int>(kFloodPauseMs / 1000));
        f.LogSystemLine(line, session_text::RED);
    }
    // Only the voice is withheld in a long run; the words still appear.
    f.SessionCall(r.StatusPhrase, pos, f.SessionAsk<const char*>(r.PhraseText, "", seat, code));
    return nullptr;
}

// A muted seat loses both picture and sound; the phrase voice setting takes away the sound alone.
const char* Event(CMainFrame& f, ServerMessage& m) {
    int seat = 0;
    if (m.Count() < 2 || !ReadSeat(m, 1, seat)) return "no seat 0 to 3";
    if (!IsAllDigits(m.Field(2)) || std::strlen(m.Field(2)) > 9) return "the picture is not a number";
    if (SeatMuted(f, seat)) return nullptr;
    const int picture = m.Int(2);
    const int pos = f.PosOf(seat);
    f.SessionCall(f.m_SessionRoutes.StatusSFX, pos, picture);
    if (PhraseVoiceOn(f))
        f.SessionCall(f.m_SessionRoutes.PlayPhraseSound, pos,
                      f.SessionAsk<const char*>(f.m_SessionRoutes.PictureName, "", picture));
    return nullptr;
}

// Works by uid, not by seat. The tone is stored for whichever player is named, but a sample is
// played and shown only for the chief.
const char* Tone(CMainFrame& f, ServerMessage& m) {
    const char* uid = nullptr;
    if (m.Count() < 2 || !ReadUid(m, 1, uid)) return "fewer than 2 fields";
    const char* text = m.Field(2);
    // The digit test has already ruled out characters below '0', so a length of 1 and an upper
    // bound leave exactly '0' to '3'.
    if (!IsAllDigits(text) || std::strlen(text) != 1 || text[0] > '3') return "no tone 0 to 3";
    const int tone = text[0] - '0';
    f.SessionCall(f.m_SessionRoutes.SetTone, uid, tone);
    if (std::strcmp(uid, f.m_szChief) != 0) return nullptr;
    // Looks for the screen position whose panel shows the chief and stops at the first; with no
    // such panel nothing is played.
    for (int pos = 0; pos < 4; ++pos) {
        if (!f.SessionAsk<bool>(f.m_SessionRoutes.PanelShows, false, pos, uid)) continue;
        const int bank = f.IsSlotFlagSet(f.SessionAsk<int>(f.m_SessionRoutes.CharacterOf, -1, uid)) ? 1 : 0;
        if (TableVoiceOn(f))
            f.SessionCall(f.m_SessionRoutes.PlayPhraseSound, pos,
                          f.SessionAsk<const char*>(f.m_SessionRoutes.ActionWave, "", bank, tone, 7));
        f.SessionCall(f.m_SessionRoutes.StatusPhrase, pos,
                      f.SessionAsk<const char*>(f.m_SessionRoutes.ActionText, "", bank, tone, 7));
        break;
    }
    return nullptr;
}

const char* RiseStake(CMainFrame& f, ServerMessage& m) {
    if (m.Count() < 1) return nullptr;
    const double multiple = std::strtod(m.Field(1), nullptr);
    // strtod accepts "inf" and "nan", and a NaN fails both comparisons, so without isfinite it
    // would slip through the range.
    if (!std::isfinite(multiple) || multiple < 0 || multiple > 1000) return "no stake multiple";
    f.SessionCall(f.m_SessionRoutes.LoadAnimateRiseStake, static_cast<float>(multiple));
    f.m_fRiseStake.Set();
    return nullptr;
}

const char* Emotion(CMainFrame& f, ServerMessage& m) {
    // "seat index text": two numbers, then the text (blanks kept).
    const char* p = m.Text();
    int numbers[2] = {-1, -1};
    // Each number has one or two digits and must end at a blank or the end of the text. "2 13 hi
    // there" gives 2 and 13 and leaves p at the blank before "hi"; "2" alone fails on the second
    // pass.
    for (int& number : numbers) {
        while (*p == ' ') ++p;
        const char* start = p;
        while (*p >= '0' && *p <= '9') ++p;
        if (p == start || p - start > 2 || (*p != ' ' && *p != '\0')) return "no seat and emotion";
        number = ReadInt(start);
    }
    const int seat = numbers[0], index = numbers[1];
    // index can't be negative, since a minus sign is no digit, so the upper bound is enough.
    if (!TEVORule::IsSeat(seat) || index > 13) return "no seat 0 to 3 or emotion 0 to 13";
    const int pos = f.PosOf(seat);
    // PosOf may answer from the ConvertPos route, so its result is checked before it is used as a
    // panel position.
    if (pos < 0 || pos > 3) return "the seat has no screen position";
    if (SeatMuted(f, seat)) return nullptr;
    // Skips just the one separating blank; further blanks belong to the text.
    const char* text = *p == ' ' ? p + 1 : p;
    if (PicturesOn(f)) f.SessionCall(f.m_SessionRoutes.StatusEmotion, pos, index, text);
    if (TableVoiceOn(f))
        f.SessionCall(f.m_SessionRoutes.PlaySound, f.SessionAsk<const char*>(f.m_SessionRoutes.EmotionSound, "", index));
    return nullptr;
}

// The route receives the message's own field array. The message is a local of SessionEvent, so a
// receiver must not keep the pointers after the call.
const char* ShowToken(CMainFrame& f, ServerMessage& m) {
    if (m.Count() != 20) return "not 20 fields";
    f.SessionCall(f.m_SessionRoutes.ShowToken, const_cast<const char* const*>(m.FieldsFrom(1)), m.Count());
    return nullptr;
}

const char* ItemList(CMainFrame& f, ServerMessage& m) {
    if (m.Count() < 3) return "fewer than 3 fields";
    const int n = m.Int(3);
    // Each item takes 4 fields after the 3 leading ones: 3 items need 15 fields. Comparing n with
    // the field count first keeps 4 * n from overflowing.
    if (n < 0 || n > m.Count() || 4 * n + 3 > m.Count()) return "more items than the fields";
    f.SessionCall(f.m_SessionRoutes.ItemList, const_cast<const char* const*>(m.FieldsFrom(1)), m.Count());
    return nullptr;
}

// Only field 3, the result, is passed on; an answer to any other request is dropped with a log
// line.
const char* Confirm(CMainFrame& f, ServerMessage& m) {
    if (m.Count() < 3) return "fewer than 3 fields";
    // The answer to a purchase request: "145 0 result".
    if (m.Int(1) != TEVOProtocol::CS_BUYITEM || m.Int(2) != 0) return "not the answer to a purchase";
    f.SessionCall(f.m_SessionRoutes.ConfirmItem, m.Int(3));
    return nullptr;
}

const char* SelectTokenEnd(CMainFrame& f, ServerMessage&) {
    f.SessionCall(f.m_SessionRoutes.SelectTokenEnd);
    return nullptr;
}

const char* UpdateToken(CMainFrame& f, ServerMessage& m) {
    if (m.Count() < 1) return "no count";
    f.SessionCall(f.m_SessionRoutes.UpdateToken, m.Int(1));
    return nullptr;
}

}  // namespace session
