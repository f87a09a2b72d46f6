// A seat's melds on screen: four meld places, each a lower row of three tiles and a top tile
// (the fourth of a kong), both face up or face down. Record 4k + j of the position table:
// j = 0 to 2 the lower row, 3 the top tile of place k.
#pragma once

#include "scene/TileFace.h"

class GLScreen;

class t_MingPaiSlot {
public:
    enum State { OPEN = 0, KONG = 1, CLOSED_OPEN_TOP = 2, CLOSED = 3 };

    void ShowOpen();
    void ShowKong();
    void ShowAnGangTop();
    void ShowAnGang();
    void Hide();  // the state stays
    void ResetImages();

    t_ImageHolder m_pBlankLower;
    t_ImageHolder m_pLower;
    t_ImageHolder m_pBlankTop;
    t_ImageHolder m_pTop;
    t_ImageHolder m_pLowerBack;
    t_ImageHolder m_pTopBack;
    int m_nState = OPEN;

private:
    void Set(bool lower, bool top, bool lowerBack, bool topBack, int state);
};

class t_MingPaiCtrl {
public:
    static constexpr int CAPACITY = 4;

    // Draw order of the overlapping meld pictures: each visited place brings its lower back,
    // lower, top back and top to the top of the draw list.
    void SortLayers();       // places 0, 3, 1, 2 (own and top seat)
    void SortLayersRight();  // 3, 2, 1, 0
    void SortLayersLeft();   // 0, 1, 2, 3
    // Every place reset and hidden, count 0.
    void Clear();
    bool IsFull() const { return m_nCount >= CAPACITY; }

    GLScreen* m_pScreen = nullptr;
    const t_PosTable<16>* m_pTable = nullptr;
    int m_nCount = 0;
    int m_nCapacity = CAPACITY;
    t_MingPaiSlot m_Slots[CAPACITY];

private:
    void Raise(int k);
};
