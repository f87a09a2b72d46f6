/*
 * Keeps at most one of a place's three pictures visible and remembers which in m_nState. The Show
 * functions change picture and state together, while the Set functions draw and set the state
 * only, so a Show must follow to make the new look visible.
 */
#include "scene/TileSlot.h"

void t_TileSlot::ShowStand() {
    ShowImage(m_pLying, false);
    ShowImage(m_pBack, false);
    ShowImage(m_pStand, true);
    m_nState = STAND;
}

void t_TileSlot::ShowFace() {
    ShowImage(m_pStand, false);
    ShowImage(m_pBack, false);
    ShowImage(m_pLying, true);
    m_nState = FACE;
}

void t_TileSlot::ShowBack() {
    ShowImage(m_pStand, false);
    ShowImage(m_pLying, false);
    ShowImage(m_pBack, true);
    m_nState = BACK;
}

void t_TileSlot::Hide() {
    ShowImage(m_pStand, false);
    ShowImage(m_pLying, false);
    ShowImage(m_pBack, false);
}

void t_TileSlot::Show() {
    switch (m_nState) {
    case FACE: ShowFace(); break;
    case BACK: ShowBack(); break;
    default: ShowStand(); break;
    }
}

// Moves the standing picture only. The distance from home is not stored here, so SetStandFace
// needs it as dy.
void t_TileSlot::MoveBy(int dx, int dy) {
    if (m_pStand.empty()) return;
    m_pStand->MoveTo(m_pStand->GetX() + dx, m_pStand->GetY() + dy);
}

void t_TileSlot::SetStandFace(GLTileImage* face, const t_PosRecord& record, int dy) {
    DrawFaceInto(m_pBlankStand.get(), m_pStand.get(), face, record, dy);
    m_nState = STAND;
}

void t_TileSlot::SetLyingFace(GLTileImage* face, const t_PosRecord& record) {
    DrawFaceInto(m_pBlankLying.get(), m_pLying.get(), face, record);
    m_nState = FACE;
}

bool t_TileSlot::HitTest(int x, int y) const {
    // A hidden slot keeps its STAND state, so IsActive is asked as well.
    if (m_nState != STAND || m_pStand.empty() || !m_pStand->IsActive()) return false;
    RECT r = m_pStand->GetRect();
    return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}
