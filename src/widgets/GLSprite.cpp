/*
 * Draws one frame of a strip as a widget and advances it by the screen's clock. Each creation path
 * obtains a device sprite, new or shared with another GLSprite, then runs SetUp, which resets the
 * animation and adds the widget to the screen. Play sets range, direction and pass count; Draw
 * then calls Step when the interval has passed. Since the device sprite may be shared, frame and
 * position are kept per widget and copied into it before each draw. GLSprite2 adds a position per
 * frame.
 */
#include "widgets/GLSprite.h"

#include <new>

#include "cdx/CDXScreen.h"
#include "cdx/CDXSprite.h"
#include "cdx/CDXSurface.h"
#include "widgets/GLFatal.h"
#include "widgets/GLResource.h"
#include "widgets/GLScreen.h"
#include "widgets/WidgetCodes.h"

namespace {

// Allocates the device sprite and builds it with make; a failed build leaves no sprite.
template <typename Make>
bool BuildSprite(std::shared_ptr<cdx::CDXSprite>& holder, Make make) {
    cdx::CDXSprite* s = new (std::nothrow) cdx::CDXSprite();
    if (!s) throw GLTextException("Sprite allocate failed");
    // The holder owns the sprite before make runs, so it is freed even if make throws.
    holder.reset(s);
    if (make(*s)) return true;
    holder.reset();
    return false;
}

}  // namespace

GLSprite::GLSprite() = default;

GLSprite::GLSprite(int baseId, GLScreen* screen, int left, int top, int right, int bottom,
                   GLResource* archive, const char* strip, int frameWidth, int frameHeight,
                   int frameCount, BOOL visible) {
    m_pScreen = screen;
    cdx::CDXSprite* s = new (std::nothrow)
        cdx::CDXSprite(screen->GetCDXScreen(), archive ? archive->GetResource() : nullptr, strip,
                       frameWidth, frameHeight, frameCount, TRUE);
    // SetUp below dereferences the sprite, so GLFailAndExit must not return.
    if (!s) GLFailAndExit("Error", "Sprite allocate failed", MB_OK);
    m_Sprite.reset(s);
    SetUp(baseId, screen, left, top, right, bottom, frameWidth, frameHeight, frameCount, visible);
}

GLSprite::~GLSprite() {
    if (m_pScreen) m_pScreen->RemoveObject(this);
}

void GLSprite::SetUp(int baseId, GLScreen* screen, int left, int top, int right, int bottom,
                     int frameWidth, int frameHeight, int frameCount, BOOL visible) {
    m_pScreen = screen;
    if (cdx::CDXSurface* tile = m_Sprite->GetTile()) tile->SetColorKey(screen->GetColorKey());
    m_nFrameWidth = frameWidth;
    m_nFrameHeight = frameHeight;
    m_nFrameCount = frameCount;
    m_nFirst = 0;
    m_nLast = frameCount > 0 ? frameCount - 1 : 0;
    m_nFrame = 0;
    m_Sprite->m_Frame = 0;
    m_Sprite->m_AlphaValue = 0;
    m_nInterval = 0;
    m_bBackward = FALSE;
    m_bPlaying = FALSE;
    m_dwLastStep = screen->Now();
    SetRect(left, top, right, bottom);
    SetShown(visible);
    m_nBaseID = baseId;
    screen->AddObject(this, GLK_SPRITE);
}

BOOL GLSprite::CreateShared(int baseId, GLScreen* screen, int left, int top, int right,
                            int bottom, GLSprite* source, BOOL visible) {
    if (!screen || !source || !source->m_Sprite) return FALSE;
    // Shared ownership keeps the device sprite alive even if the source widget is destroyed first.
    m_Sprite = source->m_Sprite;
    m_pSource = source;
    m_bShares = TRUE;
    SetUp(baseId, screen, left, top, right, bottom, source->m_nFrameWidth, source->m_nFrameHeight,
          source->m_nFrameCount, visible);
    return TRUE;
}

BOOL GLSprite::Create(int baseId, GLScreen* screen, int left, int top, int right, int bottom,
                      GLResource* archive, const char* strip, int frameWidth, int frameHeight,
                      int frameCount, BOOL visible) {
    if (!screen) return FALSE;
    m_pScreen = screen;
    if (!BuildSprite(m_Sprite, [&](cdx::CDXSprite& s) {
            return s.Create(screen->GetCDXScreen(), archive ? archive->GetResource() : nullptr, strip,
                            frameWidth, frameHeight, frameCount, TRUE);
        }))
        return FALSE;
    SetUp(baseId, screen, left, top, right, bottom, frameWidth, frameHeight, frameCount, visible);
    return TRUE;
}

BOOL GLSprite::CreateFromFile(int baseId, GLScreen* screen, int left, int top, int right,
                              int bottom, const char* file, int frameWidth, int frameHeight,
                              int frameCount, BOOL visible) {
    if (!screen) return FALSE;
    m_pScreen = screen;
    if (!BuildSprite(m_Sprite, [&](cdx::CDXSprite& s) {
            return s.Create(screen->GetCDXScreen(), file, frameWidth, frameHeight, frameCount, TRUE);
        }))
        return FALSE;
    SetUp(baseId, screen, left, top, right, bottom, frameWidth, frameHeight, frameCount, visible);
    return TRUE;
}

void GLSprite::SetAlpha(WORD alpha) {
    // The alpha is stored in the device sprite, so it changes for every widget sharing it.
    if (m_Sprite) m_Sprite->m_AlphaValue = alpha;
}

int GLSprite::ClampFrame(int frame) const {
    if (frame < 0) return 0;
    if (m_nFrameCount > 0 && frame >= m_nFrameCount) return m_nFrameCount - 1;
    return frame;
}

// Each end is clamped on its own and not swapped, so pass first no greater than last. The current
// frame stays where it is, even outside the new range.
void GLSprite::SetFrameRange(int first, int last) {
    m_nFirst = ClampFrame(first);
    m_nLast = ClampFrame(last);
}

void GLSprite::SetFrame(int frame) {
    m_nFrame = ClampFrame(frame);
    if (m_Sprite) m_Sprite->m_Frame = m_nFrame;
}

void GLSprite::Play(int from, int to, int interval, int repeat) {
    from = ClampFrame(from);
    to = ClampFrame(to);
    // The order of from and to gives the direction: from 5 to 2 stores the range 2 to 5 and runs
    // backward from 5. Equal ends take the backward branch, where each step ends a pass.
    if (from < to) {
        m_nFirst = from;
        m_nLast = to;
        m_bBackward = FALSE;
    } else {
        m_nFirst = to;
        m_nLast = from;
        m_bBackward = TRUE;
    }
    SetFrame(from);
    m_nInterval = interval;
    m_bPlaying = TRUE;
    m_nRepeat = repeat;
}

void GLSprite::Stop() {
    m_bPlaying = FALSE;
    m_nInterval = 0;
}

void GLSprite::Step(DWORD now) {
    bool ended = false;
    if (!m_bBackward) {
        if (++m_nFrame > m_nLast) {
            m_nFrame = m_nFirst;
            // A pass is counted when the frame runs off the end, and -1 repeats for ever. With
            // range 0 to 3 and repeat 2, the first overrun leaves 1 and restarts at 0; the second
            // leaves 0 and the sprite rests on frame 3. A repeat of 0 also plays one pass. Without
            // Play, a sprite given only an interval loops uncounted.
            if (m_bPlaying && m_nRepeat != -1 && --m_nRepeat < 1) {
                m_nFrame = m_nLast;
                ended = true;
            }
        }
    } else if (--m_nFrame < m_nFirst) {
        m_nFrame = m_nLast;
        // Mirror of the forward case: it wraps to the last frame, but rests on the first when the
        // passes are used up.
        if (m_bPlaying && m_nRepeat != -1 && --m_nRepeat < 1) {
            m_nFrame = m_nFirst;
            ended = true;
        }
    }
    if (ended) {
        // Stopped before notifying, so a Play started in response is not cancelled.
        Stop();
        Notify(GLN_ANIMEND, 0, 0);
    }
    m_dwLastStep = now;
}

void GLSprite::Draw() {
    if (!m_Sprite || !m_pScreen) return;
    DWORD now = m_pScreen->Now();
    // The unsigned difference stays right when the tick counter wraps. At most one frame is
    // stepped per draw, so time lost between draws is not caught up.
    if (m_nInterval > 0 && now - m_dwLastStep > DWORD(m_nInterval)) Step(now);
    // Written on each draw because another widget sharing the device sprite may have left its own
    // values.
    m_Sprite->m_Frame = m_nFrame;
    m_Sprite->m_PosX = GetX();
    m_Sprite->m_PosY = GetY();
    m_Sprite->Draw(m_pScreen->GetCDXScreen()->GetBack(), 0, 0, m_Sprite->m_AlphaValue > 0 ? 101 : 100);
}

BOOL GLSprite::IsTransparentAt(WPARAM, LPARAM lParam) {
    if (!m_Sprite || !m_pScreen) return FALSE;
    cdx::CDXSurface* tile = m_Sprite->GetTile();
    // Without usable pixels the answer is opaque, so the whole rectangle takes clicks.
    if (!tile || m_nFrameWidth < 1 || m_nFrameHeight < 1) return FALSE;
    int perRow = tile->GetWidth() / m_nFrameWidth;
    if (perRow < 1) return FALSE;
    POINT pt = ScaledPoint(lParam);
    int px = pt.x - GetX(), py = pt.y - GetY();
    // A point outside the frame picture counts as transparent, even within the widget's rectangle.
    if (px < 0 || py < 0 || px >= m_nFrameWidth || py >= m_nFrameHeight) return TRUE;
    // Frames lie in rows from left to right. With 4 frames of 32 x 48 per row, frame 5 at point
    // (3, 4) reads pixel (1 * 32 + 3, 1 * 48 + 4) = (35, 52).
    int sx = (m_nFrame % perRow) * m_nFrameWidth + px;
    int sy = (m_nFrame / perRow) * m_nFrameHeight + py;
    if (sx >= tile->GetWidth() || sy >= tile->GetHeight()) return TRUE;
    tile->Lock();
    DWORD pixel = tile->GetPixel(sx, sy);
    tile->Unlock();
    return pixel == m_pScreen->GetColorKey();
}

GLSprite2::GLSprite2(int baseId, GLScreen* screen, int left, int top, int right, int bottom,
                     GLResource* archive, const char* strip, int frameWidth, int frameHeight,
                     int frameCount, BOOL visible)
    : GLSprite(baseId, screen, left, top, right, bottom, archive, strip, frameWidth, frameHeight,
               frameCount, visible) {
    MakePositions();
}

GLSprite2::~GLSprite2() = default;

void GLSprite2::MakePositions() {
    // Needs the frame count and rectangle from SetUp. Each frame starts at the widget's current
    // place.
    m_vPositions.assign(size_t(m_nFrameCount > 0 ? m_nFrameCount : 0), POINT{GetX(), GetY()});
}

BOOL GLSprite2::CreateShared(int baseId, GLScreen* screen, int left, int top, int right,
                             int bottom, GLSprite* source, BOOL visible) {
    if (!GLSprite::CreateShared(baseId, screen, left, top, right, bottom, source, visible))
        return FALSE;
    MakePositions();
    return TRUE;
}

BOOL GLSprite2::Create(int baseId, GLScreen* screen, int left, int top, int right, int bottom,
                       GLResource* archive, const char* strip, int frameWidth, int frameHeight,
                       int frameCount, BOOL visible) {
    if (!GLSprite::Create(baseId, screen, left, top, right, bottom, archive, strip, frameWidth,
                          frameHeight, frameCount, visible))
        return FALSE;
    MakePositions();
    return TRUE;
}

BOOL GLSprite2::CreateFromFile(int baseId, GLScreen* screen, int left, int top, int right,
                               int bottom, const char* file, int frameWidth, int frameHeight,
                               int frameCount, BOOL visible) {
    if (!GLSprite::CreateFromFile(baseId, screen, left, top, right, bottom, file, frameWidth,
                                  frameHeight, frameCount, visible))
        return FALSE;
    MakePositions();
    return TRUE;
}

void GLSprite2::SetPositions(const POINT* points, int n) {
    if (!points) return;
    // Extra points are ignored, and frames without a new point keep their old one.
    for (int i = 0; i < n && i < int(m_vPositions.size()); ++i) m_vPositions[size_t(i)] = points[i];
}

POINT GLSprite2::GetPosition(int frame) const {
    if (frame < 0 || frame >= int(m_vPositions.size())) return POINT{GetX(), GetY()};
    return m_vPositions[size_t(frame)];
}

void GLSprite2::Draw() {
    // The table decides the place on each draw, so a plain MoveTo lasts only until the next one.
    int f = m_nFrame;
    if (f >= 0 && f < int(m_vPositions.size()))
        MoveTo(m_vPositions[size_t(f)].x, m_vPositions[size_t(f)].y);
    GLSprite::Draw();
}
