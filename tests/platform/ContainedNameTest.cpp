// Names from data files stay inside the folder they are joined to.
#include <gtest/gtest.h>

#include "platform/ContainedName.h"

namespace {

TEST(ContainedName, HostileNamesAreRefusedAndRelativeOnesKept) {
    const struct {
        const char* name;
        bool inside;
    } table[] = {
        {"foo.bmp", true},
        {"resource\\foo.bmp", true},
        {"sub/dir\\pic.bmp", true},
        {"sub\\..\\pic.bmp", true},
        {".\\pic.bmp", true},
        {"a\\\\b.bmp", true},
        {"...\\pic.bmp", true},      // three dots are a plain name here
        {"pic..bmp", true},
        {"x\\C:\\pic.bmp", true},    // a drive only counts at the start
        {"", true},
        {"..\\..\\..\\etc\\passwd", false},
        {"../../../etc/passwd", false},
        {"..", false},
        {"..\\", false},
        {"sub\\..\\..\\pic.bmp", false},
        {"sub/../../pic.bmp", false},
        {"sub\\.\\..\\..\\pic.bmp", false},
        {"/etc/passwd", false},
        {"\\etc\\passwd", false},
        {"\\\\server\\share\\pic.bmp", false},
        {"C:\\Windows\\win.ini", false},
        {"c:pic.bmp", false},
        {"Z:/pic.bmp", false},
    };
    for (const auto& row : table) EXPECT_EQ(platform::IsContainedName(row.name), row.inside) << row.name;
}

}  // namespace
