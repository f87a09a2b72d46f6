// Pictures of the resource library drawn into panel images: character faces, medal frames,
// guild emblems.
#pragma once

#include <string>

#include "platform/Bitmap.h"

class GLImage;

namespace panels {

// The part src (null: all) of the bitmap over dst (null: all) of the image's surface, as it is.
void StretchOnto(GLImage* image, const platform::Bitmap& bmp, const RECT* src, const RECT* dst);
// The face of a character: the computer face (character -1) copied keyed onto face, else the
// resource library's picture of the character's variant faceCode % 100 stretched over it; a
// character without a picture leaves the face as it was.
void DrawFace(GLImage* face, GLImage* computerFace, int character, int faceCode);

// The name of a guild (at most 16 bytes), "" for guild 0 or one without a name.
std::string GuildName(int guild);

}  // namespace panels
