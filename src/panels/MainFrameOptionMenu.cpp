// The option bar's handlers: the message log, chat, the option buttons with automatic play
// and pause, the slide frame, the layout switch.
#include <cstring>
#include <string>

#include "foundation/TraceLog.h"
#include "frame/CMainFrame.h"
#include "panels/PanelText.h"

using panels::PointX;
using panels::PointY;

// Drives the option bar: fills the message log, sends chat text, and turns clicks into opened
// panels, requests or a layout change. The button handler switches on the bar's m_nHover, so the
// hover state has to be current before the switch. A layout change takes two stages: ScaleOption
// starts an animation, and the handler of its end notice changes the layout. m_fChatMode and the
// focus of the chat input are changed together.
void CMainFrame::AddMessageLine(const char* text, COLORREF colour) {
    GLListBox* log = m_OptionMenu.m_pLog.get();
    if (!log) return;
    for (const std::string& line : panels::WrapLog(text)) log->AddString(line.c_str(), colour, -1);
    log->ScrollToEnd();
}

// Writes to m_pMessageLog, not to the option bar's log that AddMessageLine fills. Null text
// becomes an empty line.
void CMainFrame::AddLogText(const char* text) {
    if (m_pMessageLog.empty()) return;
    m_pMessageLog->AddString(text ? text : "", -1);
    m_pMessageLog->ScrollToEnd();
}

void CMainFrame::ScrollMessageUp() {
    if (!m_OptionMenu.m_pLog.empty()) m_OptionMenu.m_pLog->ScrollUp();
}

void CMainFrame::ScrollMessageDown() {
    if (!m_OptionMenu.m_pLog.empty()) m_OptionMenu.m_pLog->ScrollDown();
}

LRESULT CMainFrame::OnChatUp(WPARAM, LPARAM) {
    panels::Hide(m_OptionMenu.m_pUp);
    ScrollMessageUp();
    return 0;
}

LRESULT CMainFrame::OnChatDown(WPARAM, LPARAM) {
    panels::Hide(m_OptionMenu.m_pDown);
    ScrollMessageDown();
    return 0;
}

void CMainFrame::ChatInputFocus(BOOL on) {
    GLEditBox* input = m_OptionMenu.m_pInputX.get();
    if (!input) return;
    if (on) {
        input->Active();
        input->SetFocus(0, 0);
    } else {
        input->KillFocus(0, 0);
    }
}

LRESULT CMainFrame::OnChatEnter(WPARAM, LPARAM lParam) {
    const char* text = reinterpret_cast<const char*>(lParam);
    if (!text || !*text) return 0;
    PanelsSendText((std::to_string(118) + " " + text).c_str());
    // Cleared only after the request has been built, since the text pointer arrives from the
    // notification.
    if (!m_OptionMenu.m_pInputX.empty()) m_OptionMenu.m_pInputX->ClearText();
    return 0;
}

LRESULT CMainFrame::OnOptionMenuOver(WPARAM wParam, LPARAM lParam) {
    // The large layout tracks just the arrows here; its buttons are matched to the cursor at click
    // time in OnOptionButtonClick.
    if (m_OptionMenu.m_nLayout == t_OptionMenu::OPTION_LARGE)
        m_OptionMenu.TrackArrows(PointX(lParam), PointY(lParam));
    else
        m_OptionMenu.OnMouseOver(PointX(lParam), PointY(lParam));
    (void)wParam;
    panels::Hide(m_SettingMenu.m_pButton);
    return 0;
}

LRESULT CMainFrame::OnOptionMenuClick(WPARAM wParam, LPARAM lParam) {
    OnOptionMenuOver(wParam, lParam);
    // This handler serves both widget 7 and widget 13, and its hit tests use the cursor in client
    // coordinates instead of lParam.
    const POINT p = PanelsCursor();
    const bool inInput = panels::Contains(m_OptionMenu.InputRect(), p.x, p.y);
    // Focus moves only when the flag flips: a second click inside the input does not activate it
    // again, and the first click elsewhere on the bar ends chat mode.
    if (inInput && m_fChatMode.IsClear()) {
        m_fChatMode.Set();
        ChatInputFocus(TRUE);
    } else if (!inInput && m_fChatMode.IsSet()) {
        m_fChatMode.Clear();
        ChatInputFocus(FALSE);
    }
    if (m_OptionMenu.InScaleBox(p.x, p.y)) {
        if (m_OptionMenu.m_nLayout == t_OptionMenu::OPTION_LARGE)
            ScaleOptionSmall();
        else
            ScaleOptionLarge();
    }
    return 0;
}

namespace {

// The layout-switch animation over the bar: k 14 to the small layout, 15 to the large one.
void PlayScale(t_OptionMenu& bar, GLSprite* scale, bool toSmall) {
    // Both directions share one strip: 0 to 12 towards the small layout, 12 back to 0 towards the
    // large one.
    if (toSmall)
        scale->Play(0, 12, 30, 1);
    else
        scale->Play(12, 0, 30, 1);
    bar.HideBar();
}

}  // namespace

void CMainFrame::ScaleOptionSmall() { ScaleOption(true); }
void CMainFrame::ScaleOptionLarge() { ScaleOption(false); }

void CMainFrame::ScaleOption(bool toSmall) {
    t_OptionMenu& bar = m_OptionMenu;
    const RECT& rc = bar.m_rcBar;
    // The base number decides which end handler runs: 14 leads to OnOptionScaleSmallEnd and 15 to
    // OnOptionScaleLargeEnd. Swapping them would play one animation and apply the other layout.
    if (!panels::Make(bar.m_pScale, GLBaseID(toSmall ? 14 : 15), m_pScreen.get(), rc, m_pResEmotion.get(),
                      "resource\\woc.bmp", rc.right - rc.left, rc.bottom - rc.top, 13, TRUE)) {
        PanelFailure("Failed to create GLSprite m_OptionMenu.m_pScale");
        return;
    }
    PlayScale(bar, bar.m_pScale.get(), toSmall);
}

LRESULT CMainFrame::OnOptionScaleSmallEnd(WPARAM, LPARAM) {
    m_OptionMenu.ToSmallLayout();
    return 0;
}

LRESULT CMainFrame::OnOptionScaleLargeEnd(WPARAM, LPARAM) {
    m_OptionMenu.ToLargeLayout();
    return 0;
}

LRESULT CMainFrame::OnOptionSlideEnd(WPARAM, LPARAM) {
    m_OptionMenu.OnSlideEnd();
    return 0;
}

LRESULT CMainFrame::OnSlideFrameOver(WPARAM, LPARAM lParam) {
    m_OptionMenu.OnMouseOver(PointX(lParam), PointY(lParam));
    panels::Hide(m_SettingMenu.m_pButton);
    return 0;
}

LRESULT CMainFrame::OnSlideFrameClick(WPARAM, LPARAM lParam) {
    if (m_OptionMenu.ClickSlideFrame(PointX(lParam), PointY(lParam))) Post(WM_CLOSE);
    return 0;
}

LRESULT CMainFrame::OnEmotionButtonOver(WPARAM, LPARAM lParam) {
    m_OptionMenu.OnMouseOver(PointX(lParam), PointY(lParam));
    return 0;
}

LRESULT CMainFrame::OnEmotionButtonClick(WPARAM, LPARAM lParam) {
    if (m_OptionMenu.m_nLayout != t_OptionMenu::OPTION_LARGE) return 0;
    if (!panels::Contains(m_OptionMenu.m_rcEmotionArea, PointX(lParam), PointY(lParam))) return 0;
    // -1 matches none of the bar's button numbers, whereas the picture and phrase buttons pass
    // their own, 2 and 3.
    ClosePanelsFor(-1);
    m_EmotionMenu.BringToTop();
    m_EmotionMenu.Show();
    return 0;
}

LRESULT CMainFrame::OnOptionButtonClick(WPARAM, LPARAM lParam) {
    t_OptionMenu& bar = m_OptionMenu;
    if (bar.m_nLayout == t_OptionMenu::OPTION_LARGE) bar.HoverLargeButtons(PointX(lParam), PointY(lParam));
    switch (bar.m_nHover) {
    case 0:
        PanelsPopAction();
        break;
    case 1:
        // The player list does not open over the wait board or the join panel, nor a second time
        // over itself.
        if (!m_WaitMenu.m_bShown && !m_JoinMenu.m_bShown && !m_ListMenu.m_bShown) OpenListMenu();
        break;
    case 2:
        ClosePanelsFor(2);
        m_PictureMenu.Open();
        break;
    case 3:
        ClosePanelsFor(3);
        m_PhraseMenu.BringToTop();
        m_PhraseMenu.SetHotKeyLabel();
        m_PhraseMenu.Show();
        break;
    case 4:
    case 5: {
        // Set after each request from button 4 or 5. While it is set, further clicks on either
        // button do nothing, so requests cannot pile up.
        if (m_fOptionLocked.IsSet()) break;
        // Needed only for switching on: it must be the player's turn, with no hand-over, seat
        // animation, deal, sort or dice roll under way and IsBuHuaEnd true. Switching off skips
        // this test.
        const bool free = m_Rule.IsMyTurn() && m_fHandOver.IsClear() && m_fSeatAnime.IsClear() &&
                          m_fDealing.IsClear() && m_fSorting.IsClear() && m_fDiceRolling.IsClear() && m_Rule.IsBuHuaEnd();
        bool send = false;
        if (bar.m_nHover == 4) {
            if (m_fAutoPlay.IsSet()) {
                bar.DisableButtonHover(4);
                bar.SetButtonOff(4);
                send = true;
            } else if (free && m_fPause.IsClear()) {
                bar.DisableButtonHover(4);
                bar.SetButtonOn(4);
                send = true;
            }
            // With the cycle panel open, button 4 also selects its continue choice, whether or not
            // a request is sent.
            if (m_CycleMenu.m_bShown) m_CycleMenu.SelectContinue();
        } else if (m_fPause.IsSet()) {
            bar.DisableButtonHover(5);
            bar.SetButtonOff(5);
            // Switching pause on has two more conditions: m_fPauseUsed must be clear and automatic
            // play must be off.
            send = true;
        } else if (free && m_fPauseUsed.IsClear() && m_fAutoPlay.IsClear()) {
            bar.DisableButtonHover(5);
            bar.SetButtonOn(5);
            send = true;
        }
        if (send) {
            // The same number goes out for on and off. Only the button's look changes here;
            // m_fAutoPlay and m_fPause are left as they were.
            PanelsSendText(bar.m_nHover == 4 ? "136" : "137");
            SetTimer(TIMER_OPTION, 10000);
            m_fOptionLocked.Set();
        }
        break;
    }
    default:
        break;
    }
    return 0;
}
