// One place of a hand: the standing tile (the own hand's only picture that takes the mouse),
// the tile lying face up, the tile lying face down, and which of the three it shows.
#pragma once

#include "scene/TileFace.h"

class t_TileSlot {
public:
    enum State { STAND = 0, FACE = 1, BACK = 2 };

    void ShowStand();
    void ShowFace();
    void ShowBack();
    // Hides all three; the state stays, so Show brings the same look back.
    void Hide();
    void Show();
    void MoveBy(int dx, int dy);
    // Blank into the picture, then the face drawn at the screen rectangle; state STAND or
    // FACE; nothing shown or hidden; the face stays the caller's. dy: how far the standing
    // picture is lifted from its home place.
    void SetStandFace(GLTileImage* face, const t_PosRecord& record, int dy = 0);
    void SetLyingFace(GLTileImage* face, const t_PosRecord& record);
    // The state is STAND, the standing picture is shown and the point lies in it (left and
    // top edges in, right and bottom out).
    bool HitTest(int x, int y) const;

    t_ImageHolder m_pBlankStand;
    t_ImageHolder m_pStand;
    t_ImageHolder m_pBlankLying;
    t_ImageHolder m_pLying;
    t_ImageHolder m_pBack;
    int m_nState = STAND;
};
