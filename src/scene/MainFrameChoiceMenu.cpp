// The tile-choice menu: several possible chows or kongs shown as tile pictures; a single
// possibility is sent at once without the menu.
#include <cstdio>

#include "frame/CMainFrame.h"
#include "widgets/WidgetCodes.h"

namespace {

constexpr int kChoiceK = 2;

}  // namespace

// The open flag is set first and cleared on every path that shows no menu, since a set flag blocks
// the next call and lets PickChiChoice act.
void CMainFrame::PopChiMenu() {
    if (m_fChiMenuOpen.IsSet()) return;
    m_fChiMenuOpen.Set();
    std::vector<MeldRecord> options;
    m_Checker.FindChi(m_Rule.GetLastDiscard(), m_Rule.GetHand(m_Rule.GetMySeat()), &options);
    if (options.empty()) {
        m_fChiMenuOpen.Clear();
        m_fCanChi.Clear();
        return;
    }
    if (options.size() > 3) options.resize(3);  // a run has at most three places for the tile
    // With one possibility nothing is left to choose, so the flag is dropped before the claim goes
    // out and PickChiChoice has nothing to answer.
    if (options.size() == 1) {
        m_fChiMenuOpen.Clear();
        ActionChi(options[0].GetTile0(), options[0].GetTile2());
        return;
    }
    std::vector<std::unique_ptr<GLTileImage>> pictures;
    // Entry j keeps the first tile of option j, the key by which PickChiChoice finds the run
    // again. The cut to three options above keeps j inside the array.
    int codes[4] = {};
    for (size_t j = 0; j < options.size(); ++j) {
        codes[j] = options[j].GetTile0();
        // Each option adds two pictures, so option j owns pictures 2j and 2j+1: three options give
        // six. They show the two tiles that ActionChi would receive.
        for (TileCode t : {options[j].GetTile0(), options[j].GetTile2()}) {
            auto face = MakeFace(0, KindOf(t), GLBaseID(kChoiceK));
            if (!face) {
                // Without this a failed picture would leave the flag set and block every later
                // chow menu. The faces made so far are freed with the vector.
                m_fChiMenuOpen.Clear();
                FailStep("Failed to create GLTileImage tips");
                return;
            }
            pictures.push_back(std::move(face));
        }
    }
    m_TileMenu.Open(t_TileMenu::CHI, int(options.size()), codes, std::move(pictures));
    KeepPanelsOnTop();
}

// Each shown panel is raised above the ones before it, so the query menu ends topmost when several
// are open. Both menu functions call this after opening the tile menu, which could otherwise cover
// them.
void CMainFrame::KeepPanelsOnTop() {
    if (m_PictureMenu.m_bShown) m_PictureMenu.BringToTop();
    if (m_PhraseMenu.m_bShown) m_PhraseMenu.BringToTop();
    if (m_ListMenu.m_bShown) m_ListMenu.BringToTop();
    if (m_QueryMenu.m_bShown) m_QueryMenu.BringToTop();
}

void CMainFrame::PopGangMenu() {
    if (m_fGangMenuOpen.IsSet()) return;
    m_fGangMenuOpen.Set();
    const int my = m_Rule.GetMySeat();
    const std::vector<TileCode>& hand = m_Rule.GetHand(my);
    const std::vector<MeldRecord>& melds = m_Rule.GetMelds(my);
    std::vector<MeldRecord> kongs;
    m_Checker.FindAnGang(hand, &kongs);
    std::vector<int> codes;
    // At zero every concealed kong and every hand tile that extends a meld is a candidate.
    // Otherwise only the tile just drawn may form one.
    if (m_Rule.GetTing(my) == 0) {
        for (const MeldRecord& k : kongs) codes.push_back(k.GetTile0());
        for (TileCode t : hand)
            if (m_Checker.FindBuGang(t, melds, nullptr)) codes.push_back(t);
    } else {
        // This branch yields at most one code, so it never opens the menu. A last tile of zero
        // adds nothing.
        const TileCode last = m_Rule.GetLastDrawn();
        bool ownKong = false;
        for (const MeldRecord& k : kongs) ownKong = ownKong || IsSameKind(k.GetTile0(), last);
        if (last != 0 && (ownKong || m_Checker.FindBuGang(last, melds, nullptr))) codes.push_back(last);
    }
    // Both pick functions mask the selection to 0 to 3, so a fifth entry could not be chosen.
    // Concealed kongs were added first and survive the cut before added ones.
    if (codes.size() > 4) codes.resize(4);
    if (codes.empty()) {
        m_fGangMenuOpen.Clear();
        m_fCanAnGang.Clear();
        m_fCanBuGang.Clear();
        return;
    }
    if (codes.size() == 1) {
        m_fGangMenuOpen.Clear();
        // The concealed kong is tried first and compared by kind, because the drawn tile need not
        // be the record's first tile. Without a match control falls through to the added kong.
        if (m_fCanAnGang.IsSet()) {
            for (const MeldRecord& k : kongs)
                if (IsSameKind(k.GetTile0(), codes[0])) return ActionAnGang(k.GetTile0(), k.GetTile1(), k.GetTile2(), k.GetTile3());
        }
        if (m_fCanBuGang.IsSet()) ActionBuGang(codes[0]);
        return;
    }
    std::vector<std::unique_ptr<GLTileImage>> pictures;
    for (size_t i = 0; i < codes.size(); ++i) {
        auto face = MakeFace(0, KindOf(codes[i]), GLBaseID(kChoiceK));
        if (!face) {
            m_fGangMenuOpen.Clear();
            char text[64];
            std::snprintf(text, sizeof text, "Failed to create GLTileImage tips[%zu]", i);
            FailStep(text);
            return;
        }
        pictures.push_back(std::move(face));
    }
    m_TileMenu.Open(t_TileMenu::GANG, int(codes.size()), codes.data(), std::move(pictures));
    KeepPanelsOnTop();
}

// The cleared flag makes a second pick do nothing. The runs are searched again instead of being
// kept from the opening, so a choice that no longer fits the hand or the discard sends nothing.
void CMainFrame::PickChiChoice() {
    if (m_fChiMenuOpen.IsClear()) return;
    m_fChiMenuOpen.Clear();
    m_TileMenu.Hide();
    // The mask keeps the index within four codes: a selection of 5 would read entry 1.
    const int code = m_TileMenu.m_nCodes[m_TileMenu.m_nSelected & 3];
    std::vector<MeldRecord> options;
    m_Checker.FindChi(m_Rule.GetLastDiscard(), m_Rule.GetHand(m_Rule.GetMySeat()), &options);
    if (options.empty()) {
        m_fCanChi.Clear();
        return;
    }
    for (const MeldRecord& o : options)
        if (o.GetTile0() == code) return ActionChi(o.GetTile0(), o.GetTile2());
}

void CMainFrame::PickGangChoice() {
    if (m_fGangMenuOpen.IsClear()) return;
    m_fGangMenuOpen.Clear();
    m_TileMenu.Hide();
    const int code = m_TileMenu.m_nCodes[m_TileMenu.m_nSelected & 3];
    const int my = m_Rule.GetMySeat();
    // A code from the menu may mean either kind of kong. The meld test comes first, and only a
    // tile that extends no meld is looked up among the concealed ones.
    if (m_Checker.FindBuGang(code, m_Rule.GetMelds(my), nullptr)) return ActionBuGang(code);
    std::vector<MeldRecord> kongs;
    m_Checker.FindAnGang(m_Rule.GetHand(my), &kongs);
    if (kongs.empty()) {
        m_fCanAnGang.Clear();
        m_fCanBuGang.Clear();
        return;
    }
    // An exact comparison is enough here, since the menu stored GetTile0 itself for concealed
    // kongs.
    for (const MeldRecord& k : kongs)
        if (k.GetTile0() == code) return ActionAnGang(k.GetTile0(), k.GetTile1(), k.GetTile2(), k.GetTile3());
}

// When no menu is shown the permissions stay as they are. Otherwise they go together with both
// open flags, so a late pick finds nothing to act on.
void CMainFrame::HideChoiceMenu() {
    if (!m_TileMenu.m_bShown) return;
    for (t_Flag* f : {&m_fCanChi, &m_fCanAnGang, &m_fCanBuGang, &m_fChiMenuOpen, &m_fGangMenuOpen}) f->Clear();
    m_TileMenu.Hide();
}

void CMainFrame::DeleteTileMenuWidgets() { m_TileMenu.Release(); }
