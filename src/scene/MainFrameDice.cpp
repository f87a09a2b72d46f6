// The dice: thrown from a seat they tumble along a path across the table, then three spinning
// dice settle one by one on the values the server sent; a second later the deal begins.
#include <cstdio>

#include "foundation/TraceLog.h"
#include "frame/CMainFrame.h"
#include "platform/Clock.h"
#include "scene/ScriptSprite.h"
#include "widgets/WidgetCodes.h"

namespace {

// AnimeDice steps through frames 0 to 15, so StartRoll demands at least this many from the script;
// kRollPathPoints is the upper limit.
constexpr int kRollFrames = 16;
constexpr int kRollPathPoints = 18;
constexpr DWORD kRevealGap = 500;
constexpr int kThrownDiceK = 58;

bool IsDie(int v) { return v >= 1 && v <= 6; }

}  // namespace

// Returns false before the rolling flag is touched, so after a failed load RollDice stops and
// AnimeDice has no throw to advance.
bool CMainFrame::StartRoll(int pos, int set) {
    const std::string& file = m_strDiceRollFile[set][pos];
    // Without its path the throw cannot go on: the extraction has shown its box.
    const char* text = ArtText(m_pRes02.get(), file.c_str());
    if (!text) return false;
    t_SpriteScript script;
    std::string error;
    if (!ParseSpriteScript(text, kRollFrames, kRollPathPoints, script, &error) ||
        !CheckScriptStrip(m_pRes02.get(), script, &error)) {
        FailStep(("Failed to create GLSprite m_pDiceRoll (" + file + ": " + error + ")").c_str());
        return false;
    }
    for (int i = 0; i < script.frames; ++i) m_ptRollPath[pos][i] = script.points[size_t(i)];
    m_pDiceRoll.Assign(new GLSprite(GLBaseID(kThrownDiceK), m_pScreen.get(), script.Rect(), m_pRes02.get(),
                                    script.entry.c_str(), script.w, script.h, script.frames, FALSE));
    // Frame and place are set before the sprite is activated, so it first appears at the start of
    // the path.
    m_pDiceRoll->SetFrame(0);
    m_pDiceRoll->MoveTo(m_ptRollPath[pos][0].x, m_ptRollPath[pos][0].y);
    BringToTop(m_pDiceRoll.get());
    m_pDiceRoll->Active();
    return true;
}

void CMainFrame::RollDice(int pos, const int* values) {
    if (pos < 0 || pos > 3) return SceneDrop("RollDice", "no screen position to throw from");
    if (!values || !IsDie(values[0]) || !IsDie(values[1]) || !IsDie(values[2]))
        return SceneDrop("RollDice", "dice outside 1 to 6");
    // Any nonzero choice becomes 1, because the dice arrays have two sets.
    const int set = m_nDiceSet ? 1 : 0;
    // Frames count from 0, so a 4 selects frame 3. The faces are fixed before the throw; AnimeDice
    // later only activates them.
    for (int i = 0; i < 3; ++i)
        if (!m_pDice[set][i].empty()) m_pDice[set][i]->SetFrame(values[i] - 1);
    m_pDiceRoll.Release();
    if (!StartRoll(pos, set)) return;
    // The set is remembered for this throw, so the reveal, the stake line and the reset use the
    // same dice even if m_nDiceSet changes meanwhile.
    m_nRollSet = set;
    m_nRollPos = pos;
    m_nRollFrame = 0;
    m_dwDiceTick = platform::Tick();
    m_fDiceRolling.Set();
    PlayObjectSound(pos, "sound\\m10.wav");
    if (!m_pMultiple.empty()) m_pMultiple->DeActive();
}

// Each call advances one step through throw, reveal and ending. After RollDice, calls 1 to 15 show
// frames 1 to 15 and call 16 swaps the thrown dice for the spinning ones.
void CMainFrame::AnimeDice() {
    if (m_fDiceRolling.IsSet()) {
        if (++m_nRollFrame < kRollFrames) {
            const POINT at = m_ptRollPath[m_nRollPos][m_nRollFrame];
            if (!m_pDiceRoll.empty()) {
                m_pDiceRoll->SetFrame(m_nRollFrame);
                m_pDiceRoll->MoveTo(at.x, at.y);
            }
            return;
        }
        m_fDiceRolling.Clear();
        if (!m_pDiceRoll.empty()) m_pDiceRoll->DeActive();
        m_fDiceReveal.Set();
        for (auto& die : m_pDiceRolling[m_nRollSet])
            if (!die.empty()) die->Active();
        // Starting the clock here makes the first die wait its full gap too.
        m_dwRevealTick = platform::Tick();
        m_nRevealCount = 0;
        return;
    }
    if (m_fDiceReveal.IsClear()) return;
    if (m_nRevealCount < 3) {
        const DWORD now = platform::Tick();
        // Unsigned subtraction stays right when the tick counter wraps: from 0xFFFFFF00 to
        // 0x00000200 it gives 768, which is past the gap.
        if (now - m_dwRevealTick > kRevealGap) {
            m_dwRevealTick = now;
            if (!m_pDice[m_nRollSet][m_nRevealCount].empty()) m_pDice[m_nRollSet][m_nRevealCount]->Active();
            if (!m_pDiceRolling[m_nRollSet][m_nRevealCount].empty())
                m_pDiceRolling[m_nRollSet][m_nRevealCount]->DeActive();
            ++m_nRevealCount;
        }
        return;
    }
    // Reached on the call after the third die has settled, because the count is tested before it
    // is raised.
    m_fDiceReveal.Clear();
    // A throw made during the seat draw goes back to the seat timer and must not log a stake or
    // start the deal.
    if (m_fSeatAnime.IsSet()) {
        SetTimer(TIMER_SEAT, 1000);
        return;
    }
    if (m_nRollSet == 1) LogStakeLine();
    // Marks the deal as owed during the last second, so FinishOpeningAnimations can begin it at
    // once if a turn arrives before the timer.
    m_bDealAfterDice = true;
    SetTimer(TIMER_DICE, 1000);
}

// The red dice of a raised stake: the multiple in the message log, unless the own player may
// not play here.
void CMainFrame::LogStakeLine() {
    if (m_fLimitOut.IsSet()) return;
    char text[64];
    // A negative multiple is written as 0.0, while 1.5 appears as it is.
    std::snprintf(text, sizeof text, "今舖加碼 %.1f 倍", double(m_fMultiple < 0 ? 0.0f : m_fMultiple));
    LogSystemLine(text, 0x0FF2F5);
}

// The dice return to frames 0, 1 and 2, the faces for 1, 2 and 3.
void CMainFrame::ResetDice() {
    for (int i = 0; i < 3; ++i)
        if (!m_pDice[m_nRollSet][i].empty()) {
            m_pDice[m_nRollSet][i]->DeActive();
            m_pDice[m_nRollSet][i]->SetFrame(i);
        }
}

// This also forgets the owed deal, so a caller that still wants one must test the flag beforehand
// and start the deal itself, as FinishOpeningAnimations does.
void CMainFrame::DeAnimeDice() {
    m_fDiceRolling.Clear();
    m_fDiceReveal.Clear();
    m_bDealAfterDice = false;
    m_pDiceRoll.Release();
    for (auto& die : m_pDiceRolling[m_nRollSet])
        if (!die.empty()) die->DeActive();
    ResetDice();
}
