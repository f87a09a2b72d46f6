// The wall on screen: 4 sides x 17 stacks x 2 layers of face-down pictures, which of them are
// still in the wall, where it was broken and where the next normal draw (front) and the next
// replacement draw (back) are taken. Sides are numbered 0 down, 1 left, 2 top, 3 right: the
// left and right sides are swapped against the screen positions. The tile codes still in the
// wall are the rules state's list; the handlers shorten it themselves.
#pragma once

#include "platform/win_types.h"

class GLImage;

struct t_WallPlace {
    int side = 0;
    int stack = 0;
    int layer = 0;

    int Index() const { return side * 34 + stack * 2 + layer; }
    bool operator==(const t_WallPlace& o) const { return side == o.side && stack == o.stack && layer == o.layer; }
};

// The break of the wall: the side and stack of the first front place from the dealer's
// screen position and the dice total (3 to 18), and the back place before it.
struct t_WallBreak {
    t_WallPlace front;
    t_WallPlace back;
};
bool IsDiceTotal(int total);
// False for a position outside 0 to 3 or a total outside 3 to 18.
bool ComputeWallBreak(int screenPos, int diceTotal, bool newCycle, t_WallBreak* out);

class t_BiPaiCtrl {
public:
    static constexpr int SIDES = 4, STACKS = 17, LAYERS = 2, TOTAL = 136;

    t_BiPaiCtrl();
    ~t_BiPaiCtrl();
    t_BiPaiCtrl(const t_BiPaiCtrl&) = delete;
    t_BiPaiCtrl& operator=(const t_BiPaiCtrl&) = delete;

    // Opens the wall at the dealer's break, then takes total - takenFromBack - left tiles from
    // the front and takenFromBack from the back, without showing. False, and nothing changed,
    // for a bad position, dice total or counts.
    bool Restore(int screenPos, int diceTotal, int takenFromBack, int left, bool newCycle);
    // One tile from the front or the back; false (nothing changed) when the wall is empty.
    bool TakeFront(bool show);
    bool TakeBack();
    void Show();
    void Hide();
    int GetCount() const { return m_nLeft; }
    bool IsPresent(const t_WallPlace& p) const { return m_bPresent[p.Index()] != 0; }
    void DeleteImages();

    GLImage* m_pImages[SIDES][STACKS][LAYERS] = {};
    int m_bPresent[TOTAL] = {};
    t_WallPlace m_Break;
    t_WallPlace m_Front;
    t_WallPlace m_Back;
    int m_nLeft = 0;
    int m_nTotal = TOTAL;

private:
    void TakeFrontStep();
    void TakeBackStep();
};
