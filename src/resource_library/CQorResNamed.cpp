// The named library: bitmaps, icons, cursors and strings by the caller's own ids or names.
#include <cstring>

#include "resource_library/CQorRes.h"
#include "resource_library/ResGuard.h"
#include "resource_library/ResModule.h"
#include "resource_library/ResNames.h"

using qorres::Guarded;
using qorres::ResKey;
using qorres::ResModule;

// Switches the named library to `library` when it differs from the current one.
ResModule* CQorRes::OpenNamedLibrary(const char* library) {
    if (!library || !*library) return nullptr;
    // `current` points at the stored name itself, so the copy below changes what LoadResDll opens.
    char* current = m_nCustomMode ? m_szCustomName[NAMED] : szDefaultName[NAMED];
    const size_t room = m_nCustomMode ? sizeof m_szCustomName[NAMED] : sizeof szDefaultName[NAMED];
    if (!qorres::EqualNoCase(current, library)) {
        // The length is tested before anything is freed, so a name that is too long leaves the
        // current library in place.
        int n = qorres::BoundedLength(library, room);
        if (n < 0) return nullptr;
        // The old module has to go before the name changes: LoadResDll returns a filled slot
        // without comparing names.
        FreeResDll(NAMED);
        std::memcpy(current, library, size_t(n) + 1);
    }
    // The null game id also runs through SwitchGame, which releases per-game modules if a game was
    // in use.
    return LoadResDll(NAMED, 0, nullptr);
}

int CQorRes::GetFileText(const char* library, int id, char* buf, int max) {
    if (buf && max > 0) buf[0] = '\0';
    return Guarded<int>(0, [&]() -> int {
        // Bad arguments are refused before OpenNamedLibrary, so they do not switch the library.
        if (!buf || max <= 0 || id <= 0) return 0;
        ResModule* m = OpenNamedLibrary(library);
        int n = 0;
        return m && m->LoadString(unsigned(id), buf, max, n) ? n : 0;
    });
}

// Kind 0 is a bitmap, 1 an icon and 2 a cursor; the caller must cast the result to match. A name
// takes precedence over the id, and "#12" as a name means id 12. A key with neither, such as "#x",
// fails before the library is touched.
void* CQorRes::LoadNamedRes(const char* library, unsigned id, const char* name, int kind) {
    return Guarded<void*>(nullptr, [&]() -> void* {
        if (kind < 0 || kind > 2) return nullptr;
        const ResKey key = name ? ResKey::Parse(name) : ResKey::Id(id);
        if (key.id == 0 && key.name.empty()) return nullptr;
        ResModule* m = OpenNamedLibrary(library);
        if (!m) return nullptr;
        if (kind == 0) return m->LoadBitmap(key);
        return m->LoadIcon(key, kind == 2);
    });
}

void* CQorRes::LoadFileRes(const char* library, const char* name, int kind) {
    return name ? LoadNamedRes(library, 0, name, kind) : nullptr;
}

platform::Bitmap* CQorRes::LoadFileBmp(const char* library, const char* name) {
    return static_cast<platform::Bitmap*>(LoadFileRes(library, name, 0));
}

// The low 16 bits of the id are used: 65543 becomes 7, and 65536 becomes 0, which finds nothing.
platform::Bitmap* CQorRes::LoadFileBmp(const char* library, int id) {
    return static_cast<platform::Bitmap*>(LoadNamedRes(library, unsigned(id) & 0xFFFF, nullptr, 0));
}

QorIcon* CQorRes::LoadFileIcon(const char* library, const char* name) {
    return static_cast<QorIcon*>(LoadFileRes(library, name, 1));
}

QorIcon* CQorRes::LoadFileCursor(const char* library, const char* name) {
    return static_cast<QorIcon*>(LoadFileRes(library, name, 2));
}
