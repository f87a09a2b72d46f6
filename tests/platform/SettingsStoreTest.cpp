/*
 * Writes settings through one SettingsStore and reads them back through another on the same path,
 * so that values have to pass through the file. Other tests put hand-written text in that file
 * first, to see which faults discard the whole file and which affect a single value.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "platform/SettingsStore.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

// The process id in the directory name keeps parallel runs apart. The directory is removed at both
// ends, as a run that crashed may have left one, and it is not created here: a store's first write
// has to do that.
class SettingsStoreTest : public ::testing::Test {
protected:
    SettingsStoreTest() : dir(fs::path(KOVA_BINARY_DIR) / ("settings-" + std::to_string(getpid()))) {
        fs::remove_all(dir);
    }
    ~SettingsStoreTest() override { fs::remove_all(dir); }
    void WriteFile(const std::string& text) {
        fs::create_directories(dir);
        std::ofstream(dir / "TEVO.ini", std::ios::binary) << text;
    }
    std::string Path() const { return (dir / "TEVO.ini").string(); }
    fs::path dir;
};

TEST_F(SettingsStoreTest, ValuesSurviveAReload) {
    {
        SettingsStore store(Path());
        EXPECT_TRUE(store.SetInt("Setting", "Tone", 2));
        EXPECT_TRUE(store.SetInt("Setting", "Sound", -1));
        EXPECT_TRUE(store.SetString("Other", "Name", "x y"));
    }
    SettingsStore store(Path());
    EXPECT_EQ(store.GetInt("Setting", "Tone", 0), 2);
    // Section and key names match whatever their case.
    EXPECT_EQ(store.GetInt("SETTING", "sound", 0), -1);
    EXPECT_EQ(store.GetString("Other", "Name", ""), "x y");
    EXPECT_EQ(store.GetInt("Setting", "Missing", 9), 9);
    EXPECT_EQ(fs::status(dir).permissions() & fs::perms::others_all, fs::perms::none);
}

TEST_F(SettingsStoreTest, DamagedFileGivesTheDefaultsAndIsReplacedByTheNextWrite) {
    const std::string damaged[] = {
        "[Setting]\nTone=3\nthis line has no equals sign\n",
        "Tone=3\n",                               // a value outside any section
        std::string("[Setting]\nTone=3\n\0\x01", 13),  // binary junk
        "[Setting\nTone=3\n",
    };
    for (const std::string& text : damaged) {
        WriteFile(text);
        SettingsStore store(Path());
        // The first text has a good Tone line ahead of the bad one, yet 3 is not returned: one bad
        // line discards the whole file.
        EXPECT_EQ(store.GetInt("Setting", "Tone", 0), 0) << text;
    }
    // The last malformed text is still on disk at this point.
    SettingsStore store(Path());
    EXPECT_TRUE(store.SetInt("Setting", "BGM", 0));
    SettingsStore again(Path());
    EXPECT_TRUE(again.Load());
    EXPECT_EQ(again.GetInt("Setting", "BGM", 1), 0);
}

TEST_F(SettingsStoreTest, ValueThatIsNoNumberGivesTheDefault) {
    WriteFile("; comment\n[Setting]\nTone = 12abc\nCash=99999999999\nBGM= 0 \n");
    SettingsStore store(Path());
    // A number with trailing letters is not cut to 12, and 99999999999 does not fit an int.
    // Neither spoils BGM, which is read with its spaces trimmed.
    EXPECT_EQ(store.GetInt("Setting", "Tone", 1), 1);
    EXPECT_EQ(store.GetInt("Setting", "Cash", 1), 1);
    EXPECT_EQ(store.GetInt("Setting", "BGM", 1), 0);
}

TEST_F(SettingsStoreTest, RefusesNamesAndValuesThatWouldBreakTheFile) {
    SettingsStore store(Path());
    EXPECT_FALSE(store.SetString("Setting", "a=b", "1"));
    EXPECT_FALSE(store.SetString("Set]ting", "a", "1"));
    // The line break would let the value start a section of its own.
    EXPECT_FALSE(store.SetString("Setting", "a", "1\n[Evil]"));
}

}  // namespace
