// The built libqorres.so as an outside caller sees it: loaded with dlopen, its exported
// names, the C functions over the library's own instance, and the base-path search made
// when it is loaded.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "World.h"
#include "resource_library/QorResApi.h"

using namespace qorres_test;
using Tag = std::pair<int, int>;

namespace {

// What TagOf gives for a null picture, so it stands for "nothing found".
const Tag kNone{-1, -1};

const char* const kExports[] = {
    "resInitResPath", "resSetResPath", "resSetResName", "resGetCharList", "resGetCharBmp",
    "resLoadCharBmp", "resCheckCharBmp", "resGetClothBmp", "resCheckClothBmp", "resGetClothName",
    "resGetGuildBmp", "resCheckGuildBmp", "resGetBigGuildBmp", "resCheckBigGuildBmp", "resGetGuildName",
    "resGetMedalList", "resGetMedalBmp", "resGetMedalName", "resGetMedalDesc", "resGetRawResList",
    "resGetFileText", "resLoadFileBmp", "resLoadFileBmpN", "resLoadFileIcon", "resLoadFileCursor",
};

// Takes ownership, so the picture is freed once its tag has been read; null passes through and
// becomes kNone.
Tag Take(QorBitmap* b) {
    QorBitmapPtr owned(b);
    return TagOf(owned.get());
}

// One load of the library, unloaded (and checked to be gone) at the end.
class Library {
public:
    // RTLD_LOCAL keeps the library's symbols out of the global scope, and RTLD_NOW makes an
    // unresolved symbol fail here and not at a later call.
    Library() : m_handle(dlopen(QORRES_LIBRARY, RTLD_NOW | RTLD_LOCAL)) {}
    ~Library() { Close(); }
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;

    bool Loaded() const { return m_handle != nullptr; }
    void Close() {
        if (m_handle) dlclose(m_handle);
        // Clearing the handle makes a second Close harmless, so the destructor may follow an
        // explicit one.
        m_handle = nullptr;
    }
    template <class F>
    F* Get(const char* name) const {
        // Gives null for a name that is not exported. Check Loaded first, and do not keep the
        // pointer beyond Close.
        return reinterpret_cast<F*>(dlsym(m_handle, name));
    }

private:
    void* m_handle;
};

// The header supplies just the type, as decltype does not evaluate the name; the address comes
// from dlsym. So a test needs no link against the library.
#define QORRES_FN(lib, name) (lib).Get<decltype(name)>(#name)

bool StillLoaded() {
    // RTLD_NOLOAD gives a handle only if the library is already in the process, but it also adds a
    // reference, which the dlclose below gives back.
    void* h = dlopen(QORRES_LIBRARY, RTLD_NOW | RTLD_NOLOAD);
    if (h) dlclose(h);
    return h != nullptr;
}

// A fresh load in `dir`, asked for guild 1 without a game id.
Tag GuildAfterLoadIn(const std::string& dir) {
    // The folder must change before the library is loaded, because the search for the base path
    // runs at load time.
    ChangeDir in(dir);
    Library lib;
    EXPECT_TRUE(lib.Loaded()) << dlerror();
    Tag t = Take(QORRES_FN(lib, resGetGuildBmp)(1, nullptr));
    lib.Close();
    // If the library stayed in memory, the next call would meet the old instance with its old base
    // path and prove nothing.
    EXPECT_FALSE(StillLoaded()) << "the library unloads";
    return t;
}

}  // namespace

// Checks both directions: the listed names can be found, and the symbol table holds no others
// beyond the members of CQorRes and the sanitizer's own symbols.
TEST(QorResExports, ExactlyThePublishedNames) {
    Library lib;
    ASSERT_TRUE(lib.Loaded()) << dlerror();
    for (const char* name : kExports) EXPECT_NE(lib.Get<void>(name), nullptr) << name;
    // dlsym knows C++ functions by their mangled names only, hence this spelling.
    EXPECT_EQ(lib.Get<void>("_ZN6qorres12FindBasePathB5cxx11Ev"), nullptr) << "internals stay hidden";

    FILE* nm = popen("nm -D --defined-only -C '" QORRES_LIBRARY "' 2>/dev/null", "r");
    ASSERT_NE(nm, nullptr);
    std::set<std::string> published(std::begin(kExports), std::end(kExports)), seenC;
    char line[1024];
    int symbols = 0;
    while (std::fgets(line, sizeof line, nm)) {
        std::string s(line);
        s.erase(s.find_last_not_of("\r\n") + 1);
        // A line of nm has the form "address type name", so the name starts after the second
        // blank. It is taken up to the line's end, because demangled C++ names may contain blanks
        // themselves.
        size_t sp = s.find(' ', s.find(' ') + 1);
        if (sp == std::string::npos) continue;
        std::string name = s.substr(sp + 1);
        ++symbols;
        if (published.count(name)) {
            seenC.insert(name);
            continue;
        }
        bool sanitizer = name.rfind("__asan", 0) == 0 || name.rfind("__odr_asan", 0) == 0 ||
                         name.rfind("__ubsan", 0) == 0 || name.rfind("__sanitizer", 0) == 0;
        EXPECT_TRUE(name.rfind("CQorRes::", 0) == 0 || sanitizer) << "unexpected export " << name;
    }
    pclose(nm);
    // No symbols means that nm did not run. The dlsym checks above have been made by then, so just
    // the second half is skipped.
    if (symbols == 0) GTEST_SKIP() << "nm is not available";
    // seenC takes names from published alone, so equal sizes mean equal sets.
    EXPECT_EQ(seenC.size(), published.size());
}

TEST(QorResExports, TheCFunctionsOverTheGlobalInstance) {
    TempDir config;
    // Points the configuration at an empty folder, so that settings of the user who runs the test
    // cannot lead the load-time search elsewhere.
    SetEnv xdg("XDG_CONFIG_HOME", config.Path());
    ChangeDir in(WorldDir());
    Library lib;
    ASSERT_TRUE(lib.Loaded()) << dlerror();
    QORRES_FN(lib, resSetResPath)(EmptyDir().c_str());

    EXPECT_EQ(Take(QORRES_FN(lib, resGetGuildBmp)(1, nullptr)), Tag(GUILD0, 1001));
    // There is no big guild 5, so the picture is the big default 11000, while the check further
    // down answers false for the same index.
    EXPECT_EQ(Take(QORRES_FN(lib, resGetBigGuildBmp)(5, nullptr)), Tag(GUILD0, 11000));
    EXPECT_TRUE(QORRES_FN(lib, resCheckGuildBmp)(2, nullptr));
    EXPECT_FALSE(QORRES_FN(lib, resCheckBigGuildBmp)(5, nullptr));
    EXPECT_EQ(Take(QORRES_FN(lib, resGetGuildBmp)(1, "kova0001")), Tag(GAME1_GUILD, 1001));
    // A game that has no modules gives nothing; the emblem found for the game before must not be
    // returned again.
    EXPECT_EQ(Take(QORRES_FN(lib, resGetGuildBmp)(1, "kova0003")), kNone) << "the previous game no longer answers";
    EXPECT_EQ(Take(QORRES_FN(lib, resGetGuildBmp)(1, std::string(20, 'k').c_str())), kNone);
    EXPECT_EQ(Take(QORRES_FN(lib, resGetMedalBmp)(3, nullptr)), Tag(MEDAL1, 1003));

    char buf[64];
    // Guild 2 has its name in a later part, so the default of the first part answers. The count 13
    // leaves out the terminating NUL.
    EXPECT_EQ(QORRES_FN(lib, resGetGuildName)(2, buf, 17, nullptr), 13);
    EXPECT_STREQ(buf, "Default guild");
    EXPECT_EQ(QORRES_FN(lib, resGetMedalName)(1, buf, sizeof buf, nullptr), 9);
    EXPECT_EQ(QORRES_FN(lib, resGetMedalDesc)(3, buf, sizeof buf, nullptr), 10);
    EXPECT_STREQ(buf, "desc three");
    EXPECT_EQ(QORRES_FN(lib, resGetMedalName)(1, nullptr, 10, nullptr), 0);
    EXPECT_EQ(QORRES_FN(lib, resGetClothName)(7, 0, buf, sizeof buf), 5);
    EXPECT_STREQ(buf, "Plain");

    std::vector<int> out(10000, -1);
    EXPECT_EQ(QORRES_FN(lib, resGetMedalList)(out.data(), nullptr), 3);
    EXPECT_EQ(QORRES_FN(lib, resGetCharList)(out.data(), 1), 2);
    // The second character form lists its own module, where the second index is 3 and not 2 as in
    // the first form.
    EXPECT_EQ(out[1], 3);
    EXPECT_EQ(QORRES_FN(lib, resGetRawResList)("TzCharM.qrm", out.data()), 2);
    EXPECT_EQ(QORRES_FN(lib, resGetMedalList)(nullptr, nullptr), 0);

    EXPECT_EQ(Take(QORRES_FN(lib, resGetCharBmp)(1, 99, 0)), Tag(CHAR0, 10110));
    EXPECT_EQ(Take(QORRES_FN(lib, resLoadCharBmp)(1, 3, 0)), Tag(CHAR0, 10100));
    EXPECT_FALSE(QORRES_FN(lib, resCheckCharBmp)(1, 3, 0));
    EXPECT_EQ(Take(QORRES_FN(lib, resGetClothBmp)(7, 1)), Tag(CLOTH0, 10001));
    EXPECT_TRUE(QORRES_FN(lib, resCheckClothBmp)(9, 1));

    EXPECT_EQ(QORRES_FN(lib, resGetFileText)("QorIcon", 7, buf, sizeof buf), 5);
    EXPECT_EQ(Take(QORRES_FN(lib, resLoadFileBmp)("QorIcon", "LOGO")), Tag(ICONS, 77));
    EXPECT_EQ(Take(QORRES_FN(lib, resLoadFileBmpN)("QorIcon", 7)), Tag(ICONS, 7));
    QorIconPtr icon(QORRES_FN(lib, resLoadFileIcon)("QorIcon", "APP"));
    EXPECT_TRUE(icon);
    QorIconPtr cursor(QORRES_FN(lib, resLoadFileCursor)("QorIcon", "HAND"));
    EXPECT_TRUE(cursor);
    EXPECT_EQ(QORRES_FN(lib, resLoadFileIcon)(nullptr, "APP"), nullptr);

    // A path of 300 characters must do no harm. These calls stand last because the custom name
    // changes the instance for the rest of its life, and the look-ups above would fail after it.
    QORRES_FN(lib, resInitResPath)(std::string(300, 'p').c_str());
    QORRES_FN(lib, resSetResName)(0, "CustomGuild");
    EXPECT_EQ(Take(QORRES_FN(lib, resGetGuildBmp)(1, nullptr)), Tag(CUSTOM, 1001));
    EXPECT_EQ(Take(QORRES_FN(lib, resGetMedalBmp)(1, nullptr)), kNone) << "custom mode for good";
}

// Both guild modules have the same id 1001 and differ in the module number alone, so the tag tells
// which folder was chosen: 91 is the parent of the working directory, 92 the lobby's folder. The
// steps build on one another's files, so their order matters.
TEST(QorResExports, BasePathFoundAtLoad) {
    TempDir root, config, lobby;
    SetEnv xdg("XDG_CONFIG_HOME", config.Path());
    std::filesystem::create_directories(root / "work");
    ASSERT_TRUE(ModuleSpec(91).Bitmap(1001).Build(root.Path(), "TzGuild.qrm"));
    ASSERT_TRUE(ModuleSpec(92).Bitmap(1001).Build(lobby.Path(), "TzGuild.qrm"));
    WriteFile(config / "AppPaths.ini", "[QorNew.exe]\nPath=" + lobby.Path() + "\n");
    const std::string work = root / "work";

    EXPECT_EQ(GuildAfterLoadIn(work), Tag(92, 1001)) << "no downloader: the lobby's path";
    // An empty file is enough, as the search depends on its presence and not on its content.
    WriteFile(root / "libvandrel.so", "");
    EXPECT_EQ(GuildAfterLoadIn(work), Tag(91, 1001)) << "downloader in the parent";
    // The copy beside wins over the one in the parent. The working directory holds no guild
    // module, so the right choice shows as nothing found.
    WriteFile(root / "work/libvandrel.so", "");
    EXPECT_EQ(GuildAfterLoadIn(work), kNone) << "downloader beside: the working directory itself";
    std::filesystem::remove(root / "libvandrel.so");
    std::filesystem::remove(root / "work/libvandrel.so");
    std::filesystem::remove(config / "AppPaths.ini");
    EXPECT_EQ(GuildAfterLoadIn(work), kNone) << "nothing at all";
}
