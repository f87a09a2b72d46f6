// Loading an archive entry's packed bitmap into a widget surface, remembering the entry so
// that the surface can reload it after the display lost it.
#pragma once

namespace cdx {
class CDXSurface;
}
class GLResource;

bool GLLoadPicture(cdx::CDXSurface* surface, GLResource* archive, const char* name);
// A surface made (memory type) and holding pixels.
bool GLSurfaceMade(const cdx::CDXSurface* surface);
