/*
 * Tracks which places of the wall are still filled and mirrors that in the pictures.
 * ComputeWallBreak turns a seat and a dice total into two neighbouring places; Restore starts the
 * front and back cursors there and replays the tiles already taken. The cursors then move in
 * opposite directions around the sides and share the one counter m_nLeft, which decides when the
 * wall is empty. It is 0 until Restore succeeds, so earlier draws are refused.
 */
#include "scene/BiPaiCtrl.h"

#include "widgets/GLImage.h"

namespace {

// Screen positions 1 (right) and 3 (left) are wall sides 3 and 1.
int SideOfPosition(int pos) { return pos == 1 ? 3 : pos == 3 ? 1 : pos; }

}  // namespace

bool IsDiceTotal(int total) { return total >= 3 && total <= 18; }

bool ComputeWallBreak(int screenPos, int diceTotal, bool newCycle, t_WallBreak* out) {
    if (screenPos < 0 || screenPos > 3 || !IsDiceTotal(diceTotal)) return false;
    int side = SideOfPosition(screenPos);
    // Outside a new cycle the dice count seats from the dealer, who counts as one: position 0 with
    // total 7 gives (0 + 7 - 1) % 4 = 2, so side 2, front stack 7 and back stack 6.
    if (!newCycle) side = SideOfPosition(((screenPos + diceTotal - 1) % 4 + 4) % 4);
    if (diceTotal == 17) side = (side + 1) % 4;
    int stack = diceTotal % 17;
    out->front = t_WallPlace{side, stack, 0};
    // With 17 the front is stack 0 of the next side, so the back place is stack 16 of the side
    // before it.
    out->back = diceTotal == 17 ? t_WallPlace{(side + 3) % 4, 16, 0} : t_WallPlace{side, stack - 1, 0};
    return true;
}

t_BiPaiCtrl::t_BiPaiCtrl() = default;

t_BiPaiCtrl::~t_BiPaiCtrl() { DeleteImages(); }

bool t_BiPaiCtrl::Restore(int screenPos, int diceTotal, int takenFromBack, int left, bool newCycle) {
    t_WallBreak b;
    if (!ComputeWallBreak(screenPos, diceTotal, newCycle, &b)) return false;
    if (left < 0 || left > m_nTotal || takenFromBack < 0 || takenFromBack > m_nTotal - left) return false;
    m_nLeft = m_nTotal;
    for (int& p : m_bPresent) p = 1;
    m_Break = m_Front = b.front;
    m_Back = b.back;
    // With 136 tiles in all, 2 taken from the back and 80 left, 54 steps are replayed at the
    // front.
    const int fromFront = m_nTotal - takenFromBack - left;
    for (int i = 0; i < fromFront; ++i) TakeFrontStep();
    for (int i = 0; i < takenFromBack; ++i) TakeBackStep();
    return true;
}

void t_BiPaiCtrl::TakeFrontStep() {
    // The steps do not test for an empty wall; callers check the count first.
    --m_nLeft;
    m_bPresent[m_Front.Index()] = 0;
    if (m_Front.layer == 0) {
        m_Front.layer = 1;
        return;
    }
    m_Front.layer = 0;
    if (++m_Front.stack == STACKS) {
        m_Front.stack = 0;
        m_Front.side = (m_Front.side + 1) % SIDES;
    }
}

void t_BiPaiCtrl::TakeBackStep() {
    --m_nLeft;
    m_bPresent[m_Back.Index()] = 0;
    if (m_Back.layer == 0) {
        m_Back.layer = 1;
        return;
    }
    m_Back.layer = 0;
    if (--m_Back.stack < 0) {
        m_Back.stack = STACKS - 1;
        // Adding 3 modulo 4 goes back one side without a negative index.
        m_Back.side = (m_Back.side + 3) % SIDES;
    }
}

bool t_BiPaiCtrl::TakeFront(bool show) {
    if (m_nLeft <= 0) return false;
    TakeFrontStep();
    if (show) Show();
    return true;
}

bool t_BiPaiCtrl::TakeBack() {
    if (m_nLeft <= 0) return false;
    TakeBackStep();
    Show();
    return true;
}

void t_BiPaiCtrl::Show() {
    for (int s = 0; s < SIDES; ++s)
        for (int k = 0; k < STACKS; ++k)
            for (int l = 0; l < LAYERS; ++l)
                if (GLImage* image = m_pImages[s][k][l]) {
                    // Must match t_WallPlace::Index, by which the steps clear these flags.
                    if (m_bPresent[s * 34 + k * 2 + l])
                        image->Active();
                    else
                        image->DeActive();
                }
}

void t_BiPaiCtrl::Hide() {
    for (auto& side : m_pImages)
        for (auto& stack : side)
            for (GLImage* image : stack)
                if (image) image->DeActive();
}

void t_BiPaiCtrl::DeleteImages() {
    for (auto& side : m_pImages)
        for (auto& stack : side)
            for (GLImage*& image : stack) {
                delete image;
                image = nullptr;
            }
}
