/*
 * Joins the message entries of the frame and of four subsystems into one table and sends the
 * window's messages through it. The table is built on the first call of GetMessageMap and kept
 * from then on. OnMapMessage supplies the frame object for each message, since the entries hold
 * only member function pointers.
 */
#include "frame/CMainFrame.h"

namespace {

void Append(CMainFrame::MessageEntries& all, const CMainFrame::MessageEntries& part) {
    all.insert(all.end(), part.begin(), part.end());
}

// The frame's entries come first, then session, scene, panels and shop. A further subsystem has to
// be appended here for its messages to be handled.
platform::MessageMap<CMainFrame> AssembleMessageMap() {
    CMainFrame::MessageEntries all = CMainFrame::FrameMessageEntries();
    Append(all, CMainFrame::SessionMessageEntries());
    Append(all, CMainFrame::SceneMessageEntries());
    Append(all, CMainFrame::PanelsMessageEntries());
    Append(all, CMainFrame::ShopMessageEntries());
    return platform::MessageMap<CMainFrame>(std::move(all));
}

}  // namespace

const platform::MessageMap<CMainFrame>& CMainFrame::GetMessageMap() {
    // One table serves every CMainFrame, so an entry cannot depend on the state of a particular
    // frame.
    static const platform::MessageMap<CMainFrame> map = AssembleMessageMap();
    return map;
}

// The frame's own entries; the widget notifications and the other private messages come
// from the subsystems that handle them.
CMainFrame::MessageEntries CMainFrame::FrameMessageEntries() {
    return {
        {WM_INIT_STEP, &CMainFrame::Initialize},
        {WM_INITDX_STEP, &CMainFrame::InitDirectX},
        {WM_FLIPPED, &CMainFrame::OnFrameFlipped},
        {WM_CREATE, &CMainFrame::OnCreate},
        {WM_SETFOCUS, &CMainFrame::OnSetFocus},
        {WM_ACTIVATE, &CMainFrame::OnActivate},
        {WM_TIMER, &CMainFrame::OnTimer},
        {WM_LBUTTONUP, &CMainFrame::OnLButtonUp},
        {WM_RBUTTONUP, &CMainFrame::OnRButtonUp},
        {WM_COPYDATA, &CMainFrame::OnCopyData},
        {WM_DESTROY, &CMainFrame::OnDestroy},
        {WM_LBUTTONDOWN, &CMainFrame::OnLButtonDown},
        {WM_CLOSE, &CMainFrame::OnClose},
        {WM_MOUSEMOVE, &CMainFrame::OnMouseMove},
    };
}

// The handler's value goes out through result, because 0 is an ordinary answer, as OnFrameFlipped
// shows, and could not also mean that no entry matched.
bool CMainFrame::OnMapMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    return GetMessageMap().Dispatch(*this, message, wParam, lParam, result);
}
