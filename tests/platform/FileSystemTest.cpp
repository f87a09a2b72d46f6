/*
 * Checks how Windows-style names reach files and libraries on a system with case-sensitive names.
 * The pure name mappings are tested on strings alone; the file operations work in a scratch folder
 * that the fixture creates, makes the current directory and removes again. The module tests load a
 * real library and look up a symbol in it.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/FileSystem.h"
#include "platform/Module.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

TEST(Paths, WindowsStyleNamesMapToNativeOnes) {
    const struct {
        const char* windows;
        const char* native;
    } table[] = {
        {"resource\\env.ini", "resource/env.ini"},
        {"..\\env.ini", "../env.ini"},
        {"..\\Picture\\KOVA0001.bmp", "../Picture/KOVA0001.bmp"},
        {"sound\\\\m03.wav", "sound/m03.wav"},
        {"CDX.TMP", "CDX.TMP"},
        {"a/b\\c", "a/b/c"},
        {"", ""},
    };
    for (const auto& row : table) EXPECT_EQ(NativePath(row.windows), row.native) << row.windows;
}

// The file part is put in lower case, loses a .dll ending in either case and gains the lib prefix
// and .so; a folder in front keeps its place.
TEST(Paths, ModuleNamesMapToLibraries) {
    EXPECT_EQ(Module::LibraryFileName("QORAPI.DLL"), "libqorapi.so");
    EXPECT_EQ(Module::LibraryFileName("Vandrel.dll"), "libvandrel.so");
    EXPECT_EQ(Module::LibraryFileName("qorres"), "libqorres.so");
    EXPECT_EQ(Module::LibraryFileName("plugins\\X.DLL"), "plugins/libx.so");
}

// The current directory belongs to the whole process, so tests using this fixture cannot run side
// by side in threads. The process id in the folder name keeps separate processes apart.
class FileSystemTest : public ::testing::Test {
protected:
    FileSystemTest() : root(fs::path(KOVA_BINARY_DIR) / ("fs-test-" + std::to_string(getpid()))) {
        // Process ids are reused, so a folder left by an interrupted run may still be there.
        fs::remove_all(root);
        fs::create_directories(root / "Resource");
        // The temporary stream is closed at the end of the statement, so the content is on disk
        // before a test reads it.
        std::ofstream(root / "Resource" / "Env.INI") << "Emulation=off\n";
        previous = fs::current_path();
        fs::current_path(root);
    }
    ~FileSystemTest() override {
        // Leaves the folder before deleting it, as it is still the current directory.
        fs::current_path(previous);
        fs::remove_all(root);
    }
    fs::path root, previous;
};

TEST_F(FileSystemTest, NameInAnotherLetterCaseStillOpens) {
    // Each part is looked up without regard to case and returned as spelled on disk. Parts that do
    // not exist keep the caller's spelling, as the new names below show.
    EXPECT_EQ(ResolvePath("resource\\env.ini"), "Resource/Env.INI");
    std::FILE* f = OpenFile("RESOURCE\\ENV.ini", "rb");
    ASSERT_NE(f, nullptr);
    char line[32] = {};
    EXPECT_NE(std::fgets(line, sizeof line, f), nullptr);
    std::fclose(f);
    EXPECT_STREQ(line, "Emulation=off\n");
    EXPECT_EQ(ResolvePath("resource\\new.ini"), "Resource/new.ini");  // a new file in the folder on disk
    EXPECT_EQ(ResolvePath("nofolder\\new.ini"), "nofolder/new.ini");
    EXPECT_FALSE(FileExists("resource\\missing.ini"));
    // A command line's path is taken as it is.
    std::string text = "kept";
    EXPECT_TRUE(ReadTextFile((root / "Resource" / "Env.INI").string(), text));
    EXPECT_EQ(text, "Emulation=off\n");
    // This reader does no search by letter case, unlike OpenFile, so the wrong spelling fails. A
    // failed read leaves the text as it was.
    EXPECT_FALSE(ReadTextFile((root / "resource" / "env.ini").string(), text));
    EXPECT_FALSE(ReadTextFile(root.string(), text));  // a folder
    EXPECT_EQ(text, "Emulation=off\n");
}

TEST_F(FileSystemTest, CreateListDeleteAndTimes) {
    // Picture does not exist yet, so the missing parent is created too, here by a path that goes
    // out of the current folder and back in.
    EXPECT_TRUE(CreateDirectory("..\\" + root.filename().string() + "\\Picture\\Sub"));
    EXPECT_TRUE(IsDirectory("picture\\sub"));
    for (const char* name : {"picture\\KOVA0001.bmp", "picture\\kova0002.BMP", "picture\\note.txt"}) {
        std::FILE* f = OpenFile(name, "wb");
        ASSERT_NE(f, nullptr) << name;
        std::fputs("BM", f);
        std::fclose(f);
    }
    // The pattern ignores case in both the name and the ending, so it finds .bmp and .BMP but not
    // the text file.
    auto bitmaps = ListDirectory("Picture", "kova*.bmp");
    ASSERT_EQ(bitmaps.size(), 2u);
    EXPECT_EQ(bitmaps[0].name, "KOVA0001.bmp");
    EXPECT_EQ(bitmaps[1].size, 2u);
    EXPECT_EQ(ListDirectory("Picture").size(), 4u);  // with the folder "Sub"

    EXPECT_TRUE(SetFileModified("picture\\note.txt", 1000000000));
    auto times = GetFileTimes("Picture\\NOTE.TXT");
    ASSERT_TRUE(times.has_value());
    EXPECT_EQ(times->modified, 1000000000);
    EXPECT_EQ(FileSize("picture\\note.txt"), 2u);

    EXPECT_TRUE(DeleteFile("PICTURE\\Note.txt"));
    EXPECT_FALSE(DeleteFile("picture\\note.txt"));  // gone: no error, nothing done
    EXPECT_FALSE(DeleteFile("picture\\sub"));       // folders are not files
    EXPECT_FALSE(GetFileTimes("picture\\note.txt").has_value());
}

TEST(Paths, WildcardPatterns) {
    EXPECT_TRUE(MatchesPattern("KOVA0001.bmp", "*.BMP"));
    // The star has to take in "a.b", beyond the first dot, for the match to succeed.
    EXPECT_TRUE(MatchesPattern("a.b.c", "*.c"));
    EXPECT_TRUE(MatchesPattern("abc", "a?c"));
    EXPECT_FALSE(MatchesPattern("abc", "a?d"));
    // The pattern must cover the whole name; a matching beginning is not enough.
    EXPECT_FALSE(MatchesPattern("abc", "abcd"));
    EXPECT_TRUE(MatchesPattern("", "*"));
}

TEST(Modules, LoadsALibraryBesideTheProgramAndFindsASymbol) {
    Module module;
    ASSERT_TRUE(module.Load("KOVATESTMODULE.DLL")) << module.Error();
    // The cast to the given type is unchecked, so the signature must match the library's function.
    // The pointer is good only until Unload.
    auto answer = module.Function<int (*)(int)>("kova_test_module_answer");
    ASSERT_NE(answer, nullptr);
    EXPECT_EQ(answer(20), 41);
    EXPECT_EQ(module.Symbol("no_such_symbol"), nullptr);
    EXPECT_FALSE(module.Load("KOVATESTMODULE.DLL"));  // already loaded
    module.Unload();
    EXPECT_FALSE(module.IsLoaded());
    EXPECT_EQ(module.Symbol("kova_test_module_answer"), nullptr);
}

TEST(Modules, MissingLibraryFailsWithAReason) {
    Module module;
    EXPECT_FALSE(module.Load("NOSUCHMODULE.DLL"));
    EXPECT_FALSE(module.Error().empty());
    EXPECT_FALSE(module.IsLoaded());
}

}  // namespace
