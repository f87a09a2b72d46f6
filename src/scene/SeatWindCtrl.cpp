/*
 * Switches each seat's wind tile between its closed and open picture, or hides both, and draws the
 * wind's face into the open one.
 */
#include "scene/SeatWindCtrl.h"

void t_SeatWindCtrl::Reveal(int i) {
    for (int k = 0; k < COUNT; ++k) {
        if (i != -1 && k != i) continue;
        ShowImage(m_pClosed[k], false);
        ShowImage(m_pOpen[k], true);
    }
}

void t_SeatWindCtrl::Conceal() {
    for (int k = 0; k < COUNT; ++k) {
        ShowImage(m_pClosed[k], true);
        ShowImage(m_pOpen[k], false);
    }
}

void t_SeatWindCtrl::Hide() {
    for (int k = 0; k < COUNT; ++k) {
        ShowImage(m_pClosed[k], false);
        ShowImage(m_pOpen[k], false);
    }
}

void t_SeatWindCtrl::Compose(int i, GLTileImage* face) {
    // A bad index or an unset table leaves the picture as it was.
    if (i < 0 || i >= COUNT || !m_pTable) return;
    DrawFaceInto(m_pBlankOpen[i].get(), m_pOpen[i].get(), face, (*m_pTable)[i]);
}
