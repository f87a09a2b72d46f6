/*
 * Replaces the screen's sprite cursor and hands it out. The old sprite is freed and its pointer
 * cleared before the new one is made, so a failed allocation leaves a null that Flip skips, not a
 * dangling pointer.
 */
#include <new>

#include "widgets/GLScreen.h"
#include "widgets/GLSprite.h"
#include "widgets/WidgetCodes.h"

GLSprite* GLScreen::GetCursor() const { return static_cast<GLSprite*>(m_pCursor); }

BOOL GLScreen::CreateCursor(RECT rect, GLResource* archive, const char* name, int frameWidth,
                            int frameHeight, int frameCount) {
    delete m_pCursor;
    m_pCursor = nullptr;
    auto* cursor = new (std::nothrow) GLSprite(GL_CURSOR_BASE_ID, this, rect, archive, name,
                                               frameWidth, frameHeight, frameCount, TRUE);
    if (!cursor) return FALSE;
    RemoveObject(cursor);  // drawn by Flip after every widget, never hit
    cursor->SetInterval(100);
    m_pCursor = cursor;
    return TRUE;
}

