// What the scene contributes to the main frame's tables: the notifications of the own hand,
// the tile-choice menu and the action bar, the seat-draw step, and its hooks. Its start-up
// steps are in MainFrameSceneSteps.cpp.
#include "frame/CMainFrame.h"
#include "widgets/WidgetCodes.h"

// Builds the two tables that lead into the scene: message numbers paired with member handlers, and
// a struct of member pointers. The entries are returned by value, while the hooks are written into
// the caller's struct. Mouse entries are keyed by a widget's base id plus a notification code; the
// seat-draw entry is keyed by its bare message and leads to a handler that runs one step per
// message.
CMainFrame::MessageEntries CMainFrame::SceneMessageEntries() {
    // RefreshHand and LayOwnHand make the own hand's faces with GLBaseID(1), the same base as the
    // hand entries here, so the number must change in all of these places together.
    const UINT hand = GLBaseID(1), menu = GLBaseID(2), button = GLBaseID(3), bar = GLBaseID(4);
    return {
        {hand + GLN_MOUSEMOVE, &CMainFrame::OnHandTileOver},
        {hand + GLN_LBUTTONDOWN, &CMainFrame::OnHandTileDown},
        {hand + GLN_RBUTTONUP, &CMainFrame::OnTableRButtonUp},
        {menu + GLN_MOUSEMOVE, &CMainFrame::OnTileMenuOver},
        {menu + GLN_LBUTTONUP, &CMainFrame::OnTileMenuClick},
        {menu + GLN_RBUTTONUP, &CMainFrame::OnTableRButtonUp},
        {button + GLN_MOUSEMOVE, &CMainFrame::OnActionMenuOver},
        {button + GLN_LBUTTONUP, &CMainFrame::OnActionMenuClick},
        {button + GLN_LBUTTONDOWN, &CMainFrame::OnActionMenuDown},
        {bar + GLN_MOUSEMOVE, &CMainFrame::OnActionMenuOver},
        {bar + GLN_LBUTTONUP, &CMainFrame::OnActionMenuClick},
        {bar + GLN_RBUTTONUP, &CMainFrame::OnTableRButtonUp},
        {WM_ANIMESEAT, &CMainFrame::AnimeSeat},
    };
}

// Only the members named here are written, so any other hook keeps the value the caller left in h.
void CMainFrame::SceneHooks(Hooks& h) {
    h.AnimeDeal = &CMainFrame::AnimeDeal;
    h.AnimeSort = &CMainFrame::AnimeSort;
    h.AnimeDice = &CMainFrame::AnimeDice;
    h.ResetDice = &CMainFrame::ResetDice;
    h.BeginAnimeDeal = &CMainFrame::BeginAnimeDeal;
    h.DeAnimeRiseStake = &CMainFrame::DeAnimeRiseStake;
    h.PressLeft = &CMainFrame::PressLeft;
    h.PressRight = &CMainFrame::PressRight;
    h.PressUp = &CMainFrame::PressUp;
    h.PressDown = &CMainFrame::PressDown;
    h.PressNumber = &CMainFrame::PressNumber;
    h.CancelActionMenu = &CMainFrame::CancelActionMenu;
    h.PerformActionButton = &CMainFrame::PerformActionButton;
    h.PickChiChoice = &CMainFrame::PickChiChoice;
    h.PickGangChoice = &CMainFrame::PickGangChoice;
    h.PopAction = &CMainFrame::PopAction;
    h.PlaySound = &CMainFrame::PlaySound;
    h.PlayBGM = &CMainFrame::PlayBGM;
    h.StopAllSounds = &CMainFrame::StopAllSounds;
    h.DeleteTileMenuWidgets = &CMainFrame::DeleteTileMenuWidgets;
    h.SceneMismatch = &CMainFrame::SceneMismatch;
}
