// libvandrel.so as a launcher loads it: the six exports by name and nothing else.
#include <gtest/gtest.h>

#include <dlfcn.h>
#include <sys/stat.h>

#include <cstdlib>
#include <string>

#include "DownloadFixture.h"

using namespace vandrel_test;

namespace {

// RTLD_NOW resolves the library's undefined functions at load, so a missing one fails dlopen()
// rather than a later call. RTLD_LOCAL keeps its symbols out of the global lookup. Pointers from
// Get() are dead once this object is destroyed.
struct Library {
    void* handle = ::dlopen(VANDREL_LIBRARY_PATH, RTLD_NOW | RTLD_LOCAL);
    ~Library() {
        if (handle) ::dlclose(handle);
    }
    template <typename F>
    F Get(const char* name) {
        // Nothing checks F against the real function; the caller must give the exact signature.
        return reinterpret_cast<F>(::dlsym(handle, name));
    }
};

// TRUE when the address lies in libvandrel.so itself.
bool DefinedInLibrary(void* address) {
    Dl_info info{};
    if (!address || !::dladdr(address, &info) || !info.dli_fname) return false;
    // Both names are resolved because the loader may know the library by another spelling or
    // through a symbolic link. realpath() allocates its result and gives null on failure, which
    // free() accepts.
    char* where = ::realpath(info.dli_fname, nullptr);
    char* library = ::realpath(VANDREL_LIBRARY_PATH, nullptr);
    const bool same = where && library && std::string(where) == library;
    std::free(where);
    std::free(library);
    return same;
}

}  // namespace

TEST_F(DownloadFixture, SharedLibraryExportsOnlyTheSixFunctions) {
    ::mkdir((work / "lobby").c_str(), 0700);
    ::setenv("KOVA_LOBBY_DIR", (work / "lobby").c_str(), 1);
    Library lib;
    ASSERT_NE(lib.handle, nullptr) << ::dlerror();
    for (const char* name : {"FtpSetParam", "FtpFileTest", "FtpFileDownload", "FtpFileAbort",
                             "FtpFileClose", "FtpFileDataClear"})
        EXPECT_NE(::dlsym(lib.handle, name), nullptr) << name;
    // These are the mangled names of vandrel::State() and vandrel::TraceClose(), internal
    // functions that must stay hidden.
    for (const char* name : {"_ZN7vandrel5StateEv", "_ZN7vandrel10TraceCloseEv"})
        EXPECT_EQ(::dlsym(lib.handle, name), nullptr) << name;
    // The platform is not copied into the library: its symbols come from the one platform
    // library of the process, the same the program uses.
    void* platformSymbol = ::dlsym(lib.handle, "_ZN8platform9TcpSocket5CloseEv");
    // dlsym() on a handle also searches the library's dependencies, so this symbol is found
    // although libvandrel.so does not define it.
    EXPECT_NE(platformSymbol, nullptr);
    EXPECT_EQ(platformSymbol, ::dlsym(RTLD_DEFAULT, "_ZN8platform9TcpSocket5CloseEv"));
    EXPECT_FALSE(DefinedInLibrary(platformSymbol));

    // From here the calls go through looked-up pointers, so they run the code in the loaded
    // library.
    auto setParam = lib.Get<int (*)(int, int)>("FtpSetParam");
    auto download = lib.Get<int (*)(FtpParams*, FtpCallback)>("FtpFileDownload");
    auto close = lib.Get<int (*)()>("FtpFileClose");
    ASSERT_TRUE(setParam && download && close);
    EXPECT_EQ(setParam(1, 1), 1);
    WriteFile(root / "patch.cab", "cab");
    PyFtpServer server(root.Path());
    Download d(server.port());
    d.entries = {MakeEntry("patch.cab", local.Path(), "patch.cab", "")};
    EXPECT_EQ(download(d.get(), CallbackLog::Callback), kFtpAllDone);
    EXPECT_EQ(ReadFile(local / "patch.cab"), "cab");
    // The library writes through the entries pointer into the caller's vector: "cab" is 3 bytes,
    // in place of the -7 set by MakeEntry().
    EXPECT_EQ(d.entries[0].size, 3);
    EXPECT_EQ(close(), 1);
}
