/*
 * Opens resource modules, shares them between users and reads their entries. Open looks for the
 * file's real path in a registry and either adds a reference or reads and indexes the whole file;
 * Release drops a reference and deletes the module with the last one. The registry and the
 * reference counts are guarded by one mutex. The loading methods go through Find and work on the
 * bytes held in memory, so a module must stay referenced while they run.
 */
#include "resource_library/ResModule.h"

#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>

#include "platform/FileSystem.h"
#include "resource_library/IconFile.h"
#include "resource_library/ResNames.h"

namespace qorres {
namespace {

// Open modules by real path, so that every part or caller naming one file shares it. The
// table exists only while a module is open, so nothing of it outlives an unload of the
// library, whatever the order of static destruction.
std::mutex g_registryMutex;
std::map<std::string, ResModule*>* g_registry = nullptr;

// Call it with g_registryMutex held, as the table is created and deleted under that lock.
std::map<std::string, ResModule*>& Registry() {
    if (!g_registry) g_registry = new std::map<std::string, ResModule*>;
    return *g_registry;
}

// Resolves links and relative parts, so different spellings of one file give the same key. A path
// that does not exist gives an empty string.
std::string RealPath(const std::string& path) {
    char* real = realpath(path.c_str(), nullptr);
    if (!real) return {};
    std::string s(real);
    std::free(real);
    return s;
}

}  // namespace

ResKey ResKey::Parse(const char* text) {
    if (!text || !*text) return {};
    if (text[0] == '#') {
        uint32_t id = 0;
        const char* p = text + 1;
        // The loop stops once the id passes kMaxResId, so a long run of digits cannot overflow.
        // "#12" gives 12; "#", "#12a" and numbers that are too large give id 0, which finds
        // nothing.
        for (; *p >= '0' && *p <= '9' && id <= kMaxResId; ++p) id = id * 10 + uint32_t(*p - '0');
        return Id(*p == '\0' && p != text + 1 && id <= kMaxResId ? id : 0);
    }
    // Digits without '#' are a name here, unlike in a manifest.
    return ResKey{0, text};
}

// Each successful call must be matched by a Release. The lock is held while the file is read, so
// two threads cannot load it twice.
ResModule* ResModule::Open(const std::string& path) {
    std::string real = RealPath(path);
    if (real.empty()) return nullptr;
    std::lock_guard<std::mutex> lock(g_registryMutex);
    if (g_registry) {
        auto it = g_registry->find(real);
        if (it != g_registry->end()) {
            ++it->second->m_refs;
            return it->second;
        }
    }
    auto* module = new ResModule;
    module->m_path = real;
    if (platform::ReadFileBytes(real, module->m_bytes, kMaxModuleFileSize) != platform::ReadResult::Ok ||
        !ParseModuleIndex(module->m_bytes.data(), module->m_bytes.size(), module->m_entries)) {
        delete module;
        return nullptr;
    }
    // Registered only after the index has parsed, so a failed open leaves no entry behind.
    Registry()[real] = module;
    return module;
}

void ResModule::AddRef() {
    std::lock_guard<std::mutex> lock(g_registryMutex);
    ++m_refs;
}

void ResModule::Release(ResModule* module) {
    if (!module) return;
    std::lock_guard<std::mutex> lock(g_registryMutex);
    if (--module->m_refs > 0) return;
    // The entry is erased first because its key is read from the module about to be deleted.
    Registry().erase(module->m_path);
    delete module;
    if (g_registry->empty()) {
        delete g_registry;
        g_registry = nullptr;
    }
}

// A key with a name matches by name, ignoring case; otherwise the id is compared with entries that
// have no name. The first match wins over later duplicates.
const ResEntry* ResModule::Find(ResType type, const ResKey& key) const {
    if (key.name.empty() && (key.id == 0 || key.id > kMaxResId)) return nullptr;
    for (const ResEntry& e : m_entries) {
        if (e.type != type) continue;
        if (key.name.empty() ? e.name.empty() && e.id == key.id : EqualNoCase(e.name.c_str(), key.name.c_str()))
            return &e;
    }
    return nullptr;
}

bool ResModule::Has(ResType type, const ResKey& key) const { return Find(type, key) != nullptr; }

platform::Bitmap* ResModule::LoadBitmap(const ResKey& key) const {
    const ResEntry* e = Find(ResType::Bitmap, key);
    if (!e) return nullptr;
    auto bmp = std::make_unique<platform::Bitmap>();
    // A picture that cannot be decoded counts as missing, so callers go on to their fallback.
    if (platform::DecodeBmpFile(m_bytes.data() + e->offset, e->length, bmp.get()) != platform::BitmapError::None)
        return nullptr;
    return bmp.release();
}

QorIcon* ResModule::LoadIcon(const ResKey& key, bool cursor) const {
    const ResEntry* e = Find(cursor ? ResType::Cursor : ResType::Icon, key);
    return e ? DecodeIconFile(m_bytes.data() + e->offset, e->length, cursor) : nullptr;
}

bool ResModule::LoadString(uint32_t id, char* buf, int max, int& copied) const {
    copied = 0;
    if (!buf || max <= 0) return false;
    buf[0] = '\0';
    const ResEntry* e = Find(ResType::String, ResKey::Id(id));
    const char* text = e ? reinterpret_cast<const char*>(m_bytes.data() + e->offset) : nullptr;
    // An empty string is reported like a missing one, which lets the name lookups move on to a
    // default or the next part.
    if (!e || e->length == 0 || text[0] == '\0') return false;
    copied = CopyBig5(text, e->length, buf, max);
    return true;
}

// Bitmaps stored under a name have no id to report and are left out.
std::vector<uint32_t> ResModule::BitmapIds() const {
    std::vector<uint32_t> ids;
    for (const ResEntry& e : m_entries)
        if (e.type == ResType::Bitmap && e.name.empty()) ids.push_back(e.id);
    return ids;
}

}  // namespace qorres
