/*
 * Runs the board shown during a wait. Build parses a layout text and creates the widgets once, and
 * m_pBack doubles as the sign that this has happened; Show, BringToTop and UpdateTime do nothing
 * before it. RestartClock stores the start tick, and each UpdateTime call derives the seconds, the
 * number of dots and the clock text from it. Show and BringToTop reuse that number, so a board
 * shown again gets back the dots it had.
 */
#include "panels/t_WaitMenu.h"

#include "panels/PanelLayouts.h"
#include "panels/PanelText.h"
#include "platform/Clock.h"

using namespace panels;

namespace {

const COLORREF kText = 0xB4F0F0;

BuildStatus Failed(const char* what) { return CreateFailure(what); }

}  // namespace

BuildStatus t_WaitMenu::Build(const char* text, const BuildContext& ctx) {
    if (IsBuilt()) return BuildStatus::Done();
    WaitLayout l;
    if (!WaitLayout::Parse(text, &l)) return LayoutFailure(text, "resource\\wwm.ini");
    GLScreen* sc = ctx.screen;
    // The other rectangles in the layout are given relative to the background's corner.
    const POINT o{l.back.rc.left, l.back.rc.top};
    if (!Make(m_pBack, GLBaseID(0), sc, l.back.rc, ctx.res01, Resource(l.back.name).c_str(), FALSE))
        return Failed("GLImage m_WaitMenu.m_pBack");
    if (!Make(m_pAbort, GLBaseID(22), sc, Offset(l.abort.rc, o), ctx.res01, Resource(l.abort.name).c_str(),
              l.abort.Width(), l.abort.Height(), l.abort.n, FALSE))
        return Failed("GLButton m_WaitMenu.m_pAbort");
    for (size_t i = 0; i < 8; ++i)
        if (!Make(m_pDots[i], GLBaseID(0), sc, Offset(l.dots[i].rc, o), ctx.res01, Resource(l.dots[i].name).c_str(),
                  FALSE))
            return Failed("GLImage m_WaitMenu.m_pDots[i]");
    if (!Make(m_pBoard, GLBaseID(0), sc, Offset(l.board, o), kText, 6, 14, "Arial", FALSE, FALSE))
        return Failed("GLListBox m_WaitMenu.m_pBoard");
    if (!Make(m_pTime, GLBaseID(0), sc, Offset(l.time, o), "", kText, 6, 14, "Arial", FALSE))
        return Failed("GLLabel m_WaitMenu.m_pTime");
    m_pScreen = sc;
    return BuildStatus::Done();
}

void t_WaitMenu::Show() {
    if (!IsBuilt()) return;
    panels::Show(m_pBack);
    panels::Show(m_pAbort);
    panels::Show(m_pBoard);
    panels::Show(m_pTime);
    for (int i = 0; i < m_nDotsShown && i < 8; ++i) panels::Show(m_pDots[i]);
    m_bShown = 1;
}

void t_WaitMenu::Hide() {
    panels::Hide(m_pBack);
    panels::Hide(m_pAbort);
    panels::Hide(m_pBoard);
    panels::Hide(m_pTime);
    for (auto& d : m_pDots) panels::Hide(d);
    m_bShown = 0;
}

void t_WaitMenu::BringToTop() {
    if (!IsBuilt()) return;
    ToTop(m_pScreen, m_pBack);
    ToTop(m_pScreen, m_pAbort);
    ToTop(m_pScreen, m_pBoard);
    ToTop(m_pScreen, m_pTime);
    for (int i = 0; i < m_nDotsShown && i < 8; ++i) ToTop(m_pScreen, m_pDots[i]);
}

// Sets only the flag that lets UpdateTime run; the background, button, board and time label become
// visible through Show.
void t_WaitMenu::RestartClock(DWORD now) {
    m_nDotsShown = 0;
    m_dwStartTick = now;
    for (auto& d : m_pDots) panels::Hide(d);
    m_bShown = 1;
}

void t_WaitMenu::UpdateTime() {
    if (!m_bShown || !IsBuilt()) return;
    // Unsigned subtraction stays right when the tick counter wraps: from 0xFFFFFF00 to 0x00000300
    // is 1024 ms, so 1 second.
    DWORD s = (platform::Tick() - m_dwStartTick) / 1000;
    // One dot for each full second up to eight: 3500 ms gives three dots, 20 seconds gives eight.
    m_nDotsShown = s < 8 ? int(s) : 8;
    for (int i = 0; i < m_nDotsShown; ++i) panels::Show(m_pDots[i]);
    if (!m_pTime.empty()) m_pTime->ChangeText(WaitClock(unsigned(s)).c_str());
}

void t_WaitMenu::AddBoardLine(const char* text) {
    if (m_pBoard.empty()) return;
    m_pBoard->AddString(text ? text : "", -1);
    m_pBoard->ScrollToEnd();
}
