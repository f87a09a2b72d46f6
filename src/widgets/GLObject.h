// Base of every widget: a rectangle of the screen with a visibility flag, a hit test, input
// hooks, a tooltip and a notification base id. Plain instances are invisible click areas.
#pragma once

#include <atomic>
#include <string>

#include "platform/win_types.h"

class GLScreen;

class GLObject {
public:
    GLObject();
    GLObject(const GLObject&) = delete;
    GLObject& operator=(const GLObject&) = delete;

    // Virtual operations, in slot order.
    virtual ~GLObject();
    virtual void MoveTo(int x, int y);
    virtual void SetRect(int left, int top, int right, int bottom);
    virtual void Active();
    virtual void DeActive();
    virtual BOOL PtIn(int x, int y);
    virtual void OnLButtonDown(WPARAM wParam, LPARAM lParam);
    virtual void OnLButtonUp(WPARAM wParam, LPARAM lParam);
    virtual void OnRButtonUp(WPARAM wParam, LPARAM lParam);
    virtual void OnMouseMove(WPARAM wParam, LPARAM lParam);
    virtual void SetAcceptDrop(BOOL accept);
    virtual void SetDraggable(BOOL draggable);
    virtual BOOL AcceptsDrop();
    virtual void OnDragBegin(WPARAM wParam, LPARAM lParam);
    virtual void OnDragEnd(GLObject* target, LPARAM lParam);
    virtual void OnDropped(GLObject* source, LPARAM lParam);
    virtual BOOL IsTransparentAt(WPARAM wParam, LPARAM lParam);
    virtual void Draw();
    virtual void Restore();
    virtual void OnChar(WPARAM wParam, LPARAM lParam);
    virtual void SetFocus(WPARAM wParam, LPARAM lParam);
    virtual void KillFocus(WPARAM wParam, LPARAM lParam);
    virtual void OnMouseLeave(WPARAM wParam, LPARAM lParam);
    virtual void OnKeyDown(WPARAM wParam, LPARAM lParam);
    virtual void OnKeyUp(WPARAM wParam, LPARAM lParam);

    void GetRect(RECT* rect) const { *rect = m_rcRect; }
    RECT GetRect() const { return m_rcRect; }
    int GetX() const { return m_rcRect.left; }
    int GetY() const { return m_rcRect.top; }
    int GetWidth() const { return m_rcRect.right - m_rcRect.left; }
    int GetHeight() const { return m_rcRect.bottom - m_rcRect.top; }
    BOOL IsActive() const { return m_bActive.load(std::memory_order_relaxed); }
    BOOL IsPixelTest() const { return m_bPixelTest; }
    BOOL IsDraggable() const { return m_bDraggable; }
    BOOL IsDragging() const { return m_bDragging; }
    GLScreen* GetScreen() const { return m_pScreen; }
    POINT GetGrab() const { return m_ptGrab; }

    void SetTooltipEnabled(BOOL on) { m_bTooltip = on; }
    BOOL IsTooltipEnabled() const { return m_bTooltip; }
    void SetTooltip(const char* text) { m_strTooltip = text ? text : ""; }
    const char* GetTooltip() const { return m_strTooltip.c_str(); }

    // The pick-up / drop step that every left button down runs first.
    void DoDrag(WPARAM wParam, LPARAM lParam);

    // Written by creators directly.
    int m_nBaseID = 0;

protected:
    // Posts m_nBaseID + code to the notification window while active and on a screen.
    BOOL Notify(int code, WPARAM wParam, LPARAM lParam);
    // Posts regardless of the active flag (buttons).
    BOOL NotifyAlways(int code, WPARAM wParam, LPARAM lParam);
    void RestartHoverTickIfHovered();
    // Constructors start shown or hidden through the virtual Active/DeActive of the class
    // being built.
    void SetShown(BOOL visible) {
        if (visible)
            Active();
        else
            DeActive();
    }
    // Mouse position of a message, scaled by the screen's factors.
    POINT ScaledPoint(LPARAM lParam) const;

    POINT m_ptDragOrigin{0, 0};
    POINT m_ptGrab{0, 0};
    RECT m_rcRect{0, 0, 0, 0};
    std::atomic<BOOL> m_bActive{TRUE};  // read by the motion worker
    BOOL m_bPixelTest = TRUE;
    GLScreen* m_pScreen = nullptr;
    BOOL m_bDraggable = FALSE;
    BOOL m_bAcceptDrop = FALSE;
    BOOL m_bDragging = FALSE;
    BOOL m_bTooltip = FALSE;
    std::string m_strTooltip;
};
