// Finding, opening and freeing the resource modules of the resource manager.
#include <cstring>
#include <string>

#include "resource_library/CQorRes.h"
#include "resource_library/ResGuard.h"
#include "resource_library/ResModule.h"
#include "resource_library/ResNames.h"
#include "resource_library/ResPaths.h"

using qorres::EqualNoCase;
using qorres::ResModule;

namespace {

// The slot must become null after the release, because LoadResDll returns any filled slot as an
// open module.
void ReleaseSlot(ResModule*& slot) {
    ResModule::Release(slot);
    slot = nullptr;
}

ResModule* OpenFound(const std::string& path) { return path.empty() ? nullptr : ResModule::Open(path); }

// A directory that cannot be read (empty) leaves the name relative.
std::string InDir(const std::string& dir, const std::string& file) { return dir.empty() ? file : dir + "/" + file; }

}  // namespace

// Copies the id without a length check, so it relies on LoadResDll having refused ids that do not
// fit strCurGameID.
void CQorRes::SwitchGame(const char* gameId) {
    if (gameId) {
        if (strCurGameID[0] && !EqualNoCase(strCurGameID, gameId)) FreeAll(1);
        std::strcpy(strCurGameID, gameId);
    } else if (strCurGameID[0]) {
        FreeAll(1);
    }
    // The shared guild and medal modules answer only for the game they were opened for.
    const char* want = gameId ? gameId : "";
    // FreeAll keeps the hResDll slots while nRefCount is not zero, so the guild and medal slots
    // are released here whatever the count.
    if (!EqualNoCase(strLoadedGameID, want)) {
        for (int c = GUILD; c <= MEDAL; ++c)
            for (auto*& slot : hResDll[c]) ReleaseSlot(slot);
        std::strcpy(strLoadedGameID, want);
    }
}

// Opens a module on first use and keeps it in its slot. A failed open leaves the slot null, so the
// next call tries again. Null for a part past the end is what stops the callers' loops.
ResModule* CQorRes::LoadResDll(int category, int part, const char* gameId) {
    if (category < 0 || category >= CATEGORY_COUNT) return nullptr;
    if (gameId && qorres::BoundedLength(gameId, sizeof strCurGameID) < 0) return nullptr;
    SwitchGame(gameId);
    if (part < 0 || part >= PART_COUNT) return nullptr;
    ResModule*& slot = m_nCustomMode ? m_hOwnDll[category][part] : hResDll[category][part];
    if (slot) return slot;
    // Custom mode has one name per category, so each part opens the same file and ResModule::Open
    // adds a reference to it.
    if (m_nCustomMode)
        slot = m_szCustomName[category][0] ? OpenFound(qorres::FindModuleFile(m_szCustomName[category])) : nullptr;
    else
        slot = OpenDefaultModule(category, part, gameId);
    return slot;
}

// A game id replaces the first two characters of the default name: "G1" with "xxabc" gives
// "G1abc". Part 0 has no number and part 1 adds "2", giving "G1abc2".
ResModule* CQorRes::OpenDefaultModule(int category, int part, const char* gameId) {
    const char* defaultName = szDefaultName[category];
    std::string base = gameId ? std::string(gameId) + (std::strlen(defaultName) >= 2 ? defaultName + 2 : "")
                              : std::string(defaultName);
    if (base.empty()) return nullptr;
    const std::string name = part == 0 ? base : base + std::to_string(part + 1);
    const std::string file = qorres::ModuleFileName(name);

    // The current directory comes first. FindModuleFile is asked only when no file is there, and
    // m_DllPath is the last resort, also when a local file was found but did not open.
    const std::string local = qorres::FindFile(InDir(qorres::CurrentDir(), file));
    ResModule* module = local.empty() ? OpenFound(qorres::FindModuleFile(name)) : ResModule::Open(local);
    if (!module && m_DllPath[0]) module = OpenFound(qorres::FindFile(InDir(m_DllPath, file)));
    return module;
}

void CQorRes::FreeResDll(int category) {
    if (category < 0 || category >= CATEGORY_COUNT) return;
    for (auto*& slot : m_nCustomMode ? m_hOwnDll[category] : hResDll[category]) ReleaseSlot(slot);
}

// A nonzero argument stops after MEDAL and so spares the categories behind it, NAMED among them.
void CQorRes::FreeAll(int perGameOnly) {
    const int last = perGameOnly ? MEDAL : NAMED;
    for (int c = 0; c <= last; ++c)
        for (int p = 0; p < PART_COUNT; ++p) {
            ReleaseSlot(m_hOwnDll[c][p]);
            if (nRefCount == 0) ReleaseSlot(hResDll[c][p]);
        }
}
