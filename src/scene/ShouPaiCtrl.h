// One seat's hand on screen: 14 places, slot 0 the newly drawn tile's place at the right end,
// slot 13 the leftmost of a full hand. Operations take a tile index i counted from the left
// (slot used - 1 - i); an index that gives no slot 0 to 13 is ignored.
#pragma once

#include <memory>

#include "rules/TileCode.h"
#include "scene/TileSlot.h"

class GLScreen;

class t_ShouPaiCtrl {
public:
    static constexpr int CAPACITY = 14;

    // Slot of tile index i, or -1.
    int SlotOf(int i) const {
        int s = m_nUsed - 1 - i;
        return s >= 0 && s < CAPACITY ? s : -1;
    }
    t_TileSlot* Slot(int s) { return s >= 0 && s < CAPACITY ? &m_Slots[s] : nullptr; }

    // Draws the face into the standing picture of tile i (own hand: with the standing table),
    // records its kind, state STAND; the face is deleted; show: the slot shows its state.
    void SetTile(std::unique_ptr<GLTileImage> face, int i, int kind, bool show);
    // i = -1 lifts every slot in use not yet lifted; otherwise lowers the others and lifts
    // tile i, unless it is lifted already.
    void RaiseTile(int i);
    void LowerTile(int i);
    void RaiseSlot(int s);
    void LowerSlot(int s);
    // Slots 1 to used - 1 standing, slot 0 too when asked.
    void ShowAllStand(bool withSlot0);
    // Slots 1 to used - 1 shown in their state, from used on hidden; slot 0 shown while a
    // drawn tile is there, else hidden.
    void ShowInUse();
    void HideAll();
    // The table reset of a new hand.
    void Reset();
    bool IsRaised(int s) const { return s >= 0 && s < CAPACITY && m_nRaised[s] != 0; }

    GLScreen* m_pScreen = nullptr;
    t_TileSlot m_Slots[CAPACITY];
    int m_nStandKind[CAPACITY] = {NO_KIND, NO_KIND, NO_KIND, NO_KIND, NO_KIND, NO_KIND, NO_KIND,
                                  NO_KIND, NO_KIND, NO_KIND, NO_KIND, NO_KIND, NO_KIND, NO_KIND};
    int m_nLyingKind[CAPACITY] = {NO_KIND, NO_KIND, NO_KIND, NO_KIND, NO_KIND, NO_KIND, NO_KIND,
                                  NO_KIND, NO_KIND, NO_KIND, NO_KIND, NO_KIND, NO_KIND, NO_KIND};
    int m_nRaised[CAPACITY] = {};
    int m_nDrawn = 0;
    int m_nCapacity = CAPACITY;
    int m_nUsed = CAPACITY;
    int m_nSelection = CAPACITY - 1;
    int m_nRaiseStep = 0;
    int m_nLowerStep = 0;
    const t_PosTable<14>* m_pStandTable = nullptr;
    const t_PosTable<14>* m_pLyingTable = nullptr;
};
