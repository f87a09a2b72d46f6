// Sprites built from sprite scripts: the strip is looked at first (it must hold one frame at
// least), then the sprite is made hidden with its per-frame positions.
#pragma once

#include <memory>
#include <string>

#include "scene/SpriteScript.h"

class GLResource;
class GLScreen;
class GLSprite2;

std::unique_ptr<GLSprite2> MakeScriptSprite(GLScreen* screen, GLResource* archive, const t_SpriteScript& script,
                                            int baseId, std::string* error);
// The strip of the script is a picture of the archive holding at least one frame.
bool CheckScriptStrip(GLResource* archive, const t_SpriteScript& script, std::string* error);
