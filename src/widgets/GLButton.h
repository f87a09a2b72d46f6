// Push button over a frame strip: frame 0 idle, 1 pressed, 2 hovered when its frames are
// automatic; pixel-exact hit test (colour-key pixels let clicks through).
#pragma once

#include <memory>

#include "widgets/GLObject.h"

namespace cdx {
class CDXSprite;
}
class GLResource;

// A strip button that its screen draws and sends mouse input to. It needs a sprite and a screen to
// do anything visible, and it takes itself off the screen when destroyed.
class GLButton : public GLObject {
public:
    GLButton(int baseId, GLScreen* screen, int left, int top, int right, int bottom,
             GLResource* archive, const char* strip, int frameWidth, int frameHeight,
             int frameCount, BOOL visible);
    GLButton(int baseId, GLScreen* screen, RECT rc, GLResource* archive, const char* strip,
             int frameWidth, int frameHeight, int frameCount, BOOL visible)
        : GLButton(baseId, screen, rc.left, rc.top, rc.right, rc.bottom, archive, strip,
                   frameWidth, frameHeight, frameCount, visible) {}
    // Leaves the button without sprite or screen; it draws nothing until Create succeeds.
    GLButton();
    ~GLButton() override;

    BOOL Create(int baseId, GLScreen* screen, int left, int top, int right, int bottom,
                GLResource* archive, const char* strip, int frameWidth, int frameHeight,
                int frameCount, BOOL visible);

    void SetFrame(int frame);
    void SelectFrame(int frame) { SetFrame(frame); }
    int GetFrame() const;
    // Still owned by the button; null before Create and after a Create that failed to make the
    // sprite.
    cdx::CDXSprite* GetSprite() const { return m_pSprite.get(); }

    void OnLButtonDown(WPARAM wParam, LPARAM lParam) override;
    void OnLButtonUp(WPARAM wParam, LPARAM lParam) override;
    void OnMouseMove(WPARAM wParam, LPARAM lParam) override;
    BOOL IsTransparentAt(WPARAM wParam, LPARAM lParam) override;
    void Draw() override;
    void OnMouseLeave(WPARAM wParam, LPARAM lParam) override;
    // Call it after construction or Create, since SetUp switches automatic frames off.
    virtual void EnableHoverFrames() { m_bAutoFrames = TRUE; }
    virtual void DisableHoverFrames() { m_bAutoFrames = FALSE; }

private:
    void SetUp(int baseId, GLScreen* screen, int left, int top, int right, int bottom,
               int frameWidth, int frameHeight, int frameCount, BOOL visible);

    int m_nFrameWidth = 0;
    int m_nFrameHeight = 0;
    // Exactly 3 enables the hover frame; 0 means SetFrame has no upper limit to check.
    int m_nFrameCount = 0;
    // CDXSprite is only declared in this header, so the destructor has to be defined where the
    // full type is known.
    std::unique_ptr<cdx::CDXSprite> m_pSprite;
    BOOL m_bAutoFrames = FALSE;
};
