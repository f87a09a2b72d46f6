#include <gtest/gtest.h>

#include <cstdio>

#include "platform/CString.h"

using namespace platform;

namespace {

TEST(CString, FormatAndPieces) {
    CString s;
    s.Format("%s(v%s)", "Lumo麻將館", "0090");
    EXPECT_EQ(s, "Lumo麻將館(v0090)");
    s.AppendFormat(" %d", 7);
    EXPECT_EQ(s.Right(2), " 7");
    EXPECT_EQ(s.Left(4), "Lumo");
    EXPECT_EQ(s.Mid(4, 2), CString("麻"));
    EXPECT_EQ(s.Mid(100), "");
    EXPECT_EQ(CString("abc").Left(-1), "");
    CString t = CString("a") + "b" + 'c';
    t += CString("d");
    EXPECT_EQ(t.GetLength(), 4);
    EXPECT_TRUE(CString().IsEmpty());
}

// In Big5 the second byte of a character can be an ASCII letter or a backslash: searches and
// case changes must not take it for one.
TEST(CString, TwoByteCharactersAreNotSplit) {
    CString s("\xA5\x5C" "a\\b");  // a character whose second byte is '\', then "a\b"
    EXPECT_EQ(s.Find('\\'), 3);
    EXPECT_EQ(s.ReverseFind('\\'), 3);
    EXPECT_EQ(s.Find("\\b"), 3);
    CString upper("\xA4\x61" "a");  // second byte 'a'
    upper.MakeUpper();
    EXPECT_EQ(upper, "\xA4\x61" "A");
    CString r("\xA5\x5C\\x");
    EXPECT_EQ(r.Replace('\\', '/'), 1);
    EXPECT_EQ(r, "\xA5\x5C/x");
}

TEST(CString, EditingOperations) {
    CString s("  hello world \t");
    s.Trim();
    EXPECT_EQ(s, "hello world");
    EXPECT_EQ(s.Replace("o", "0"), 2);
    EXPECT_EQ(s, "hell0 w0rld");
    EXPECT_EQ(s.Remove('l'), 3);
    EXPECT_EQ(s, "he0 w0rd");
    s.Insert(0, ">");
    s.Delete(1, 3);
    EXPECT_EQ(s, "> w0rd");
    EXPECT_EQ(s.FindOneOf("0r"), 3);
    EXPECT_EQ(CString("ABC").CompareNoCase("abc"), 0);
    EXPECT_LT(CString("abc").Compare("abd"), 0);
    CString b;
    char* p = b.GetBuffer(10);
    std::snprintf(p, 11, "%s", "12345");
    b.ReleaseBuffer();
    EXPECT_EQ(b.GetLength(), 5);
    b.GetBufferSetLength(3);
    EXPECT_EQ(b, "123");
}

}  // namespace
