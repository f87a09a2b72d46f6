/*
 * Prepares one temporary root for the whole test program and hands its path to the tests. The
 * environment fills the root string in its set-up, so TestRoot() returns an empty string until
 * then; the read and write functions simply pass on to the shared file helpers.
 */
#include "TempDirEnvironment.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "support/Files.h"
#include "support/TempDir.h"

namespace {

std::unique_ptr<testsupport::TempDir> g_pRoot;
std::string g_strRoot;

class TempDirEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        g_pRoot = std::make_unique<testsupport::TempDir>("kova-foundation");
        g_strRoot = g_pRoot->Path();
        std::filesystem::create_directories(g_strRoot + "/work");
        ASSERT_EQ(chdir((g_strRoot + "/work").c_str()), 0);
        setenv("XDG_STATE_HOME", (g_strRoot + "/state").c_str(), 1);
    }
    void TearDown() override {
        std::error_code ec;
        // Steps out of the work folder before the root object is released, so the process does not
        // keep one of its folders as current. The error_code form keeps a failure from throwing.
        std::filesystem::current_path("/tmp", ec);
        g_pRoot.reset();
    }
};

// Runs during static initialisation, before the tests start. GoogleTest takes ownership of the
// object, so nothing here deletes it.
const auto* const g_pEnvironment = ::testing::AddGlobalTestEnvironment(new TempDirEnvironment);

}  // namespace

const std::string& TestRoot() { return g_strRoot; }

void WriteTestFile(const std::string& strPath, const std::string& strData) { testsupport::WriteFile(strPath, strData); }

std::string ReadTestFile(const std::string& strPath) { return testsupport::ReadFile(strPath); }
