// The four wind tiles of the seat draw, one per screen position: a blank open tile, the open
// tile that gets the wind's face, and the closed tile.
#pragma once

#include "scene/TileFace.h"

class GLScreen;

class t_SeatWindCtrl {
public:
    static constexpr int COUNT = 4;

    // Hides closed tile i and shows open tile i; -1 does so for all four.
    void Reveal(int i);
    // Shows the closed tiles and hides the open ones.
    void Conceal();
    void Hide();
    // The open tile of place i redrawn from its blank with the face (record i of the table).
    void Compose(int i, GLTileImage* face);

    GLScreen* m_pScreen = nullptr;
    const t_PosTable<4>* m_pTable = nullptr;
    int m_nCount = COUNT;
    t_ImageHolder m_pBlankOpen[COUNT];
    t_ImageHolder m_pClosed[COUNT];
    t_ImageHolder m_pOpen[COUNT];
};
