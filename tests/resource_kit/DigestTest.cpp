// The set is the same byte for byte from run to run: generated again into a folder of its
// own, every file has the digest of the build's set.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "ResourceSet.h"

using namespace reskit_test;

TEST(ResourceDigest, SecondRunWritesTheSameFiles) {
    char dir[] = "/tmp/reskit-digest-XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    const std::string root = dir;
    const std::string cmd = std::string(KOVA_PYTHON3) + " " + KOVA_KIT_SCRIPT + " --modtool " + KOVA_MODTOOL +
                            " --voices " + KOVA_VOICES + " --game-dir " + root + "/kova --hall-dir " + root;
    const int rc = std::system(cmd.c_str());
    const std::string again = ReadFile(root + "/kova/resource_kit.sha256");
    std::filesystem::remove_all(root);
    ASSERT_EQ(rc, 0);
    const std::string built = ReadFile(GameDir() + "/resource_kit.sha256");
    ASSERT_FALSE(built.empty());
    EXPECT_EQ(again, built);
}
