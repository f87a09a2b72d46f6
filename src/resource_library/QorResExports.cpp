// The exported C functions. They share one resource manager made when the library is
// loaded and destroyed when it is unloaded; the methods they call catch every exception.
#include "resource_library/CQorRes.h"
#include "resource_library/QorBitmapCopy.h"
#include "resource_library/QorResApi.h"

namespace {

// The instance is shared by all C callers, so a library or game selected in one call is still the
// current one when the next call comes.
CQorRes g_QorRes;

// The class hands out platform bitmaps; C callers get the plain struct they can free().
QorBitmap* Plain(platform::Bitmap* bmp) noexcept {
    // The unique_ptr owns the bitmap before the copy starts, so it is freed even when the copy
    // fails or throws. A null bitmap comes out as null.
    try {
        return qorres::ToQorBitmap(std::unique_ptr<platform::Bitmap>(bmp));
    } catch (...) {
        return nullptr;
    }
}

}  // namespace

extern "C" {

void resInitResPath(const char* path) { g_QorRes.InitResPath(path); }
void resSetResPath(const char* path) { g_QorRes.SetResPath(path); }
void resSetResName(int category, const char* name) { g_QorRes.SetResName(category, name); }
// `out` carries no size, so the caller must provide room for the longest list, 10000 ints.
int resGetRawResList(const char* modulePath, int* out) { return g_QorRes.GetRawResList(modulePath, out); }

int resGetMedalList(int* out, const char* gameId) { return g_QorRes.GetMedalList(out, gameId); }
// The platform bitmap is a C++ object made with new, which free() must not release; every bitmap
// function therefore returns through Plain.
QorBitmap* resGetMedalBmp(int index, const char* gameId) { return Plain(g_QorRes.GetMedalBmp(index, gameId)); }
int resGetMedalName(int index, char* buf, int max, const char* gameId) {
    return g_QorRes.GetMedalName(index, buf, max, gameId);
}
int resGetMedalDesc(int index, char* buf, int max, const char* gameId) {
    return g_QorRes.GetMedalDesc(index, buf, max, gameId);
}

QorBitmap* resGetGuildBmp(int index, const char* gameId) { return Plain(g_QorRes.GetGuildBmp(index, gameId)); }
QorBitmap* resGetBigGuildBmp(int index, const char* gameId) { return Plain(g_QorRes.GetBigGuildBmp(index, gameId)); }
// The check functions return the class's result as an int, where 0 means not found, and create
// nothing to free.
int resCheckGuildBmp(int index, const char* gameId) { return g_QorRes.CheckGuildBmp(index, gameId); }
int resCheckBigGuildBmp(int index, const char* gameId) { return g_QorRes.CheckBigGuildBmp(index, gameId); }
int resGetGuildName(int index, char* buf, int max, const char* gameId) {
    return g_QorRes.GetGuildName(index, buf, max, gameId);
}

int resGetCharList(int* out, int second) { return g_QorRes.GetCharList(out, second); }
QorBitmap* resGetCharBmp(int index, int sub, int second) { return Plain(g_QorRes.GetCharBmp(index, sub, second)); }
int resCheckCharBmp(int index, int sub, int second) { return g_QorRes.CheckCharBmp(index, sub, second); }
// Tries sub 0 of the same index when the requested sub has no picture.
QorBitmap* resLoadCharBmp(int index, int sub, int second) { return Plain(g_QorRes.LoadCharBmp(index, sub, second)); }

// The cloth functions fix the last argument at 0, as C callers are given no way to choose it.
QorBitmap* resGetClothBmp(int index, int sub) { return Plain(g_QorRes.GetClothBmp(index, sub, 0)); }
int resCheckClothBmp(int index, int sub) { return g_QorRes.CheckClothBmp(index, sub, 0); }
int resGetClothName(int index, int sub, char* buf, int max) { return g_QorRes.GetClothName(index, sub, buf, max); }

// Returns the count copied, or 0 with an empty buffer when the text is missing. The library named
// here stays selected for later calls.
int resGetFileText(const char* library, int id, char* buf, int max) {
    return g_QorRes.GetFileText(library, id, buf, max);
}
QorBitmap* resLoadFileBmp(const char* library, const char* name) { return Plain(g_QorRes.LoadFileBmp(library, name)); }
// C has no overloading, so loading by id needs a function name of its own.
QorBitmap* resLoadFileBmpN(const char* library, int id) { return Plain(g_QorRes.LoadFileBmp(library, id)); }
// Icons and cursors skip Plain, because DecodeIconFile already built them as a single malloc block
// that QorIconFree can release.
QorIcon* resLoadFileIcon(const char* library, const char* name) { return g_QorRes.LoadFileIcon(library, name); }
QorIcon* resLoadFileCursor(const char* library, const char* name) { return g_QorRes.LoadFileCursor(library, name); }

}  // extern "C"
