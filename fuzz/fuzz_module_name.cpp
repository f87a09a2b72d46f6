// Module names as the program and the lobby give them ("QORAPI.DLL", "dir\X.dll") turned
// into library file names.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/FileSystem.h"
#include "platform/Module.h"

// Runs the whole input as one name through both conversions and aborts when a result breaks its
// form. Folders may stay in front of the last slash, so prefix, suffix and case are checked only
// on the part after it.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view name(reinterpret_cast<const char*>(data), size);
    std::string file = platform::Module::LibraryFileName(name);
    if (file.find('\\') != std::string::npos) std::abort();
    size_t slash = file.rfind('/');
    std::string base = slash == std::string::npos ? file : file.substr(slash + 1);
    // "lib" and ".so" take three characters each, so 6 is the shortest base that passes.
    if (base.compare(0, 3, "lib") != 0 || base.size() < 6 || base.compare(base.size() - 3, 3, ".so") != 0)
        std::abort();
    for (char c : base)
        if (c >= 'A' && c <= 'Z') std::abort();
    std::string native = platform::NativePath(name);
    if (native.find('\\') != std::string::npos) std::abort();
    return 0;
}
