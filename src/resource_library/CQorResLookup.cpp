// Pictures, names and descriptions by category, index and sub value, walking the parts.
#include "resource_library/CQorRes.h"
#include "resource_library/ResGuard.h"
#include "resource_library/ResModule.h"
#include "resource_library/ResNames.h"

using qorres::Guarded;
using qorres::ResKey;
using qorres::ResModule;
using qorres::ResType;

namespace {

// A description is a string stored this far above its item's id: item 1005 has its description at
// 21005.
constexpr unsigned kDescOffset = 20000;
constexpr unsigned kDefaultEmblem = 1000;
constexpr unsigned kDefaultBigEmblem = 11000;
constexpr unsigned kDefaultGuildName = 1000;

bool BadGameId(const char* gameId) { return gameId && qorres::BoundedLength(gameId, 20) < 0; }

void ClearText(char* buf, int max) {
    if (buf && max > 0) buf[0] = '\0';
}

}  // namespace

// The sum is made in 64 bits so that a large index cannot wrap round into a valid id. CLOTH with
// index 3 and sub 99 gives 10000 + 300 + 10 = 10310, the same id as sub 10. A result of 0 means no
// id and matches no entry.
unsigned CQorRes::GetResIndex(int category, int index, int sub) {
    long long id;
    switch (category) {
    case GUILD:
    case MEDAL: id = 1000LL + index; break;
    case CHAR:
    case CHAR_SECOND:
    case CLOTH: id = 10000LL + index * 100LL + (sub == 99 ? 10 : sub); break;
    default: return 0;
    }
    // Resource ids are 16 bits; anything else names no resource.
    return id > 0 && id <= 0xFFFF ? unsigned(id) : 0;
}

// Walks the parts upward from `part` until LoadResDll returns null, so a missing part ends the
// search even if later ones exist. The caller owns the bitmap.
platform::Bitmap* CQorRes::GetResBmp(int category, int index, int sub, const char* gameId, int part) {
    return Guarded<platform::Bitmap*>(nullptr, [&]() -> platform::Bitmap* {
        if (BadGameId(gameId)) return nullptr;
        const unsigned id = GetResIndex(category, index, sub);
        for (int p = part; ResModule* m = LoadResDll(category, p, gameId); ++p) {
            if (platform::Bitmap* b = m->LoadBitmap(ResKey::Id(id))) return b;
            // A guild is settled in the first part that opens: its own emblem, else the default,
            // and later parts are not tried.
            if (category == GUILD)
                return m->LoadBitmap(ResKey::Id(index < 10000 ? kDefaultEmblem : kDefaultBigEmblem));
            // A missing cloth falls back to index 0 with the same sub before the next part is
            // tried: sub 5 gives id 10005.
            if (category == CLOTH)
                if (platform::Bitmap* b = m->LoadBitmap(ResKey::Id(GetResIndex(CLOTH, 0, sub)))) return b;
        }
        return nullptr;
    });
}

// Finds entries without decoding them and leaves out the guild default, so FALSE for a guild can
// go with a picture from GetResBmp.
BOOL CQorRes::CheckResBmp(int category, int index, int sub, const char* gameId, int part) {
    return Guarded<BOOL>(FALSE, [&]() -> BOOL {
        if (BadGameId(gameId)) return FALSE;
        const unsigned id = GetResIndex(category, index, sub);
        for (int p = part; ResModule* m = LoadResDll(category, p, gameId); ++p) {
            if (m->Has(ResType::Bitmap, ResKey::Id(id))) return TRUE;
            if (category == CLOTH && m->Has(ResType::Bitmap, ResKey::Id(GetResIndex(CLOTH, 0, sub)))) return TRUE;
        }
        return FALSE;
    });
}

int CQorRes::GetResName(int category, int index, int sub, char* buf, int max, const char* gameId, int part) {
    // Cleared before the guard, so the text is empty even when the lookup fails early or throws.
    ClearText(buf, max);
    return Guarded<int>(0, [&]() -> int {
        if (!buf || max <= 0 || BadGameId(gameId)) return 0;
        const unsigned id = GetResIndex(category, index, sub);
        int n = 0;
        for (int p = part; ResModule* m = LoadResDll(category, p, gameId); ++p) {
            if (m->LoadString(id, buf, max, n)) return n;
            if (category == GUILD) return m->LoadString(kDefaultGuildName, buf, max, n) ? n : 0;
            if (category == CLOTH && m->LoadString(GetResIndex(CLOTH, 0, sub), buf, max, n)) return n;
        }
        return 0;
    });
}

int CQorRes::GetResDesc(int category, int index, int sub, char* buf, int max, const char* gameId, int part) {
    ClearText(buf, max);
    return Guarded<int>(0, [&]() -> int {
        if (!buf || max <= 0 || BadGameId(gameId)) return 0;
        const unsigned id = GetResIndex(category, index, sub);
        const unsigned clothId = GetResIndex(CLOTH, 0, sub);
        int n = 0;
        for (int p = part; ResModule* m = LoadResDll(category, p, gameId); ++p) {
            // Without the zero test an item with no id would read string 20000, which is the id of
            // index 100, sub 0.
            if (id != 0 && m->LoadString(id + kDescOffset, buf, max, n)) return n;
            if (category == CLOTH && clothId != 0 && m->LoadString(clothId + kDescOffset, buf, max, n)) return n;
        }
        return 0;
    });
}

platform::Bitmap* CQorRes::LoadCharBmp(int index, int sub, int second) {
    platform::Bitmap* b = GetCharBmp(index, sub, second);
    // A missing picture falls back to sub 0 of the same index; if sub 0 itself was asked for,
    // there is nothing further to try.
    return b || sub == 0 ? b : GetCharBmp(index, 0, second);
}
