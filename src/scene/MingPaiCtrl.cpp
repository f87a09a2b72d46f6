/*
 * Each meld place is put into one of its looks by a single call that sets four pictures and the
 * state together, so no picture of the previous look stays visible. The control above it orders
 * the overlapping places and empties them between uses.
 */
#include "scene/MingPaiCtrl.h"

void t_MingPaiSlot::Set(bool lower, bool top, bool lowerBack, bool topBack, int state) {
    ShowImage(m_pLower, lower);
    ShowImage(m_pTop, top);
    ShowImage(m_pLowerBack, lowerBack);
    ShowImage(m_pTopBack, topBack);
    m_nState = state;
}

void t_MingPaiSlot::ShowOpen() { Set(true, false, false, false, OPEN); }
void t_MingPaiSlot::ShowKong() { Set(true, true, false, false, KONG); }
void t_MingPaiSlot::ShowAnGangTop() { Set(false, true, true, false, CLOSED_OPEN_TOP); }
void t_MingPaiSlot::ShowAnGang() { Set(false, false, true, true, CLOSED); }
void t_MingPaiSlot::Hide() { Set(false, false, false, false, m_nState); }

// Faces are drawn into the lower and top pictures, so a reused place needs its blanks copied back
// or old faces would remain.
void t_MingPaiSlot::ResetImages() {
    if (!m_pLower.empty() && !m_pBlankLower.empty()) m_pLower->CopyFrom(m_pBlankLower.get());
    if (!m_pTop.empty() && !m_pBlankTop.empty()) m_pTop->CopyFrom(m_pBlankTop.get());
}

void t_MingPaiCtrl::Raise(int k) {
    t_MingPaiSlot& s = m_Slots[k];
    for (t_ImageHolder* h : {&s.m_pLowerBack, &s.m_pLower, &s.m_pTopBack, &s.m_pTop})
        if (!h->empty()) BringToTop(h->get());
}

void t_MingPaiCtrl::SortLayers() {
    // The place raised last ends highest, here place 2.
    for (int k : {0, 3, 1, 2}) Raise(k);
}

void t_MingPaiCtrl::SortLayersRight() {
    for (int k : {3, 2, 1, 0}) Raise(k);
}

void t_MingPaiCtrl::SortLayersLeft() {
    for (int k : {0, 1, 2, 3}) Raise(k);
}

void t_MingPaiCtrl::Clear() {
    for (t_MingPaiSlot& s : m_Slots) {
        s.ResetImages();
        s.Hide();
    }
    m_nCount = 0;
}
