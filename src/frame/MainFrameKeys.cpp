// The per-frame handler: the keyboard poll, the frame-paced dice and info slide, and the
// key commands of the frame.
#include "foundation/TraceLog.h"
#include "frame/CMainFrame.h"
#include "frame/KeyCommands.h"
#include "platform/Clock.h"
#include "platform/InputSource.h"
#include "platform/Devices.h"

namespace {

// Without an input device this answers false, so the key poll is skipped instead of reading
// through a null pointer.
bool WindowHasFocus() {
    const platform::InputSource* input = platform::CurrentDevices().input;
    return input && input->HasFocus();
}

}  // namespace

// Runs once for each WM_FLIPPED message. Until InitStepFinish sets m_fInitialized it returns
// before the input is updated, so no key command can reach panels that are still being built.
LRESULT CMainFrame::OnFrameFlipped(WPARAM, LPARAM) {
    if (m_fInitialized.IsClear()) return 0;
    m_InputDevice.Update();
    const DWORD now = platform::Tick();
    // Rolling and reveal share m_dwDiceTick, so passing from one to the other does not restart the
    // pace, and with both flags set the dice still advance one step at a time.
    if ((m_fDiceRolling.IsSet() || m_fDiceReveal.IsSet()) && StepDue(now, m_dwDiceTick, 20)) {
        m_dwDiceTick = now;
        Hook(m_Hooks.AnimeDice);
    }
    if (m_fInfoSlide.IsSet() && StepDue(now, m_dwInfoSlideTick, 30)) {
        m_dwInfoSlideTick = now;
        // The hook ends the slide by returning 1; after any other value the flag stays set and the
        // next due frame calls it again.
        if (m_Hooks.InfoSlideStep && m_Hooks.InfoSlideStep(*this) == 1) m_fInfoSlide.Clear();
    }
    // Without focus neither the key state nor m_dwLastKeyTick is touched here.
    if (KeyPollDue(now, m_dwLastKeyTick) && WindowHasFocus()) {
        const KeyHit hit = FindKeyCommand([this](int code) { return m_InputDevice.GetKeyState(code); });
        RunKeyCommand(hit);
        m_InputDevice.ClearKeyState();
        // The stored tick depends on the command just run, so the wait before the next poll can
        // differ from key to key.
        m_dwLastKeyTick = KeyTickAfterPoll(now, hit.command);
    }
    return 0;
}

// Maps one command to one action. Number and PhraseHotkey also carry hit.arg, and the phrase hook
// gets the shift state as a BOOL.
void CMainFrame::RunKeyCommand(const KeyHit& hit) {
    switch (hit.command) {
    case KeyCommand::Enter: PressEnter(); break;
    case KeyCommand::Escape: PressEscape(); break;
    case KeyCommand::Space: PressSpace(); break;
    case KeyCommand::Tab: PressTab(); break;
    case KeyCommand::Left: Hook(m_Hooks.PressLeft); break;
    case KeyCommand::Right: Hook(m_Hooks.PressRight); break;
    case KeyCommand::Up: Hook(m_Hooks.PressUp); break;
    case KeyCommand::Down: Hook(m_Hooks.PressDown); break;
    case KeyCommand::PageUp: Hook(m_Hooks.ScrollMessageUp); break;
    case KeyCommand::PageDown: Hook(m_Hooks.ScrollMessageDown); break;
    case KeyCommand::Number: Hook(m_Hooks.PressNumber, hit.arg); break;
    case KeyCommand::PhraseHotkey: Hook(m_Hooks.SendPhraseHotkey, hit.arg, hit.shift ? TRUE : FALSE); break;
    case KeyCommand::Screenshot: SaveScreenshot(); break;
    case KeyCommand::ScoreTip: Hook(m_Hooks.ToggleScoreTip); break;
    // A letter is recognised as a hit but has no action in the frame, so it ends the same way as
    // no key at all.
    case KeyCommand::Letter:
    case KeyCommand::None: break;
    }
}

// Enter only opens the chat. A second Enter returns at once, and it is PressEscape that leaves
// chat mode again.
void CMainFrame::PressEnter() {
    if (m_fChatMode.IsSet()) return;
    m_fChatMode.Set();
    Hook(m_Hooks.ChatInputFocus, TRUE);
}

void CMainFrame::PressEscape() {
    TraceLog(0, "Before PressEscape");
    if (m_Hooks.EscapeShopPopup) m_Hooks.EscapeShopPopup(*this);
    // An open chat uses up the key: the panels and the action menu stay as they are, and closing
    // them takes a second Escape.
    if (m_fChatMode.IsSet()) {
        m_fChatMode.Clear();
        Hook(m_Hooks.ChatInputFocus, FALSE);
        return;
    }
    Hook(m_Hooks.CloseOpenPanels);
    // A viewer's Escape closes panels but never reaches the action menu.
    if (m_fViewer.IsClear()) {
        Hook(m_Hooks.CancelActionMenu, TRUE);
        TraceLog(0, "After PressEscape");
    }
}

// The first state that matches takes the key, so the order of the tests is the priority. The score
// and cycle menus come before the chat and viewer test, so Space finishes them even while chatting
// or watching; every game action comes after it.
void CMainFrame::PressSpace() {
    auto shown = [this](const std::function<BOOL(CMainFrame&)>& query) { return HookOr(query, BOOL(FALSE)) != FALSE; };
    if (shown(m_Hooks.IsScoreMenuShown)) {
        if (m_Hooks.OnScoreMenuFinish) m_Hooks.OnScoreMenuFinish(*this, 0, 0);
    } else if (shown(m_Hooks.IsCycleMenuShown)) {
        if (m_Hooks.OnCycleMenuFinish) m_Hooks.OnCycleMenuFinish(*this, 0, 0);
    } else if (m_fChatMode.IsSet() || m_fViewer.IsSet()) {
        return;
    } else if (m_fChiMenuOpen.IsSet()) {
        Hook(m_Hooks.PickChiChoice);
    } else if (m_fGangMenuOpen.IsSet()) {
        Hook(m_Hooks.PickGangChoice);
    } else if (m_fActionMenuShown.IsSet()) {
        Hook(m_Hooks.PerformActionButton);
    } else if (m_fBuHuaPending.IsSet()) {
        // While IsBuHuaEnd is false the key does nothing: the branch is already taken, so it does
        // not fall through to a discard or a draw.
        if (m_Rule.IsBuHuaEnd()) Hook(m_Hooks.ActionBuHua);
    } else if (m_fMustDiscard.IsSet()) {
        // A key press has no click position, so the hook gets a null POINT.
        Hook(m_Hooks.ActionDrop, static_cast<const POINT*>(nullptr));
    } else if (m_fMayDraw.IsSet()) {
        Hook(m_Hooks.ActionDraw);
    }
}

void CMainFrame::PressTab() {
    TraceLog(0, "Before PressTab");
    // The shop sees Tab only when the sheet hook is unset or returns false.
    if (m_Hooks.ToggleSheetChoice && m_Hooks.ToggleSheetChoice(*this)) {
        TraceLog(0, "After PressTab");
        return;
    }
    if (m_Hooks.TabShop && m_Hooks.TabShop(*this)) TraceLog(0, "After PressTab");
}
