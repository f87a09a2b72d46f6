// The root of the widget toolkit: owns the display, keeps the z-ordered draw list, composes
// and presents a frame, draws the sprite cursor and the tooltip, and routes the view window's
// mouse and key messages to the widgets before the frame sees them.
#pragma once

#include <atomic>
#include <string>
#include <vector>

#include "platform/Window.h"
#include "platform/win_types.h"

namespace cdx {
class CDXScreen;
class CDXSurface;
}  // namespace cdx
namespace platform {
class Display;
}
class GLObject;
class GLResource;
class GLSprite;
class GLNotifySink;

class GLScreen {
public:
    struct Entry {
        GLObject* object;
        int kind;
    };

    // A screen without a display: draw list, focus, hover and input routing only; Flip posts
    // WM_FLIPPED and composes nothing. For tools and tests that need no pictures.
    GLScreen(GLNotifySink* notify, int width, int height);
    // The system's screen: a display of width x height, the input window taken over (when
    // given), widget notifications to notify.
    GLScreen(platform::Window* input, platform::Display& display, GLNotifySink* notify,
             int width, int height, BOOL fullScreen, BOOL emulation);
    ~GLScreen();
    GLScreen(const GLScreen&) = delete;
    GLScreen& operator=(const GLScreen&) = delete;

    // Frame composition.
    void Flip();
    BOOL SetBackground(const char* file);
    BOOL SetBackground(GLResource* archive, const char* entry);
    void SetFlipFlag(BOOL on) { m_bFlipFlag = on; }
    void SetColorKey(COLORREF colour);
    DWORD GetColorKey() const { return m_dwColorKey; }
    cdx::CDXScreen* GetCDXScreen() const { return m_Screen; }
    cdx::CDXSurface* GetHitTestSurface() const { return m_pHitTestSurface; }
    void DrawTooltip(int x, int y, const char* text);
    void SetFont(const char* face, COLORREF textColour, int charWidth, int charHeight,
                 COLORREF boxColour);
    void SetTooltipDelay(DWORD ms) { m_dwTooltipDelay = ms; }
    BOOL CreateCursor(RECT rect, GLResource* archive, const char* name, int frameWidth,
                      int frameHeight, int frameCount);
    void ShowCustomCursor(BOOL on);
    GLSprite* GetCursor() const;

    // Draw list.
    void AddObject(GLObject* object, int kind);
    void RemoveObject(GLObject* object);
    int GetObjectCount() const { return int(m_vObjects.size()); }
    GLObject* GetObjectAt(int index) const;
    int GetKindAt(int index) const;
    int IndexOf(const GLObject* object) const;
    void MoveObjectTo(GLObject* object, int n);

    // Input: the replacement procedure of the view window. Routes the message to the widgets,
    // re-posts what none took to the notification window, then chains to the saved handler.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // Makes WindowProc the input window's handler, chained to the one it replaces; the
    // destructor puts that one back.
    void TakeOverInput(platform::Window& input);

    // State the widgets share.
    BOOL PostNotify(UINT message, WPARAM wParam, LPARAM lParam);
    float GetScaleX() const { return m_fScaleX; }
    float GetScaleY() const { return m_fScaleY; }
    GLObject* GetHoverObject() const { return m_pHoverObject; }
    void SetHoverObject(GLObject* object) { m_pHoverObject = object; }
    DWORD GetHoverTick() const { return m_dwHoverTick; }
    void SetHoverTick(DWORD tick) { m_dwHoverTick = tick; }
    GLObject* GetFocusObject() const { return m_pFocusObject; }
    void SetFocusObject(GLObject* object) { m_pFocusObject = object; }
    GLObject* GetDragObject() const { return m_pDragObject; }
    void SetDragObject(GLObject* object) { m_pDragObject = object; }
    POINT GetMousePos() const { return m_ptMouse; }
    DWORD Now() const;
    int GetWidth() const { return m_nWidth; }
    int GetHeight() const { return m_nHeight; }
    // A dying widget: drop every reference the screen holds to it.
    void ForgetObject(GLObject* object);

private:
    void RouteMouseMove(WPARAM wParam, LPARAM lParam, int x, int y);
    GLObject* HitButtonTarget(WPARAM wParam, LPARAM lParam, int x, int y) const;
    void RenderTooltip(int x, int y, const char* text);
    LRESULT ChainToSavedProc(UINT message, WPARAM wParam, LPARAM lParam);
    void GiveBackInput();
    void ReleaseDisplay();

    platform::Window* m_pInputWindow = nullptr;
    platform::Display* m_pDisplay = nullptr;
    platform::Window::Handler m_SavedProc;

    GLNotifySink* m_hWndNotify = nullptr;
    float m_fScaleX = 1.0f;
    float m_fScaleY = 1.0f;
    cdx::CDXSurface* m_pHitTestSurface = nullptr;
    cdx::CDXSurface* m_pBackground = nullptr;
    GLObject* m_pDragObject = nullptr;
    GLObject* m_pFocusObject = nullptr;
    cdx::CDXSurface* m_pTooltipSurface = nullptr;
    // Also touched by the motion worker when it moves the hover widget.
    std::atomic<GLObject*> m_pHoverObject{nullptr};
    POINT m_ptMouse{0, 0};
    std::atomic<DWORD> m_dwHoverTick{0};
    DWORD m_dwTooltipDelay = 1000;
    std::string m_FontName;
    int m_nCharWidth = 7;
    int m_nCharHeight = 16;
    COLORREF m_crTooltipBox = 0xFFFFB4;
    COLORREF m_crTooltipText = 0;
    POINT m_ptTooltip{-1, -1};
    bool m_bTooltipRendered = false;
    cdx::CDXScreen* m_Screen = nullptr;
    DWORD m_dwColorKey = 0;
    std::vector<Entry> m_vObjects;
    BOOL m_bFlipFlag = FALSE;
    GLObject* m_pCursor = nullptr;  // a GLSprite, never in the draw list
    BOOL m_bCustomCursor = FALSE;
    int m_nWidth = 0;
    int m_nHeight = 0;
};
