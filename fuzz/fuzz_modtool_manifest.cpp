// The module tool's manifest: parsed against a folder holding a few files (and a folder), and
// when it is accepted, written into a module whose index must give back every item.
#include <sys/stat.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "fuzz_cdx_quiet.h"
#include "resource_library/ModuleManifest.h"
#include "resource_library/ResModuleFormat.h"

namespace {

// The files a manifest may name: a small bitmap, an icon's bytes, an empty file and a folder.
const std::string& Folder() {
    static const std::string dir = [] {
        const std::string& d = fuzzcdx::WorkDir();
        static const uint8_t bmp[] = {'B', 'M', 58, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0, 40, 0, 0, 0, 1, 0, 0, 0,
                                      1, 0, 0, 0, 1, 0, 24, 0, 0, 0, 0, 0, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                      0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0, 0, 0};
        static const uint8_t ico[] = {0, 0, 1, 0, 0, 0};
        fuzzcdx::WriteInput((d + "/a.bmp").c_str(), bmp, sizeof bmp);
        fuzzcdx::WriteInput((d + "/b.ico").c_str(), ico, sizeof ico);
        fuzzcdx::WriteInput((d + "/empty").c_str(), nullptr, 0);
        ::mkdir((d + "/sub").c_str(), 0700);
        return d;
    }();
    return dir;
}

bool SameEntry(const qorres::ModuleItem& item, const qorres::ResEntry& e, const std::vector<uint8_t>& module) {
    return e.type == item.type && e.id == item.id && e.name == item.name && e.length == item.data.size() &&
           (item.data.empty() || std::memcmp(module.data() + e.offset, item.data.data(), e.length) == 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    // Names stay inside the folder: no absolute or parent paths to the rest of the machine.
    if (text.find('/') != std::string::npos) return 0;
    std::vector<qorres::ModuleItem> items;
    std::string error;
    if (!qorres::ParseManifest(text, Folder(), items, error)) {
        if (error.empty()) std::abort();
        return 0;
    }
    std::vector<uint8_t> module;
    if (!qorres::WriteModule(items, module, error)) return 0;
    std::vector<qorres::ResEntry> entries;
    if (!qorres::ParseModuleIndex(module.data(), module.size(), entries) || entries.size() != items.size())
        std::abort();
    for (size_t i = 0; i < items.size(); ++i)
        if (!SameEntry(items[i], entries[i], module)) std::abort();
    return 0;
}
