/*
 * Maps tile indexes to slots and keeps each slot's picture, kind and lifted flag in step. The
 * lifted flags decide whether a move is still due, so lifting and lowering should go through
 * RaiseSlot and LowerSlot.
 */
#include "scene/ShouPaiCtrl.h"

void t_ShouPaiCtrl::SetTile(std::unique_ptr<GLTileImage> face, int i, int kind, bool show) {
    // With 11 slots in use, tile 0 is slot 10 and tile 10 is slot 0.
    int s = SlotOf(i);
    if (s < 0) return;
    m_nStandKind[s] = kind;
    // A lifted slot gets its face drawn with the raise step, so a new face does not drop the tile
    // back.
    if (m_pStandTable)
        m_Slots[s].SetStandFace(face.get(), (*m_pStandTable)[s], m_nRaised[s] ? m_nRaiseStep : 0);
    else
        m_Slots[s].m_nState = t_TileSlot::STAND;
    if (show) m_Slots[s].Show();
}

void t_ShouPaiCtrl::RaiseSlot(int s) {
    // The flag stops a second call from moving the picture another step.
    if (s < 0 || s >= CAPACITY || m_nRaised[s]) return;
    m_Slots[s].MoveBy(0, m_nRaiseStep);
    m_nRaised[s] = 1;
}

void t_ShouPaiCtrl::LowerSlot(int s) {
    if (s < 0 || s >= CAPACITY || !m_nRaised[s]) return;
    m_Slots[s].MoveBy(0, m_nLowerStep);
    m_nRaised[s] = 0;
}

void t_ShouPaiCtrl::RaiseTile(int i) {
    if (i == -1) {
        for (int s = 0; s < m_nUsed && s < CAPACITY; ++s) RaiseSlot(s);
        return;
    }
    int s = SlotOf(i);
    if (s < 0 || m_nRaised[s]) return;
    for (int k = 0; k < CAPACITY; ++k) LowerSlot(k);
    RaiseSlot(s);
}

void t_ShouPaiCtrl::LowerTile(int i) {
    if (i == -1) {
        for (int s = 0; s < CAPACITY; ++s) LowerSlot(s);
        return;
    }
    // SlotOf gives -1 for a bad index, which LowerSlot ignores.
    LowerSlot(SlotOf(i));
}

void t_ShouPaiCtrl::ShowAllStand(bool withSlot0) {
    for (int s = withSlot0 ? 0 : 1; s < m_nUsed && s < CAPACITY; ++s) m_Slots[s].ShowStand();
}

void t_ShouPaiCtrl::ShowInUse() {
    for (int s = 1; s < CAPACITY; ++s) {
        if (s < m_nUsed)
            m_Slots[s].Show();
        else
            m_Slots[s].Hide();
    }
    if (m_nDrawn)
        m_Slots[0].Show();
    else
        m_Slots[0].Hide();
}

void t_ShouPaiCtrl::HideAll() {
    for (int s = 0; s < m_nUsed && s < CAPACITY; ++s) m_Slots[s].Hide();
}

void t_ShouPaiCtrl::Reset() {
    // Runs before m_nUsed changes, since it covers the slots of the old count.
    for (int s = 1; s < m_nUsed && s < CAPACITY; ++s) m_Slots[s].ShowStand();
    m_Slots[0].ShowStand();
    m_nUsed = CAPACITY;
    m_nSelection = CAPACITY - 1;
    m_nDrawn = 0;  // no drawn tile carried into the next hand
    for (int s = 0; s < CAPACITY; ++s) m_Slots[s].Hide();
}
