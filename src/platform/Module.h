// Code modules over the dynamic loader: "NAME.dll" loads libname.so from the program's folder,
// else from the library path.
#pragma once

#include <string>
#include <string_view>

namespace platform {

class Module {
public:
    Module() = default;
    ~Module() { Unload(); }
    Module(const Module&) = delete;
    Module& operator=(const Module&) = delete;

    // "QORAPI.DLL" -> "libqorapi.so"; a folder part is kept ("dir\X.dll" -> "dir/libx.so").
    static std::string LibraryFileName(std::string_view dllName);

    // FALSE when it cannot be found or loaded (Error() says why); an already loaded module
    // stays as it is and gives FALSE.
    bool Load(std::string_view dllName);
    void* Symbol(const char* name) const;
    template <class F>
    F Function(const char* name) const {
        return reinterpret_cast<F>(Symbol(name));
    }
    void Unload();
    bool IsLoaded() const { return handle_ != nullptr; }
    const std::string& Path() const { return path_; }
    const std::string& Error() const { return error_; }

private:
    void* handle_ = nullptr;
    std::string path_;
    std::string error_;
};

}  // namespace platform
