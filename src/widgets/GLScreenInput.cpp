/*
 * Turns window messages into calls on the screen's widgets. A mouse move goes to the last listed
 * active widget under the pointer, after any dragged widget has followed it; clicks use a hit test
 * that can also skip transparent pixels, and key messages go to the focus widget. WindowProc then
 * posts moves and unclaimed clicks to the notify window and hands each message on to the saved
 * handler.
 */
#include "widgets/GLMotionType.h"
#include "widgets/GLNotifySink.h"
#include "widgets/GLObject.h"
#include "widgets/GLScreen.h"

BOOL GLScreen::PostNotify(UINT message, WPARAM wParam, LPARAM lParam) {
    return m_hWndNotify ? m_hWndNotify->Post(message, wParam, lParam) : FALSE;
}

void GLScreen::RouteMouseMove(WPARAM wParam, LPARAM lParam, int x, int y) {
    if (m_pCursor) m_pCursor->MoveTo(x, y);
    m_ptMouse = POINT{x, y};
    // Kept because OnMouseMove below may change the hover widget, and the old one must then be
    // told.
    GLObject* before = m_pHoverObject;
    if (m_pDragObject) {
        // A dragged widget taken off the list is moved but not listed again.
        if (IndexOf(m_pDragObject) >= 0) MoveObjectTo(m_pDragObject, GetObjectCount());
        POINT grab = m_pDragObject->GetGrab();
        m_pDragObject->MoveTo(x - grab.x, y - grab.y);
    }
    bool hit = false;
    // Searched from the end of the list, where a drag has just put its widget; one widget at most
    // gets the move.
    for (int i = GetObjectCount() - 1; i >= 0; --i) {
        GLObject* o = m_vObjects[size_t(i)].object;
        if (!o->IsActive() || !o->PtIn(x, y)) continue;
        o->OnMouseMove(wParam, lParam);
        hit = true;
        break;
    }
    // A widget destroyed meanwhile is no longer the hover widget, so `before` is alive here.
    if (before && (m_pHoverObject != before || !hit)) before->OnMouseLeave(wParam, lParam);
}

GLObject* GLScreen::HitButtonTarget(WPARAM wParam, LPARAM lParam, int x, int y) const {
    for (int i = GetObjectCount() - 1; i >= 0; --i) {
        GLObject* o = m_vObjects[size_t(i)].object;
        if (!o->IsActive() || !o->PtIn(x, y)) continue;
        if (o->IsPixelTest() && o->IsTransparentAt(wParam, lParam)) continue;
        return o;
    }
    return nullptr;
}

LRESULT GLScreen::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    bool repost = false;
    // Each coordinate is an unsigned 16-bit half of lParam; the scaled value is truncated, so 301
    // at scale 0.5 gives 150.
    int x = int(float(lParam & 0xFFFF) * m_fScaleX);
    int y = int(float((lParam >> 16) & 0xFFFF) * m_fScaleY);
    {
        // Widgets that the motion worker moves are read and moved here too.
        GLMotionGate gate;
        switch (message) {
        case WM_MOUSEMOVE:
            RouteMouseMove(wParam, lParam, x, y);
            repost = true;
            break;
        case WM_LBUTTONDOWN:
        case WM_LBUTTONUP:
        case WM_RBUTTONUP:
            if (GLObject* o = HitButtonTarget(wParam, lParam, x, y)) {
                if (message == WM_LBUTTONDOWN) {
                    o->OnLButtonDown(wParam, lParam);
                    // The button handler may have removed the widget, so it is looked up by
                    // pointer before being used again.
                    if (IndexOf(o) >= 0 && m_pFocusObject != o) o->SetFocus(wParam, lParam);
                } else if (message == WM_LBUTTONUP) {
                    o->OnLButtonUp(wParam, lParam);
                } else {
                    o->OnRButtonUp(wParam, lParam);
                }
            } else {
                repost = true;
            }
            break;
        case WM_KEYDOWN:
            if (m_pFocusObject) m_pFocusObject->OnKeyDown(wParam, lParam);
            break;
        case WM_KEYUP:
            if (m_pFocusObject) m_pFocusObject->OnKeyUp(wParam, lParam);
            break;
        case WM_CHAR:
            if (m_pFocusObject) m_pFocusObject->OnChar(wParam, lParam);
            break;
        default:
            break;
        }
    }
    // Posted after the gate's scope has closed, so neither this nor the chained handler runs
    // inside it.
    if (repost) PostNotify(message, wParam, lParam);
    return ChainToSavedProc(message, wParam, lParam);
}
