#include "TempDirEnvironment.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

namespace {

std::string g_strRoot;

class TempDirEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        char pattern[] = "/tmp/kova-foundation-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        g_strRoot = pattern;
        fs::create_directories(g_strRoot + "/work");
        ASSERT_EQ(chdir((g_strRoot + "/work").c_str()), 0);
        setenv("XDG_STATE_HOME", (g_strRoot + "/state").c_str(), 1);
    }
    void TearDown() override {
        std::error_code ec;
        fs::current_path("/tmp", ec);
        fs::remove_all(g_strRoot, ec);
    }
};

const auto* const g_pEnvironment = ::testing::AddGlobalTestEnvironment(new TempDirEnvironment);

}  // namespace

const std::string& TestRoot() { return g_strRoot; }

void WriteTestFile(const std::string& strPath, const std::string& strData) {
    fs::path p(strPath);
    if (p.has_parent_path()) fs::create_directories(p.parent_path());
    std::ofstream(strPath, std::ios::binary) << strData;
}

std::string ReadTestFile(const std::string& strPath) {
    std::ifstream in(strPath, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}
