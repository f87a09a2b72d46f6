// The table on screen against the state of the hand, for soak runs and tests: the wall, the
// river, the own hand and every seat's melds and flowers must show what m_Rule holds.
#include <string>

#include "frame/CMainFrame.h"

namespace {

void Compare(std::string& out, const std::string& what, int shown, int held) {
    if (shown == held) return;
    if (!out.empty()) out += "; ";
    out += what + " shows " + std::to_string(shown) + ", the state holds " + std::to_string(held);
}

}  // namespace

std::string CMainFrame::SceneMismatch() {
    // Only a hand in play, with nothing being dealt, sorted, drawn for or thrown, and no own
    // request on its way (a discard leaves the hand on screen before the server takes it).
    for (const t_Flag* busy : {&m_fHandOver, &m_fRequestSent, &m_fDealing, &m_fSorting, &m_fSeatAnime,
                               &m_fDiceRolling, &m_fDiceReveal})
        if (busy->IsSet()) return {};
    if (m_fHandLaid.IsClear() || m_bDealAfterDice) return {};
    std::string out;
    Compare(out, "the wall", m_BiPaiCtrl.GetCount(), int(m_Rule.GetWall().size()));
    Compare(out, "the river", m_HePaiCtrl.GetCount(),
            int(m_Rule.GetDiscards().size()) + (m_Rule.GetLastDiscard() != 0 ? 1 : 0));
    const std::vector<TileCode>& own = m_Rule.GetHand(m_Rule.GetMySeat());
    const t_ShouPaiCtrl& hand = m_ShouPaiCtrl[SEAT_DOWN];
    if (!own.empty()) Compare(out, "the own hand", hand.m_nUsed - 1 + (hand.m_nDrawn ? 1 : 0), int(own.size()));
    for (int seat = 0; seat < 4; ++seat) {
        const int pos = ConvertPos(seat);
        if (pos < 0 || pos > 3) continue;
        const std::string who = "seat " + std::to_string(seat);
        Compare(out, who + "'s melds", m_MingPaiCtrl[pos].m_nCount, int(m_Rule.GetMelds(seat).size()));
        Compare(out, who + "'s flowers", m_HuaPaiCtrl[pos].GetCount(), int(m_Rule.GetFlowers(seat).size()));
    }
    return out;
}
