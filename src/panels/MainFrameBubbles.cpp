// The overlays of a seat status panel: the chat bubble, the status-effect picture and the
// emotion bubble, each taken down about three seconds later, oldest first.
#include <algorithm>

#include "foundation/TraceLog.h"
#include "frame/CMainFrame.h"
#include "panels/PanelLog.h"

namespace {

constexpr UINT kBubbleMs = 3000;

}  // namespace

// One timer serves the whole queue, and a position stands in it at most once. A position that
// shows a new bubble moves to the back and restarts the timer, so the old bubble's remaining time
// does not cut the new one short. From {0, 2}, position 0 gives {2, 0} and a fresh 3000 ms;
// position 1 gives {0, 2, 1} and leaves the timer running.
void CMainFrame::QueueBubble(std::vector<int>& queue, UINT timer, int pos) {
    if (queue.empty()) {
        SetTimer(timer, kBubbleMs);
    } else {
        auto old = std::find(queue.begin(), queue.end(), pos);
        if (old != queue.end()) {
            queue.erase(old);
            SetTimer(timer, kBubbleMs);
        }
    }
    queue.push_back(pos);
}

void CMainFrame::StatusPhrase(int pos, const char* text) {
    if (pos < 0 || pos > 3 || !m_SettingMenu.GetCheck(t_SettingMenu::BUBBLE)) return;
    m_StatusMenu[pos].ReleaseSFX();
    m_StatusMenu[pos].ShowPhrase(text);
    QueueBubble(m_vBubbleQueue, TIMER_BUBBLE, pos);
}

void CMainFrame::StatusSFX(int pos, int picture) {
    if (pos < 0 || pos > 3 || !m_SettingMenu.GetCheck(t_SettingMenu::PICTURE) || m_pSFXPool.empty()) return;
    // The pool is a column of pictures 110 pixels high: a height of 550 holds five, numbered 0 to
    // 4.
    const int pictures = m_pSFXPool->GetHeight() / 110;
    if (picture < 0 || picture >= pictures) return panels::PanelLog("status picture %d dropped", picture);
    t_StatusMenu& panel = m_StatusMenu[pos];
    panel.HidePhrase();
    panel.ReleaseSFX();
    const RECT rc = panels::Offset(RECT{60, 2, 260, 112}, panel.Origin());
    // A picture that could not be made is not queued, so no takedown follows for it.
    if (!panels::Make(panel.m_pSFX, GLBaseID(0), m_pScreen.get(), rc, m_pSFXPool.get(), 0, 110 * picture, TRUE)) {
        PanelFailure("Failed to create GLImage m_StatusMenu[pos].m_pSFX");
        return;
    }
    QueueBubble(m_vBubbleQueue, TIMER_BUBBLE, pos);
}

void CMainFrame::StatusEmotion(int pos, int emotion, const char* text) {
    if (pos < 0 || pos > 3 || !m_SettingMenu.GetCheck(t_SettingMenu::BUBBLE)) return;
    if (emotion < 0 || emotion >= t_EmotionMenu::kEmotions) return panels::PanelLog("emotion %d dropped", emotion);
    m_StatusMenu[pos].ReleaseSFX();
    m_StatusMenu[pos].ShowEmotion(emotion, text);
    TraceLog(0, "(StatusEmotion) pos = %d emotionstring = %s", pos, text ? text : "");
    // Emotions have a queue and timer of their own, so they do not disturb the expiry of phrases
    // and pictures.
    QueueBubble(m_vEmotionQueue, TIMER_EMOTION, pos);
}

// Phrases and pictures share one queue that holds only positions, so both are removed here.
void CMainFrame::TakeDownBubble(int position) {
    if (position < 0 || position > 3) return;
    m_StatusMenu[position].ReleaseSFX();
    m_StatusMenu[position].HidePhrase();
}

void CMainFrame::TakeDownEmotionBubble(int position) {
    if (position < 0 || position > 3) return;
    m_StatusMenu[position].ReleaseSFX();
    m_StatusMenu[position].HideEmotion();
}
