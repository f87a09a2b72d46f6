// Resource archives of both layouts: open, then every kind of look-up.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "cdx/CDXResource.h"
#include "fuzz_cdx_quiet.h"

namespace {

// The name of the first table entry of either layout, so that mutations reach real entries.
std::string FirstName(const uint8_t* data, size_t size, size_t at) {
    std::string name;
    for (size_t i = at; i < size && i < at + 13 && data[i]; ++i) name += char(data[i]);
    return name;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzcdx::InWorkDir here;
    if (!fuzzcdx::WriteInput("input.wad", data, size)) return 0;
    cdx::CDXResource r;
    if (r.Open("input.wad")) {
        const std::string names[] = {FirstName(data, size, 8), FirstName(data, size, 16), "a.txt", "b.bmp",
                                     "resource\\a.txt", ""};
        for (const std::string& n : names) {
            size_t dibSize = 0;
            r.OpenDIB(n.c_str(), &dibSize);
            if (char* t = r.OpenText(n.c_str())) (void)std::strlen(t);
            r.GetFile(n.c_str());
        }
    }
    r.Close();
    return 0;
}
