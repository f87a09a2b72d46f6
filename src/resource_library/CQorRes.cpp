// Life cycle, paths and custom module names of the resource manager.
#include "resource_library/CQorRes.h"

#include <cstring>
#include <string>

#include "resource_library/ResGuard.h"
#include "resource_library/ResModule.h"
#include "resource_library/ResNames.h"
#include "resource_library/ResPaths.h"

using qorres::BoundedLength;
using qorres::Guarded;
using qorres::GuardedVoid;
using qorres::ResModule;

// Shared by all objects, unlike m_hOwnDll, which belongs to one object.
qorres::ResModule* CQorRes::hResDll[CATEGORY_COUNT][PART_COUNT] = {};
char CQorRes::m_DllPath[256] = "";
int CQorRes::nRefCount = 0;
int CQorRes::bInit = 0;
char CQorRes::strCurGameID[20] = "";
char CQorRes::strLoadedGameID[20] = "";
// Indexed by Category, so the order must match the enum. Each name has to fit in 20 bytes with its
// terminator.
char CQorRes::szDefaultName[CATEGORY_COUNT][20] = {"TzGuild", "TzMedal", "TzChar", "TzCharM", "TzClothM", "QorIcon"};

namespace qorres {

std::recursive_mutex& StateMutex() {
    // Built on the first call, so it is ready even for a constructor that runs during static
    // initialization. Being recursive, it can be locked again by the thread that holds it.
    static std::recursive_mutex m;
    return m;
}

namespace {

// The base-path search runs once per process.
const std::string& CachedBasePath() {
    static const std::string path = FindBasePath();
    return path;
}

void SetPath(char (&field)[256], const char* path) {
    // A negative length means the path was refused, and the field then keeps its old value. The +
    // 1 copies the terminator.
    int n = BoundedLength(path, sizeof field);
    if (n >= 0) std::memcpy(field, path, size_t(n) + 1);
}

}  // namespace
}  // namespace qorres

CQorRes::CQorRes() : m_nCustomMode(0), m_hOwnDll{}, m_szCustomName{} {
    GuardedVoid([&] {
        ++nRefCount;
        // Only the first object sets the base path, so a path given later through SetResPath
        // survives the making of further objects.
        if (bInit) return;
        bInit = 1;
        for (auto& row : hResDll)
            for (auto*& slot : row) slot = nullptr;
        qorres::SetPath(m_DllPath, qorres::CachedBasePath().c_str());
    });
}

CQorRes::CQorRes(const CQorRes& other) : m_nCustomMode(0), m_hOwnDll{}, m_szCustomName{} {
    GuardedVoid([&] {
        ++nRefCount;
        CopyFrom(other);
    });
}

CQorRes& CQorRes::operator=(const CQorRes& other) {
    // CopyFrom releases this object's modules before it reads the other's, so copying an object
    // onto itself would lose them.
    if (this != &other) GuardedVoid([&] { CopyFrom(other); });
    return *this;
}

CQorRes::~CQorRes() {
    GuardedVoid([&] {
        // Lowered first, so that during FreeAll the count covers only the objects that remain.
        --nRefCount;
        FreeAll(0);
    });
}

// A copy holds its own references to the modules it shares with the original.
void CQorRes::CopyFrom(const CQorRes& other) {
    ReleaseOwn();
    m_nCustomMode = other.m_nCustomMode;
    std::memcpy(m_szCustomName, other.m_szCustomName, sizeof m_szCustomName);
    for (int c = 0; c < CATEGORY_COUNT; ++c)
        for (int p = 0; p < PART_COUNT; ++p) {
            m_hOwnDll[c][p] = other.m_hOwnDll[c][p];
            // One reference per filled slot, matched by the one Release per slot in ReleaseOwn.
            if (m_hOwnDll[c][p]) m_hOwnDll[c][p]->AddRef();
        }
}

void CQorRes::ReleaseOwn() {
    for (auto& row : m_hOwnDll)
        for (auto*& slot : row) {
            ResModule::Release(slot);
            slot = nullptr;
        }
}

void CQorRes::InitResPath(const char* path) {
    GuardedVoid([&] { qorres::SetPath(m_DllPath, path); });
}

// The path is static, so a change through one object applies to all of them.
void CQorRes::SetResPath(const char* path) {
    GuardedVoid([&] { qorres::SetPath(m_DllPath, path); });
}

void CQorRes::SetResName(int category, const char* name) {
    GuardedVoid([&] {
        int n = BoundedLength(name, sizeof m_szCustomName[0]);
        if (category < 0 || category >= CATEGORY_COUNT || n < 0) return;
        m_nCustomMode = 1;
        // Must come before the copy: FreeRes blanks the category's name when it releases a module
        // and would wipe the new one.
        FreeRes(category);
        std::memcpy(m_szCustomName[category], name, size_t(n) + 1);
    });
}

void CQorRes::FreeRes(int category) {
    GuardedVoid([&] {
        if (category < 0 || category >= CATEGORY_COUNT) return;
        for (auto*& slot : m_hOwnDll[category]) {
            if (!slot) continue;
            ResModule::Release(slot);
            slot = nullptr;
            // Reached only for an open slot, so a name that has not yet opened a module is kept.
            m_szCustomName[category][0] = '\0';
        }
    });
}
