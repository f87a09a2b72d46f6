// Animated picture widget over a frame strip, with its own animation engine: a frame range
// played forward or backward at an interval, for ever or a number of passes, notifying the
// frame when a counted animation ends. It steps only while the screen draws it.
#pragma once

#include <memory>
#include <vector>

#include "widgets/GLObject.h"

namespace cdx {
// Declared only: a shared_ptr member works with an incomplete type, so users of this header do not
// need the cdx headers.
class CDXSprite;
class CDXSurface;
}
class GLResource;

class GLSprite : public GLObject {
public:
    GLSprite(int baseId, GLScreen* screen, int left, int top, int right, int bottom,
             GLResource* archive, const char* strip, int frameWidth, int frameHeight,
             int frameCount, BOOL visible);
    GLSprite(int baseId, GLScreen* screen, RECT rc, GLResource* archive, const char* strip,
             int frameWidth, int frameHeight, int frameCount, BOOL visible)
        : GLSprite(baseId, screen, rc.left, rc.top, rc.right, rc.bottom, archive, strip,
                   frameWidth, frameHeight, frameCount, visible) {}
    // Leaves the widget without a picture; Draw returns at once until a create method succeeds.
    GLSprite();
    ~GLSprite() override;

    BOOL IsTransparentAt(WPARAM wParam, LPARAM lParam) override;
    void Draw() override;
    // Returns FALSE before the widget joins the screen if the screen, the source or the source's
    // picture is missing.
    virtual BOOL CreateShared(int baseId, GLScreen* screen, int left, int top, int right,
                              int bottom, GLSprite* source, BOOL visible);
    virtual BOOL Create(int baseId, GLScreen* screen, int left, int top, int right, int bottom,
                        GLResource* archive, const char* strip, int frameWidth, int frameHeight,
                        int frameCount, BOOL visible);
    virtual BOOL CreateFromFile(int baseId, GLScreen* screen, int left, int top, int right,
                                int bottom, const char* file, int frameWidth, int frameHeight,
                                int frameCount, BOOL visible);

    cdx::CDXSprite* GetSprite() const { return m_Sprite.get(); }
    // Without Play, a value above 0 makes the current range loop without end; 0 halts stepping.
    void SetInterval(int ms) { m_nInterval = ms; }
    void SetAlpha(WORD alpha);
    void SetFrameRange(int first, int last);
    void SetFrame(int frame);
    int GetFrame() const { return m_nFrame; }
    // Turns the direction only; range, frame and remaining passes stay.
    void SetReverse(BOOL backward) { m_bBackward = backward; }
    void Play(int from, int to, int interval, int repeat);
    void Stop();
    // TRUE from Play until Stop or the last counted pass; an interval set alone leaves it FALSE.
    BOOL IsPlaying() const { return m_bPlaying; }
    int GetFrameCount() const { return m_nFrameCount; }
    // Counts the other holders of the device sprite: with two sprites made from this one the use
    // count is 3 and the result 2. A borrowing sprite reports 0.
    int GetShareCount() const { return m_Sprite && !m_bShares ? int(m_Sprite.use_count()) - 1 : 0; }

protected:
    // Expects m_Sprite to be set already, as it dereferences it.
    void SetUp(int baseId, GLScreen* screen, int left, int top, int right, int bottom,
               int frameWidth, int frameHeight, int frameCount, BOOL visible);
    // One frame step of Draw.
    void Step(DWORD now);
    int ClampFrame(int frame) const;

    int m_nFrameWidth = 0;
    int m_nFrameHeight = 0;
    int m_nFrameCount = 0;
    // Both ends belong to the range; Play stores the lower one in m_nFirst for either direction.
    int m_nFirst = 0;
    int m_nLast = 0;
    BOOL m_bPlaying = FALSE;
    DWORD m_dwLastStep = 0;
    GLSprite* m_pSource = nullptr;
    BOOL m_bShares = FALSE;
    std::shared_ptr<cdx::CDXSprite> m_Sprite;  // shared by the sprites made from this one
    BOOL m_bBackward = FALSE;
    // Passes left, the running one included; -1 is never counted down.
    int m_nRepeat = 0;
    // In the units of the screen's clock; a step needs strictly more than this.
    int m_nInterval = 0;
    // This widget's own frame; the device sprite's m_Frame is only a copy for drawing.
    int m_nFrame = 0;
};

// A sprite with a position of its own for every frame.
class GLSprite2 : public GLSprite {
public:
    GLSprite2(int baseId, GLScreen* screen, int left, int top, int right, int bottom,
              GLResource* archive, const char* strip, int frameWidth, int frameHeight,
              int frameCount, BOOL visible);
    GLSprite2(int baseId, GLScreen* screen, RECT rc, GLResource* archive, const char* strip,
              int frameWidth, int frameHeight, int frameCount, BOOL visible)
        : GLSprite2(baseId, screen, rc.left, rc.top, rc.right, rc.bottom, archive, strip,
                    frameWidth, frameHeight, frameCount, visible) {}
    GLSprite2() = default;
    ~GLSprite2() override;

    void Draw() override;
    BOOL CreateShared(int baseId, GLScreen* screen, int left, int top, int right, int bottom,
                      GLSprite* source, BOOL visible) override;
    BOOL Create(int baseId, GLScreen* screen, int left, int top, int right, int bottom,
                GLResource* archive, const char* strip, int frameWidth, int frameHeight,
                int frameCount, BOOL visible) override;
    BOOL CreateFromFile(int baseId, GLScreen* screen, int left, int top, int right, int bottom,
                        const char* file, int frameWidth, int frameHeight, int frameCount,
                        BOOL visible) override;

    // Call after creation, as each successful create resets the table.
    void SetPositions(const POINT* points, int n);
    // Falls back to the widget's current place for a frame outside the table.
    POINT GetPosition(int frame) const;

private:
    void MakePositions();
    // One entry per frame, indexed by m_nFrame; empty when the frame count is 0.
    std::vector<POINT> m_vPositions;
};
