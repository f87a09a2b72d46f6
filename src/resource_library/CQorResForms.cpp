// The public methods of both forms, each one call into the category look-ups.
#include <climits>

#include "resource_library/CQorRes.h"

namespace {

// The big emblem of a guild sits 10000 above its index; an index that far out names none.
int BigIndex(int index) { return index > INT_MAX - 10000 ? INT_MAX : index + 10000; }

}  // namespace

// Guild and medal look-ups have no sub-picture and pass 0 for it.
platform::Bitmap* CQorRes::GetGuildBmp(int index, const char* gameId) { return GetResBmp(GUILD, index, 0, gameId, 0); }
platform::Bitmap* CQorRes::GetBigGuildBmp(int index, const char* gameId) {
    // Guild 5 asks for index 10005. BigIndex stops at INT_MAX, because adding 10000 to a larger
    // index would overflow a signed int.
    return GetResBmp(GUILD, BigIndex(index), 0, gameId, 0);
}
// Passes the same category, index, game id and part as GetGuildBmp, so both ask about the same
// picture. Keep the two in step.
BOOL CQorRes::CheckGuildBmp(int index, const char* gameId) { return CheckResBmp(GUILD, index, 0, gameId, 0); }
BOOL CQorRes::CheckBigGuildBmp(int index, const char* gameId) {
    return CheckResBmp(GUILD, BigIndex(index), 0, gameId, 0);
}
int CQorRes::GetGuildName(int index, char* buf, int max, const char* gameId) {
    return GetResName(GUILD, index, 0, buf, max, gameId, 0);
}

platform::Bitmap* CQorRes::GetMedalBmp(int index, const char* gameId) { return GetResBmp(MEDAL, index, 0, gameId, 0); }
int CQorRes::GetMedalName(int index, char* buf, int max, const char* gameId) {
    return GetResName(MEDAL, index, 0, buf, max, gameId, 0);
}
int CQorRes::GetMedalDesc(int index, char* buf, int max, const char* gameId) {
    return GetResDesc(MEDAL, index, 0, buf, max, gameId, 0);
}

// Any nonzero value of second selects CHAR_SECOND. Character look-ups take no game id and pass
// null.
platform::Bitmap* CQorRes::GetCharBmp(int index, int sub, int second) {
    return GetResBmp(second ? CHAR_SECOND : CHAR, index, sub, nullptr, 0);
}
BOOL CQorRes::CheckCharBmp(int index, int sub, int second) {
    return CheckResBmp(second ? CHAR_SECOND : CHAR, index, sub, nullptr, 0);
}

// The third argument is accepted for the callers' sake and has no effect, so it is left unnamed.
platform::Bitmap* CQorRes::GetClothBmp(int index, int sub, int) { return GetResBmp(CLOTH, index, sub, nullptr, 0); }
BOOL CQorRes::CheckClothBmp(int index, int sub, int) { return CheckResBmp(CLOTH, index, sub, nullptr, 0); }
// Unlike the guild and medal names, this one passes sub on, so each sub-picture can have its own
// name.
int CQorRes::GetClothName(int index, int sub, char* buf, int max) {
    return GetResName(CLOTH, index, sub, buf, max, nullptr, 0);
}

// The older form: no game id, part 0.
int CQorRes::GetGuildName(int index, char* buf, int max) { return GetResName(GUILD, index, 0, buf, max, nullptr, 0); }
int CQorRes::GetMedalName(int index, char* buf, int max) { return GetResName(MEDAL, index, 0, buf, max, nullptr, 0); }
int CQorRes::GetMedalDesc(int index, char* buf, int max) { return GetResDesc(MEDAL, index, 0, buf, max, nullptr, 0); }
// The overloads differ only in their arguments. The trailing nullptr and 0 select the private
// five-argument look-up; without them this method would call itself without end.
platform::Bitmap* CQorRes::GetResBmp(int category, int index, int sub) { return GetResBmp(category, index, sub, nullptr, 0); }
int CQorRes::GetResName(int category, int index, int sub, char* buf, int max) {
    return GetResName(category, index, sub, buf, max, nullptr, 0);
}
// Three forms of description and name calls meet here by argument count alone, so adding a default
// argument to the private look-up would make this call ambiguous.
int CQorRes::GetResDesc(int category, int index, int sub, char* buf, int max) {
    return GetResDesc(category, index, sub, buf, max, nullptr, 0);
}
