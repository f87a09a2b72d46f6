// Entry names as the game's scripts give them to the archives ("resource\a.txt", any letter
// case): looked up in an archive of each layout. A name finds an entry exactly when its last
// part matches the entry's 13-character field without regard to ASCII case, and then gives
// that entry's bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "cdx/CDXResource.h"
#include "fuzz_cdx_quiet.h"

namespace {

struct Entry {
    const char* name;  // 13 characters fill the field without a NUL
    std::string data;
};

const Entry kEntries[] = {{"a.txt", "hello\n"}, {"thirteen.char", "thirteen"}, {"B.BMP", "BM..............dib"}};

void Put32(std::string& out, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) out[at + i] = char(v >> (8 * i));
}

// Count, then (offset, name) per entry and an end offset; the data after the table.
std::string PlainArchive() {
    const size_t n = sizeof kEntries / sizeof kEntries[0];
    std::string out(4 + 20 * (n + 1), '\0');
    Put32(out, 0, uint32_t(n + 1));
    for (size_t i = 0; i <= n; ++i) {
        Put32(out, 4 + 20 * i, uint32_t(out.size()));
        if (i == n) break;
        std::memcpy(&out[8 + 20 * i], kEntries[i].name, std::strlen(kEntries[i].name));
        out += kEntries[i].data;
    }
    return out;
}

// The header, then (offset, name, times, size) per entry; the data after the table.
std::string DirectoryArchive() {
    const size_t n = sizeof kEntries / sizeof kEntries[0];
    std::string out(12 + 276 * n, '\0');
    Put32(out, 0, cdx::CDXResource::kMagic);
    Put32(out, 4, uint32_t(cdx::CDXResource::kDirectory));
    Put32(out, 8, uint32_t(n));
    for (size_t i = 0; i < n; ++i) {
        const size_t e = 12 + 276 * i;
        Put32(out, e, uint32_t(out.size()));
        std::memcpy(&out[e + 4], kEntries[i].name, std::strlen(kEntries[i].name));
        Put32(out, e + 272, uint32_t(kEntries[i].data.size()));
        out += kEntries[i].data;
    }
    return out;
}

struct Archives {
    cdx::CDXResource plain, directory;
    Archives() {
        fuzzcdx::InWorkDir here;
        const std::string p = PlainArchive(), d = DirectoryArchive();
        fuzzcdx::WriteInput("plain.wad", reinterpret_cast<const uint8_t*>(p.data()), p.size());
        fuzzcdx::WriteInput("directory.wad", reinterpret_cast<const uint8_t*>(d.data()), d.size());
        if (!plain.Open("plain.wad") || !directory.Open("directory.wad")) std::abort();
    }
};

char Lower(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

// The entry a name must find, or null.
const Entry* Expected(const std::string& name) {
    size_t cut = name.find_last_of("\\/:");
    std::string bare = cut == std::string::npos ? name : name.substr(cut + 1);
    for (const Entry& e : kEntries) {
        const size_t n = std::strlen(e.name);
        if (bare.size() < n || (n < 13 && bare.size() != n)) continue;
        bool same = true;
        for (size_t i = 0; i < n && same; ++i) same = Lower(bare[i]) == Lower(e.name[i]);
        if (same) return &e;
    }
    return nullptr;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Archives archives;
    if (size > 64) return 0;
    // An empty input may come as a null pointer, which strnlen must not see.
    const char* bytes = size ? reinterpret_cast<const char*>(data) : "";
    const std::string name(bytes, strnlen(bytes, size));
    const Entry* expected = Expected(name);
    fuzzcdx::InWorkDir here;
    for (cdx::CDXResource* archive : {&archives.plain, &archives.directory}) {
        const char* text = archive->OpenText(name.c_str());
        if ((text != nullptr) != (expected != nullptr) || (text && expected->data != text)) std::abort();
        size_t dibSize = 0;
        archive->OpenDIB(name.c_str(), &dibSize);
        archive->GetFile(name.c_str());
    }
    return 0;
}
