/*
 * Draws bitmaps from the resource library onto panel images and looks up guild names, with a fresh
 * CQorRes for each call that needs one. A missing image, surface, bitmap or drawing context makes
 * the drawing a silent no-op.
 */
#include "panels/PanelPictures.h"

#include <memory>

#include "cdx/CDXSurface.h"
#include "resource_library/CQorRes.h"
#include "widgets/GLImage.h"

namespace panels {

void StretchOnto(GLImage* image, const platform::Bitmap& bmp, const RECT* src, const RECT* dst) {
    cdx::CDXSurface* surface = image ? image->GetSurface() : nullptr;
    if (!surface || bmp.Empty()) return;
    if (cdx::HDC dc = surface->GetDC()) {
        platform::StretchBitmap(bmp, src, *dc, dst);
        surface->ReleaseDC();
    }
}

void DrawFace(GLImage* face, GLImage* computerFace, int character, int faceCode) {
    if (!face) return;
    if (character == -1) {
        face->CopyTo(computerFace);
        return;
    }
    CQorRes res;
    // The hall's folder, as for the medals: the first face may come before any medal.
    res.InitResPath("..\\");
    std::unique_ptr<platform::Bitmap> bmp(res.LoadCharBmp(character, faceCode % 100, 0));
    if (bmp) StretchOnto(face, *bmp, nullptr, nullptr);
}

std::string GuildName(int guild) {
    if (guild == 0) return {};
    char name[17] = "";
    CQorRes res;
    res.GetGuildName(guild, name, sizeof name);
    // The forced last byte bounds the result at 16 bytes, so building the string stops inside the
    // buffer whatever the lookup wrote.
    name[sizeof name - 1] = '\0';
    return name;
}

}  // namespace panels
