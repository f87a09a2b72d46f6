/*
 * Turns a DLL name into the name of a shared library, loads it and looks up its symbols. Load
 * tries its candidates in order and keeps the first handle that opens, which Symbol and Unload
 * then use.
 */
#include "platform/Module.h"

#include <dlfcn.h>

#include <cctype>

#include "platform/FileSystem.h"

namespace platform {

std::string Module::LibraryFileName(std::string_view dllName) {
    std::string native = NativePath(dllName);
    size_t slash = native.rfind('/');
    std::string dir = slash == std::string::npos ? "" : native.substr(0, slash + 1);
    std::string base = slash == std::string::npos ? native : native.substr(slash + 1);
    // Only the file name is lowered, not the folder. This comes before the suffix test, so that
    // ".DLL" matches as well.
    for (char& c : base) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (base.size() > 4 && base.compare(base.size() - 4, 4, ".dll") == 0) base.resize(base.size() - 4);
    return dir + "lib" + base + ".so";
}

bool Module::Load(std::string_view dllName) {
    if (handle_) return false;
    std::string file = LibraryFileName(dllName);
    std::string candidates[2];
    // A name with a folder has one candidate; the second stays empty and is skipped below.
    if (file.find('/') != std::string::npos) {
        candidates[0] = ResolvePath(file);
    } else {
        candidates[0] = ProgramDirectory() + "/" + file;
        candidates[1] = file;  // the loader's own search: LD_LIBRARY_PATH, run path, system
    }
    error_.clear();
    for (const std::string& candidate : candidates) {
        if (candidate.empty()) continue;
        // A bare name is not checked, since only dlopen knows where it will search.
        if (candidate.find('/') != std::string::npos && !FileExists(candidate)) continue;
        // RTLD_NOW makes unresolved symbols fail here instead of at a later call.
        handle_ = dlopen(candidate.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (handle_) {
            path_ = candidate;
            return true;
        }
        const char* why = dlerror();
        error_ = why ? why : "cannot load " + candidate;
    }
    if (error_.empty()) error_ = "cannot find " + file;
    return false;
}

void* Module::Symbol(const char* name) const {
    if (!handle_ || !name) return nullptr;
    return dlsym(handle_, name);
}

// Pointers obtained from Symbol must not be used after this. Calling it again does nothing.
void Module::Unload() {
    if (handle_) dlclose(handle_);
    handle_ = nullptr;
    path_.clear();
}

}  // namespace platform
