/*
 * Builds a hidden sprite from a parsed script, but only after its strip has been found in the
 * archive and measured. A failed check gives a null pointer and the reason in error, before any
 * sprite exists.
 */
#include "scene/ScriptSprite.h"

#include "scene/TileArtLoader.h"
#include "widgets/GLSprite.h"

bool CheckScriptStrip(GLResource* archive, const t_SpriteScript& script, std::string* error) {
    int w = 0, h = 0;
    if (!IsArtPicture(archive, script.entry, &w, &h)) {
        if (error) *error = "no picture " + script.entry;
        return false;
    }
    if (w < script.w || h < script.h) {
        if (error) *error = script.entry + " is smaller than one frame";
        return false;
    }
    return true;
}

std::unique_ptr<GLSprite2> MakeScriptSprite(GLScreen* screen, GLResource* archive, const t_SpriteScript& script,
                                            int baseId, std::string* error) {
    if (!CheckScriptStrip(archive, script, error)) return nullptr;
    auto sprite = std::make_unique<GLSprite2>(baseId, screen, script.Rect(), archive, script.entry.c_str(), script.w,
                                              script.h, script.frames, FALSE);
    // Passes script.frames as the length of points, so the two must agree, as they do after a
    // successful ParseSpriteScript.
    sprite->SetPositions(script.points.data(), script.frames);
    return sprite;
}
