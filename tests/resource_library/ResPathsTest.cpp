// Windows-style names, letter case, the module search order and the hall's base path.
#include <gtest/gtest.h>

#include <filesystem>

#include "Fixtures.h"
#include "resource_library/AppPathsSetting.h"
#include "resource_library/ResPaths.h"

using namespace qorres;
using namespace qorres_test;

TEST(ResPaths, NamesMapToNativePaths) {
    // Backslashes become slashes and a doubled one shrinks to one. For the module name, a .dll
    // ending is replaced by .qrm, and a name without an extension gets .qrm appended, even when
    // nothing follows the last slash. Another extension such as .bin stays, and the dot in
    // "my.dir" does not count because it stands in a folder name.
    const struct {
        const char* in;
        const char* native;
        const char* module;
    } cases[] = {
        {"..\\", "../", "../.qrm"},
        {"..\\\\TzGuild", "../TzGuild", "../TzGuild.qrm"},
        {"TzGuild", "TzGuild", "TzGuild.qrm"},
        {"QorIcon.DLL", "QorIcon.DLL", "QorIcon.qrm"},
        {"art\\set.qrm", "art/set.qrm", "art/set.qrm"},
        {"my.dir\\Icons", "my.dir/Icons", "my.dir/Icons.qrm"},
        {"data.bin", "data.bin", "data.bin"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NativePath(c.in), c.native) << c.in;
        EXPECT_EQ(ModuleFileName(c.in), c.module) << c.in;
    }
}

TEST(ResPaths, FilesAreFoundWhateverTheirCase) {
    TempDir dir;
    std::filesystem::create_directories(dir / "Sub/Deep");
    WriteFile(dir / "Sub/Deep/TzGuild.qrm", "x");
    // Each part of the path, folders included, is matched without case, and the result has the
    // spelling found on disk.
    EXPECT_EQ(FindFile(dir / "sub\\deep\\tzguild.QRM"), dir / "Sub/Deep/TzGuild.qrm");
    EXPECT_EQ(FindFile(dir / "Sub/Deep/TzGuild.qrm"), dir / "Sub/Deep/TzGuild.qrm");
    EXPECT_TRUE(FindFile(dir / "Sub/Deep").empty()) << "a directory is no file";
    EXPECT_TRUE(FindFile(dir / "Sub/Other/TzGuild.qrm").empty());
    EXPECT_TRUE(FindFile("").empty());
    ChangeDir in(dir / "Sub");
    EXPECT_EQ(FindFile("..\\SUB\\deep\\TZGUILD.qrm"), "../Sub/Deep/TzGuild.qrm");
}

TEST(ResPaths, BareModuleNamesFollowTheSearchOrder) {
    TempDir cwd, lib1, lib2;
    WriteFile(lib1 / "QorIcon.qrm", "1");
    WriteFile(lib2 / "QorIcon.qrm", "2");
    WriteFile(lib2 / "Other.qrm", "2");
    // The empty entry between the two colons must not end the search: Other.qrm lies only in lib2,
    // behind it.
    SetEnv path("LD_LIBRARY_PATH", lib1.Path() + "::" + lib2.Path());
    ChangeDir in(cwd.Path());
    EXPECT_EQ(FindModuleFile("QorIcon.dll"), lib1 / "QorIcon.qrm");
    EXPECT_EQ(FindModuleFile("other"), lib2 / "Other.qrm");
    // From here on the name exists in the current directory, lib1 and lib2. The next lookup must
    // see the new file and not repeat the earlier answer.
    WriteFile(cwd / "QorIcon.qrm", "0");
    EXPECT_EQ(FindModuleFile("QorIcon"), cwd / "QorIcon.qrm") << "the current directory comes before the library path";
    EXPECT_TRUE(FindModuleFile("Missing").empty());
    EXPECT_TRUE(FindModuleFile("").empty());
}

TEST(ResPaths, BasePathSearch) {
    TempDir root, config, elsewhere;
    std::filesystem::create_directories(root / "work");
    // Moves the settings store into a temporary folder, so the outcome does not depend on the
    // settings of the account that runs the test.
    SetEnv xdg("XDG_CONFIG_HOME", config.Path());
    const std::string store = config / "AppPaths.ini";
    const std::string lobbyKey = "[QorNew.exe]\n";

    struct Case {
        const char* what;
        bool vandrelHere, vandrelParent;
        std::string settings;  // empty: no store file
        std::string expect;
    };
    // The rows fix this order: libvandrel.so in the working directory, then in its parent, then
    // Path under [QorNew.exe], and last the working directory itself. A store with a missing
    // bracket or a Path of 301 characters leads to that last choice.
    const Case cases[] = {
        {"downloader beside the working directory", true, true, "", root / "work"},
        {"downloader in the parent", false, true, "", root.Path()},
        {"no downloader, no store", false, false, "", root / "work"},
        {"store without the lobby key", false, false, "[Other]\nPath=/x\n", root / "work"},
        {"lobby key with Path", false, false, lobbyKey + "Path = " + elsewhere.Path() + "\n", elsewhere.Path()},
        {"lobby key, names in another case", false, false, "[QORNEW.EXE]\npath=" + elsewhere.Path() + "\n",
         elsewhere.Path()},
        {"damaged store", false, false, "[QorNew.exe\nPath=" + elsewhere.Path() + "\n", root / "work"},
        {"lobby key without Path", false, false, lobbyKey + "Other=1\n", root / "work"},
        {"overlong Path", false, false, lobbyKey + "Path=/" + std::string(300, 'a') + "\n", root / "work"},
        {"downloader wins over the store", false, true, lobbyKey + "Path=" + elsewhere.Path() + "\n", root.Path()},
    };
    ChangeDir in(root / "work");
    for (const Case& c : cases) {
        // Files left by the previous row could decide this one, since a downloader wins over the
        // store. Removing a file that does not exist is no error.
        std::filesystem::remove(root / "work/libvandrel.so");
        std::filesystem::remove(root / "libvandrel.so");
        std::filesystem::remove(store);
        if (c.vandrelHere) WriteFile(root / "work/libvandrel.so", "");
        if (c.vandrelParent) WriteFile(root / "libvandrel.so", "");
        if (!c.settings.empty()) WriteFile(store, c.settings);
        EXPECT_EQ(FindBasePath(), c.expect) << c.what;
    }
}
