/*
 * Turns a family name into a font file by asking fontconfig, and the system's face names into
 * family names to ask for. Both finders go through Match, which holds one lock for the whole
 * query, and they differ only in whether a substitute family is accepted. The Chinese fallback
 * list is built once from exact matches, so a family that is not installed is simply left out and
 * the order of the rest stays.
 */
#include "platform/FontLookup.h"

#include <fontconfig/fontconfig.h>

#include <cstdlib>
#include <mutex>

#include "platform/Codepage.h"
#include "platform/Font.h"

namespace platform {
namespace {

std::mutex g_fcLock;

FontFile Match(const std::string& family, bool exact) {
    std::lock_guard<std::mutex> g(g_fcLock);
    FontFile out;
    // Set up by the first query, under the lock. A failed FcInit is remembered, so later queries
    // return an empty path without trying again.
    static const bool ready = [] {
        if (!FcInit()) return false;
        std::atexit([] { FcFini(); });  // gives back the configuration fontconfig keeps
        return true;
    }();
    if (!ready) return out;
    FcPattern* pat = FcPatternCreate();
    FcPatternAddString(pat, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddBool(pat, FC_OUTLINE, FcTrue);
    // Both substitutions must come before FcFontMatch, which expects a pattern with the
    // configuration's rules and defaults already applied.
    FcConfigSubstitute(nullptr, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    FcResult res = FcResultNoMatch;
    FcPattern* found = FcFontMatch(nullptr, pat, &res);
    if (found) {
        FcChar8* file = nullptr;
        int index = 0;
        if (FcPatternGetString(found, FC_FILE, 0, &file) == FcResultMatch) {
            FcPatternGetInteger(found, FC_INDEX, 0, &index);
            bool same = !exact;
            FcChar8* fam = nullptr;
            // A font can carry several family names, so each one is compared. When an exact query
            // is answered by a substitute, path stays empty although family names that substitute.
            for (int i = 0; FcPatternGetString(found, FC_FAMILY, i, &fam) == FcResultMatch; ++i) {
                if (i == 0) out.family = reinterpret_cast<const char*>(fam);
                if (FcStrCmpIgnoreCase(fam, reinterpret_cast<const FcChar8*>(family.c_str())) == 0) same = true;
            }
            if (same) {
                out.path = reinterpret_cast<const char*>(file);
                out.index = index;
            }
        }
        FcPatternDestroy(found);
    }
    FcPatternDestroy(pat);
    return out;
}

}  // namespace

FontFile FindFontFile(const std::string& familyUtf8) { return Match(familyUtf8, false); }
FontFile FindExactFontFile(const std::string& familyUtf8) { return Match(familyUtf8, true); }

const std::vector<FontFile>& ChineseFallbackFiles() {
    // AR PL UMing carries bitmap strikes at 11 to 16 pixels that stay crisp without
    // anti-aliasing, so it comes first.
    static const std::vector<FontFile> files = [] {
        std::vector<FontFile> v;
        for (const char* family : {"AR PL UMing TW", "AR PL UKai TW", "WenQuanYi Zen Hei"}) {
            FontFile f = FindExactFontFile(family);
            if (!f.path.empty()) v.push_back(f);
        }
        return v;
    }();
    return files;
}

std::string MapFaceName(std::string_view face) {
    // Keys are the Big5 bytes of the names, written out so that any compiler keeps them.
    struct Entry { std::string_view big5; const char* family; };
    static const Entry kMap[] = {
        {"\xBC\xD0\xB7\xA2\xC5\xE9", "AR PL UKai TW"},          // the Kai face
        {"\xB2\xD3\xA9\xFA\xC5\xE9", "AR PL UMing TW"},         // the Ming face
        {"\xB7\x73\xB2\xD3\xA9\xFA\xC5\xE9", "AR PL UMing TW"}, // the new Ming face
        {"MingLiU", "AR PL UMing TW"},
        {"PMingLiU", "AR PL UMing TW"},
        {"Arial", "Liberation Sans"},
        {"Courier New", "Liberation Mono"},
    };
    // Compared byte for byte: "arial" misses the entry for "Arial" and is passed on as a family
    // name.
    for (const auto& e : kMap)
        if (e.big5 == face) return e.family;
    return Cp950ToUtf8(face);
}

}  // namespace platform
