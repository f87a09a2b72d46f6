/*
 * Draws faces in a picture's own coordinates and raises widgets in the draw list.
 */
#include "scene/TileFace.h"

#include "widgets/GLScreen.h"

void DrawFaceInto(GLImage* blank, GLImage* shown, GLTileImage* face, const t_PosRecord& record, int dy) {
    if (!shown || !face) return;
    face->SetImage(record.skew);
    RECT r = record.FaceRect();
    // Home y 500 lifted to 480 means dy -20: top is 480 + 20 = 500, so lifting does not shift the
    // face.
    const int left = shown->GetX(), top = shown->GetY() - dy;
    r.left -= left;
    r.right -= left;
    r.top -= top;
    r.bottom -= top;
    if (blank) shown->CopyFrom(blank);
    face->BltRect(shown->GetSurface(), &r);
}

void BringToTop(GLObject* object) {
    GLScreen* screen = object ? object->GetScreen() : nullptr;
    if (!screen || screen->IndexOf(object) < 0) return;
    screen->MoveObjectTo(object, screen->GetObjectCount());
}
