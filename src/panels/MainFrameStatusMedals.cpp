// The medal slots of the seat status panels: their animation from the render step and the
// paging of a player's medals four at a time.
#include <algorithm>

#include "frame/CMainFrame.h"
#include "platform/Clock.h"

void CMainFrame::AnimeStatus() {
    static DWORD last = 0;
    const DWORD now = platform::Tick();
    // The unsigned difference stays right when the tick count wraps: from 0xFFFFFFF0 to 0x30 is
    // 64, so the frames move on. Calls less than 50 ms after the last step do nothing.
    if (DWORD(now - last) < 50) return;
    AnimeStatusFrames();
    last = now;
}

void CMainFrame::AnimeStatusFrames() {
    for (t_StatusMenu& panel : m_StatusMenu)
        if (panel.m_bInUse) panel.AnimeFrames(platform::Tick());
}

void CMainFrame::StatusMedal(int pos, const char* uid) {
    if (pos < 0 || pos > 3 || !uid) return;
    const t_UserMedal& medals = m_mapMedal[uid];
    if (medals.count <= 0) return;
    // The stored count may exceed the ids held, so the smaller of the two limits what is read.
    const int count = std::min<int>(medals.count, int(medals.ids.size()));
    const int page = m_StatusMenu[pos].m_nMedalPage;
    // m_nMedalPage is the index of the first medal shown, not a page number. With 6 medals, index
    // 4 shows 2, and an index of 6 or more shows none and passes a null pointer.
    const int n = page >= count ? 0 : std::min(4, count - page);
    m_StatusMenu[pos].ShowMedals(n, n > 0 ? &medals.ids[size_t(page)] : nullptr);
}

// Moves the first shown medal by four, sets both arrows to match and redraws only if the index
// changed. The position is not checked, so callers must pass 0 to 3.
void CMainFrame::MedalPage(int pos, bool forward) {
    t_StatusMenu& panel = m_StatusMenu[pos];
    if ((forward ? panel.m_pNext : panel.m_pPrev).empty()) return;
    const t_UserMedal& medals = m_mapMedal[panel.m_UID];
    const int count = std::max(0, std::min<int>(medals.count, int(medals.ids.size())));
    const int old = panel.m_nMedalPage;
    int& page = panel.m_nMedalPage;
    if (forward) {
        if (page + 4 <= count) page += 4;
    } else {
        page = std::max(page - 4, 0);
    }
    panel.m_bPrevHidden = page == 0;
    if (panel.m_bPrevHidden) panels::Hide(panel.m_pPrev); else panels::Show(panel.m_pPrev);
    // Going forward, the arrow goes once four or fewer medals are left: with 6 medals at index 4,
    // 2 are left. Going back to index 0 of 6, 0 differs from 6 - 4 = 2, so it shows.
    panel.m_bNextHidden = forward ? (count - page <= 4) : (page == count - std::min(count, 4));
    if (panel.m_bNextHidden) panels::Hide(panel.m_pNext); else panels::Show(panel.m_pNext);
    if (page != old) StatusMedal(pos, panel.m_UID);
}

// The handler names fix the panel position: Down is 0, Right 1, Top 2 and Left 3.
LRESULT CMainFrame::OnMedalPrevDown(WPARAM, LPARAM) { MedalPage(0, false); return 0; }
LRESULT CMainFrame::OnMedalNextDown(WPARAM, LPARAM) { MedalPage(0, true); return 0; }
LRESULT CMainFrame::OnMedalPrevRight(WPARAM, LPARAM) { MedalPage(1, false); return 0; }
LRESULT CMainFrame::OnMedalNextRight(WPARAM, LPARAM) { MedalPage(1, true); return 0; }
LRESULT CMainFrame::OnMedalPrevTop(WPARAM, LPARAM) { MedalPage(2, false); return 0; }
LRESULT CMainFrame::OnMedalNextTop(WPARAM, LPARAM) { MedalPage(2, true); return 0; }
LRESULT CMainFrame::OnMedalPrevLeft(WPARAM, LPARAM) { MedalPage(3, false); return 0; }
LRESULT CMainFrame::OnMedalNextLeft(WPARAM, LPARAM) { MedalPage(3, true); return 0; }
