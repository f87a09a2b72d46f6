// The frame's window timers: animation steps, countdowns, bubbles, keep-alive, lobby watch.
#include "foundation/TraceLog.h"
#include "frame/CMainFrame.h"
#include "frame/FrameTexts.h"
#include "platform/Clock.h"

// Every timer id, handled here or not, is also passed on to DefaultProc.
LRESULT CMainFrame::OnTimer(WPARAM wParam, LPARAM lParam) {
    switch (wParam) {
    case TIMER_DEAL:
        Hook(m_Hooks.AnimeDeal);
        break;
    case TIMER_SORT:
        TraceLog(0, "CMainFrame::OnTimer execute AnimeSort()");
        Hook(m_Hooks.AnimeSort);
        break;
    case TIMER_SEAT:
        // Window timers repeat until killed, so this makes it a single shot.
        KillTimer(TIMER_SEAT);
        Post(WM_ANIMESEAT);
        break;
    case TIMER_BUBBLE:
        BubbleQueueStep(m_vBubbleQueue, TIMER_BUBBLE, m_Hooks.TakeDownBubble);
        break;
    case TIMER_DICE:
        KillTimer(TIMER_DICE);
        // The dice are reset before the deal animation begins.
        Hook(m_Hooks.ResetDice);
        Hook(m_Hooks.BeginAnimeDeal);
        break;
    case TIMER_WAIT:
        Hook(m_Hooks.UpdateWaitTime);
        break;
    case TIMER_SCORE:
        // The countdown hook runs on each tick even when no finish hook is set; its return value 1
        // means the time is up and finishes the menu as PressSpace does.
        if (m_Hooks.UpdateScoreCountdown && m_Hooks.UpdateScoreCountdown(*this) == 1 && m_Hooks.OnScoreMenuFinish)
            m_Hooks.OnScoreMenuFinish(*this, 0, 0);
        break;
    case TIMER_CYCLE:
        if (m_Hooks.OnCycleMenuFinish) m_Hooks.OnCycleMenuFinish(*this, 0, 0);
        break;
    case TIMER_TURN:
        TurnCountdown();
        break;
    case TIMER_OPTION:
        // The option lock lasts one timer period and is lifted here.
        KillTimer(TIMER_OPTION);
        m_fOptionLocked.Clear();
        break;
    case TIMER_KEEPALIVE:
        Hook(m_Hooks.SendKeepAlive);
        break;
    case TIMER_LOBBY:
        LobbyWatch();
        break;
    case TIMER_RISESTAKE:
        Hook(m_Hooks.DeAnimeRiseStake);
        KillTimer(TIMER_RISESTAKE);
        break;
    case TIMER_EMOTION:
        BubbleQueueStep(m_vEmotionQueue, TIMER_EMOTION, m_Hooks.TakeDownEmotionBubble);
        break;
    case TIMER_EMOTIONTIP:
        KillTimer(TIMER_EMOTIONTIP);
        Hook(m_Hooks.HideEmotionTip);
        break;
    default:
        break;
    }
    return DefaultProc(WM_TIMER, wParam, lParam);
}

// One bubble comes down per period, oldest first; the timer stops with the last one.
void CMainFrame::BubbleQueueStep(std::vector<int>& queue, UINT timer,
                                 const std::function<void(CMainFrame&, int)>& takeDown) {
    // The timer is stopped while the last entry is still queued. With two entries this tick
    // removes one and keeps the timer, and the next tick stops it and removes the other. An empty
    // queue stops it too.
    if (queue.size() <= 1) KillTimer(timer);
    if (queue.empty()) return;
    const int position = queue.front();
    // The entry leaves the queue before the hook runs, so a hook that changes the queue does not
    // disturb this removal.
    queue.erase(queue.begin());
    // A position outside the four seats is dropped without a call but still uses up its period.
    if (position >= 0 && position < 4) Hook(takeDown, position);
}

// The tick hook supplies the remaining time; without it there is no countdown and no sound.
void CMainFrame::TurnCountdown() {
    if (!m_Hooks.TurnCountdownTick) return;
    const int remaining = m_Hooks.TurnCountdownTick(*this, platform::Tick());
    // Only 5 down to 0 can sound. At 6 or at a negative value the method returns before it asks
    // whose turn it is.
    if (remaining < 0 || remaining > 5) return;
    // The warning is for a player who has to act: on the own turn, or with the action menu open
    // during another's.
    if (m_Rule.IsMyTurn() || m_fActionMenuShown.IsSet()) Hook(m_Hooks.PlaySound, "sound\\m03.wav");
}

// The lobby gone: no leave question, the program closes.
void CMainFrame::LobbyWatch() {
    // Searches for the window anew, since the stored m_LobbyWindow would stay nonzero after the
    // lobby has closed.
    if (FindLobbyWindow()) return;
    // Cleared before WM_CLOSE is posted, so the flag is already down when the close is handled.
    m_fPlaying.Clear();
    NoteFailure();
    Post(WM_CLOSE);
}
