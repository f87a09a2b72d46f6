// A row of places filled one after the other: a seat's flowers (8 places) and the river of
// all seats' discards (84 places). Place n shows the n-th tile; count places are shown.
#pragma once

#include <memory>

#include "scene/TileFace.h"

template <int C>
class t_TileRowCtrl {
public:
    static constexpr int CAPACITY = C;

    // The face drawn into place (wiped first) with record place of the table; the face is
    // deleted; show: the row is shown. A place outside the row is ignored.
    void Add(std::unique_ptr<GLTileImage> face, int place, bool show) {
        if (place < 0 || place >= C) return;
        if (m_pTable) DrawFaceInto(m_pBlank[place].get(), m_pPlaces[place].get(), face.get(), (*m_pTable)[place]);
        if (show) Show();
    }
    // Places 0 to count - 1 shown, the others hidden.
    void Show() {
        for (int i = 0; i < C; ++i) ShowImage(m_pPlaces[i], i < m_nCount);
    }
    void SetCount(int n, bool show) {
        m_nCount = n < 0 ? 0 : n > C ? C : n;
        if (show) Show();
    }
    void Advance(bool show) { SetCount(m_nCount + 1, show); }
    // Add at the newest place.
    void SetSlot(std::unique_ptr<GLTileImage> face, bool show) { Add(std::move(face), m_nCount - 1, show); }
    // One more place shown, with the face in it; false when the row is full.
    bool Append(std::unique_ptr<GLTileImage> face) {
        if (m_nCount >= C) return false;
        Advance(true);
        Add(std::move(face), m_nCount - 1, true);
        return true;
    }
    bool IsFull() const { return m_nCount >= C; }
    int GetCount() const { return m_nCount; }

    t_ImageHolder m_pBlank[C];
    t_ImageHolder m_pPlaces[C];
    int m_nCapacity = C;
    int m_nCount = 0;
    const t_PosTable<C>* m_pTable = nullptr;
};

using t_HuaPaiCtrl = t_TileRowCtrl<8>;
using t_HePaiCtrl = t_TileRowCtrl<84>;
