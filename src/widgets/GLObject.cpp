/*
 * Keeps a widget's rectangle and flags, and turns input hooks into messages posted through the
 * screen. The screen holds one pointer each for hover, focus and drag, which the hooks here read
 * and replace. A drag takes two left presses, the first picking the widget up and the second
 * dropping it.
 */
#include "widgets/GLObject.h"

#include "widgets/GLScreen.h"
#include "widgets/WidgetCodes.h"

GLObject::GLObject() = default;

GLObject::~GLObject() {
    // Hover, focus and drag references must not outlive the widget, nor may a listed entry.
    if (m_pScreen) m_pScreen->ForgetObject(this);
}

// The tooltip delay counts from this tick, so a hovered widget that moves or hides waits out the
// full delay again.
void GLObject::RestartHoverTickIfHovered() {
    if (m_pScreen && m_pScreen->GetHoverObject() == this) m_pScreen->SetHoverTick(m_pScreen->Now());
}

void GLObject::MoveTo(int x, int y) {
    int w = GetWidth(), h = GetHeight();
    m_rcRect = RECT{x, y, x + w, y + h};
    RestartHoverTickIfHovered();
}

void GLObject::SetRect(int left, int top, int right, int bottom) {
    m_rcRect = RECT{left, top, right, bottom};
    RestartHoverTickIfHovered();
}

void GLObject::Active() { m_bActive = TRUE; }

void GLObject::DeActive() {
    m_bActive = FALSE;
    RestartHoverTickIfHovered();
}

// Right and bottom edges count as inside: a widget from 0 to 10 has width 10 but also takes x =
// 10, so neighbours sharing an edge both hit there.
BOOL GLObject::PtIn(int x, int y) {
    return x >= m_rcRect.left && x <= m_rcRect.right && y >= m_rcRect.top && y <= m_rcRect.bottom;
}

void GLObject::OnLButtonDown(WPARAM wParam, LPARAM lParam) {
    DoDrag(wParam, lParam);
    Notify(GLN_LBUTTONDOWN, wParam, lParam);
}

void GLObject::OnLButtonUp(WPARAM wParam, LPARAM lParam) { Notify(GLN_LBUTTONUP, wParam, lParam); }

void GLObject::OnRButtonUp(WPARAM wParam, LPARAM lParam) { Notify(GLN_RBUTTONUP, wParam, lParam); }

void GLObject::OnMouseMove(WPARAM wParam, LPARAM lParam) {
    if (m_pScreen && m_pScreen->GetHoverObject() != this) {
        m_pScreen->SetHoverObject(this);
        m_pScreen->SetHoverTick(m_pScreen->Now());
    }
    Notify(GLN_MOUSEMOVE, wParam, lParam);
}

void GLObject::SetAcceptDrop(BOOL accept) { m_bAcceptDrop = accept; }

void GLObject::SetDraggable(BOOL draggable) { m_bDraggable = draggable; }

BOOL GLObject::AcceptsDrop() { return m_bAcceptDrop; }

void GLObject::OnDragBegin(WPARAM wParam, LPARAM lParam) { Notify(GLN_DRAGBEGIN, wParam, lParam); }

// The target travels as a raw pointer in wParam, so it must still exist when the posted message is
// handled.
void GLObject::OnDragEnd(GLObject* target, LPARAM lParam) {
    Notify(GLN_DRAGEND, reinterpret_cast<WPARAM>(target), lParam);
}

void GLObject::OnDropped(GLObject* source, LPARAM lParam) {
    Notify(GLN_DROPPED, reinterpret_cast<WPARAM>(source), lParam);
}

BOOL GLObject::IsTransparentAt(WPARAM, LPARAM) { return FALSE; }

void GLObject::Draw() {}

void GLObject::Restore() {}

void GLObject::OnChar(WPARAM, LPARAM) {}

void GLObject::SetFocus(WPARAM wParam, LPARAM lParam) {
    if (!m_pScreen) return;
    // The old holder goes first because its KillFocus clears the screen's pointer; called after
    // the next line, it would wipe the new focus.
    if (GLObject* old = m_pScreen->GetFocusObject()) old->KillFocus(wParam, lParam);
    m_pScreen->SetFocusObject(this);
}

void GLObject::KillFocus(WPARAM, LPARAM) {
    if (m_pScreen) m_pScreen->SetFocusObject(nullptr);
}

void GLObject::OnMouseLeave(WPARAM, LPARAM) {
    if (m_pScreen && m_pScreen->GetHoverObject() == this) m_pScreen->SetHoverObject(nullptr);
}

void GLObject::OnKeyDown(WPARAM wParam, LPARAM lParam) { Notify(GLN_KEYDOWN, wParam, lParam); }

void GLObject::OnKeyUp(WPARAM wParam, LPARAM lParam) { Notify(GLN_KEYUP, wParam, lParam); }

BOOL GLObject::Notify(int code, WPARAM wParam, LPARAM lParam) {
    if (!IsActive() || !m_pScreen) return FALSE;
    return m_pScreen->PostNotify(UINT(m_nBaseID + code), wParam, lParam);
}

BOOL GLObject::NotifyAlways(int code, WPARAM wParam, LPARAM lParam) {
    if (!m_pScreen) return FALSE;
    return m_pScreen->PostNotify(UINT(m_nBaseID + code), wParam, lParam);
}

// The low word is x and the high word y: 0x00640032 is (50, 100), and factors of 1.5 make it (75,
// 150). Fractions are cut off.
POINT GLObject::ScaledPoint(LPARAM lParam) const {
    float sx = m_pScreen ? m_pScreen->GetScaleX() : 1.0f;
    float sy = m_pScreen ? m_pScreen->GetScaleY() : 1.0f;
    int x = int(float(lParam & 0xFFFF) * sx);
    int y = int(float((lParam >> 16) & 0xFFFF) * sy);
    return POINT{x, y};
}

void GLObject::DoDrag(WPARAM wParam, LPARAM lParam) {
    if (!m_bDraggable || !m_pScreen) return;
    POINT pt = ScaledPoint(lParam);
    if (!m_bDragging) {
        // The origin is where a refused drop returns to. The grab is the pointer's offset inside
        // the widget: left-top (100, 50) pressed at (110, 65) gives (10, 15).
        m_ptDragOrigin = POINT{m_rcRect.left, m_rcRect.top};
        m_ptGrab = POINT{pt.x - m_rcRect.left, pt.y - m_rcRect.top};
        m_bDragging = TRUE;
        OnDragBegin(wParam, lParam);
        m_pScreen->SetDragObject(this);
        return;
    }
    GLObject* target = nullptr;
    // Later entries are drawn over earlier ones, so walking from the end meets the topmost first.
    // The first solid hit decides: if it takes no drops, widgets beneath it are not tried.
    for (int i = m_pScreen->GetObjectCount() - 1; i >= 0; --i) {
        GLObject* o = m_pScreen->GetObjectAt(i);
        if (!o || o == this || !o->IsActive()) continue;
        if (!o->PtIn(pt.x, pt.y)) continue;
        if (o->IsPixelTest() && o->IsTransparentAt(wParam, lParam)) continue;
        target = o->AcceptsDrop() ? o : nullptr;
        break;
    }
    if (target) {
        // Both hooks run while the drag is still marked, and must leave this widget alive because
        // the lines below still use it.
        OnDragEnd(target, lParam);
        target->OnDropped(this, lParam);
    } else {
        MoveTo(m_ptDragOrigin.x, m_ptDragOrigin.y);
    }
    m_pScreen->SetDragObject(nullptr);
    m_bDragging = FALSE;
}
