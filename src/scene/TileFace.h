// Drawing a tile face into a place picture, and the small helpers the tile controls share.
// A place that carries faces has two pictures of one rectangle: the blank one keeps the
// empty tile and is never shown; the shown one is wiped with it before each new face.
#pragma once

#include "foundation/OwnerPtr.h"
#include "scene/PosTable.h"
#include "widgets/GLImage.h"
#include "widgets/GLTileImage.h"

using t_ImageHolder = t_OwnerPtr<GLImage>;

// Rebuilds the face with the record's skew, wipes shown with blank, then stretches the face
// into the record's rectangle, made relative to shown's home position (its screen position
// less dy, the distance it is moved away from home). Nothing is shown or hidden.
void DrawFaceInto(GLImage* blank, GLImage* shown, GLTileImage* face, const t_PosRecord& record, int dy = 0);

// Shows or hides the held picture; an empty holder is left alone.
inline void ShowImage(const t_ImageHolder& image, bool on) {
    if (image.empty()) return;
    if (on)
        image->Active();
    else
        image->DeActive();
}

// Shows or hides a widget; null is left alone.
inline void ShowWidget(GLObject* object, bool on) {
    if (!object) return;
    if (on)
        object->Active();
    else
        object->DeActive();
}

// Moves a widget of the screen's draw list to the top (drawn last); one not in the list stays.
void BringToTop(GLObject* object);
