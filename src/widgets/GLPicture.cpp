/*
 * Fetches a named bitmap from an archive and loads it into a surface that already has its pixels.
 */
#include "widgets/GLPicture.h"

#include <cstddef>
#include <cstdint>

#include "cdx/CDXLoaders.h"
#include "cdx/CDXSurface.h"
#include "widgets/GLResource.h"

bool GLSurfaceMade(const cdx::CDXSurface* surface) { return surface && surface->GetDDS(); }

bool GLLoadPicture(cdx::CDXSurface* surface, GLResource* archive, const char* name) {
    if (!GLSurfaceMade(surface) || !archive || !name) return false;
    std::size_t size = 0;
    const uint8_t* dib = archive->GetDIB(name, &size);
    if (!dib) return false;
    if (cdx::DDReLoadDIB(surface->GetDDS(), dib, size) < 0) return false;
    // Reached only after a successful load, so a failed one leaves the remembered entry as it was.
    surface->RememberPicture(name, archive->GetResource());
    return true;
}
