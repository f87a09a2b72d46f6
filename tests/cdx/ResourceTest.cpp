/*
 * Exercises the archive reader on archives built in memory in two layouts, one with a headed
 * directory and one with a plain table. Each test writes its bytes to test.wad in a temporary
 * working directory and opens that. Entries come back as text or a DIB, or as the extracted file
 * CDX.TMP, which lasts until the next GetFile or Close. An object holds one archive at a time, so
 * Close must come before another successful Open.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>

#include "cdx/CDXResource.h"
#include "support/ArchiveWriter.h"
#include "support/Files.h"
#include "support/TempDir.h"

using archive::Bytes;
using archive::Entry;
using cdx::CDXResource;

namespace {

const std::string kBitmap = std::string(14, 'F') + "BITS";  // 14-byte file header, then the DIB

std::vector<Entry> SampleEntries() {
    return {{"tpi.ini", "[a]\nb=1\n", 1000000, 2000000},
            {"Back.BMP", kBitmap, 0, 0},
            {"empty.txt", "", 0, 0},
            {"short.bmp", "0123456789", 0, 0},
            {"abcdefghijklmA.bmp", "first", 0, 0},
            {"abcdefghijklmB.bmp", "second", 0, 0}};
}

class CdxArchive : public ::testing::Test {
protected:
    // Holds the temporary working directory, so the relative names test.wad and CDX.TMP used below
    // land there.
    testsupport::WorkDir dir{"cdx-tests"};

    // Writes the bytes and opens them; returns Open's result.
    int OpenBytes(CDXResource& r, const Bytes& b) {
        // Each call writes the same file name, so a test that opens twice replaces the earlier
        // archive on disk.
        testsupport::WriteFile("test.wad", b);
        return r.Open("test.wad");
    }
};

}  // namespace

// Both layouts serve the same look-ups the same way.
TEST_F(CdxArchive, LookupsInBothLayouts) {
    for (bool headed : {true, false}) {
        SCOPED_TRACE(headed ? "directory" : "plain");
        CDXResource r;
        ASSERT_EQ(1, OpenBytes(r, headed ? archive::Directory(SampleEntries()) : archive::Plain(SampleEntries())));
        // Look-ups ignore case, and OpenText accepts a leading "resource" folder with either
        // slash.
        EXPECT_STREQ("[a]\nb=1\n", r.OpenText("TPI.INI"));
        EXPECT_STREQ("[a]\nb=1\n", r.OpenText("resource\\tpi.ini"));
        EXPECT_STREQ("[a]\nb=1\n", r.OpenText("resource/tpi.ini"));
        // An empty entry gives an empty string; null is kept for an entry that cannot be served.
        EXPECT_STREQ("", r.OpenText("empty.txt"));
        size_t size = 0;
        const uint8_t* dib = r.OpenDIB("back.bmp", &size);
        ASSERT_NE(nullptr, dib);
        // The 18-byte entry loses its 14-byte file header, which leaves the four bytes "BITS".
        EXPECT_EQ(4u, size);
        EXPECT_EQ(0, std::memcmp(dib, "BITS", 4));
        EXPECT_EQ(nullptr, r.OpenDIB("short.bmp"));      // shorter than the file header
        EXPECT_EQ(nullptr, r.OpenDIB("missing.bmp"));
        EXPECT_EQ(nullptr, r.OpenText(nullptr));
        EXPECT_EQ(nullptr, r.OpenText(""));
        EXPECT_EQ(nullptr, r.GetFile(nullptr));
        EXPECT_EQ(nullptr, r.GetFile(""));
        // 13 characters take part in look-ups: both names find the first entry.
        EXPECT_STREQ("first", r.OpenText("abcdefghijklmB.bmp"));
        // GetFile returns the name of the extracted copy, not its contents.
        ASSERT_STREQ("CDX.TMP", r.GetFile("tpi.ini"));
        EXPECT_EQ("[a]\nb=1\n", testsupport::ReadFile("CDX.TMP"));
        EXPECT_EQ(nullptr, r.GetFile("resource\\tpi.ini"));  // GetFile takes bare names only
        EXPECT_FALSE(std::filesystem::exists("CDX.TMP"));   // ... and deleted the last one
        // Extracts once more so that Close has a file to remove.
        EXPECT_STREQ("CDX.TMP", r.GetFile("tpi.ini"));
        r.Close();
        EXPECT_FALSE(std::filesystem::exists("CDX.TMP"));
    }
}

TEST_F(CdxArchive, PlainEndMarkerAndUnterminatedNames) {
    CDXResource r;
    ASSERT_EQ(1, OpenBytes(r, archive::Plain(SampleEntries())));
    // The plain table carries an entry named END to mark where the data stops, and asking for it
    // by name must fail like an unknown name.
    EXPECT_EQ(nullptr, r.OpenText("END"));                      // the end marker is never served
    // The name fills its field with no terminator, so the comparison has to stop at 13 characters
    // instead of running on into the next record.
    EXPECT_STREQ("first", r.OpenText("abcdefghijklm"));        // name field of 13, no NUL
}

TEST_F(CdxArchive, DirectoryGivesTheExtractedFileItsTimes) {
    CDXResource r;
    ASSERT_EQ(1, OpenBytes(r, archive::Directory(SampleEntries())));
    ASSERT_STREQ("CDX.TMP", r.GetFile("tpi.ini"));
    // The times are checked before anything reads the file, since a read may move the access time.
    struct stat st;
    ASSERT_EQ(0, ::stat("CDX.TMP", &st));
    EXPECT_EQ(1000000, st.st_atime);
    EXPECT_EQ(2000000, st.st_mtime);
    // The mask drops the file-type bits, leaving owner read and write only.
    EXPECT_EQ(0600u, st.st_mode & 0777);
}

TEST_F(CdxArchive, KindsThatServeNothingAndShortFiles) {
    // These archives open successfully, so a result of 1 from Open does not promise that look-ups
    // will find anything.
    for (uint32_t type : {1u, 2u}) {
        CDXResource r;
        EXPECT_EQ(1, OpenBytes(r, archive::Directory(SampleEntries(), type)));
        EXPECT_EQ(nullptr, r.OpenText("tpi.ini"));
        EXPECT_EQ(nullptr, r.OpenDIB("back.bmp"));
        EXPECT_EQ(nullptr, r.GetFile("tpi.ini"));
    }
    // The first file has 11 bytes and ends inside the 32-bit count at offset 8. The second is a
    // bare plain count of 2 with no table behind it, and the third is empty.
    for (const Bytes& b : {Bytes{0x52, 0x58, 0x44, 0x43, 3, 0, 0, 0, 0, 0, 0}, Bytes{2, 0, 0, 0}, Bytes{}}) {
        CDXResource r;
        EXPECT_EQ(0, OpenBytes(r, b));
        EXPECT_EQ(nullptr, r.OpenText("tpi.ini"));
    }
    CDXResource none;
    EXPECT_EQ(0, none.Open("no-such.wad"));
    EXPECT_EQ(0, none.Open(nullptr));
}

// Close forgets the archive: the same object opens another of any kind, and serves only
// that one's entries; a failed Open leaves it ready for another try.
TEST_F(CdxArchive, OpensAgainAfterClose) {
    const std::vector<Entry> first = {{"one.txt", "first", 0, 0}}, second = {{"two.txt", "second", 0, 0}};
    const struct {
        const char* what;
        Bytes a, b;
    } cases[] = {
        {"plain, then plain", archive::Plain(first), archive::Plain(second)},
        {"directory, then directory", archive::Directory(first), archive::Directory(second)},
        {"plain, then directory", archive::Plain(first), archive::Directory(second)},
        {"directory, then plain", archive::Directory(first), archive::Plain(second)},
        {"serving nothing, then plain", archive::Directory(first, 2), archive::Plain(second)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CDXResource r;
        ASSERT_EQ(1, OpenBytes(r, c.a));
        // Opening on top of an open archive is refused, even for the same file; the object has to
        // be closed first.
        EXPECT_EQ(0, r.Open("test.wad"));  // one archive at a time
        r.Close();
        EXPECT_EQ(0, r.Kind());
        EXPECT_EQ(nullptr, r.OpenText("one.txt"));
        ASSERT_EQ(1, OpenBytes(r, c.b));
        EXPECT_STREQ("second", r.OpenText("two.txt"));
        // Checks that no entry of the first archive survives in the reopened object.
        EXPECT_EQ(nullptr, r.OpenText("one.txt"));
        // Leaves an extracted file behind on purpose, so the Close and reopen that follow also run
        // with a temporary file in play.
        ASSERT_STREQ("CDX.TMP", r.GetFile("two.txt"));
        r.Close();
        ASSERT_EQ(1, OpenBytes(r, c.b));  // and the same one again
        EXPECT_STREQ("second", r.OpenText("two.txt"));
    }
    CDXResource r;
    // A count of 9 would need 9 x 20 = 180 bytes of table, and the file has 12. The next Open
    // follows without a Close, as a failed one holds nothing.
    EXPECT_EQ(0, OpenBytes(r, Bytes{9, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));  // a plain table past the end
    ASSERT_EQ(1, OpenBytes(r, archive::Plain(second)));
    EXPECT_STREQ("second", r.OpenText("two.txt"));
}

// Tables and entries that claim more than the file holds fail cleanly.
TEST_F(CdxArchive, MalformedTables) {
    // One 32-bit value is overwritten at byte offset at. If open is 0 the whole archive must be
    // refused and lookup stays null; if it is 1, only the named entry is damaged.
    struct Case {
        const char* what;
        bool headed;
        size_t at;
        uint32_t value;
        int open;                // expected Open result
        const char* lookup;      // entry that must then yield null
    };
    // Positions of the records for Back.BMP. A directory record is 276 bytes, with the offset
    // first and the size at 272; a plain record is 20 bytes and stores no size.
    const size_t d1 = archive::DirectoryEntryAt(1), p1 = archive::PlainEntryAt(1);
    // Counts that wrap are the sharp cases: 0x0CCCCCCD x 20 is 4 in 32 bits, which would look like
    // a tiny table. The plain cases patch the record after Back.BMP, because an entry's end is
    // taken from the next entry's offset.
    const Case cases[] = {
        {"directory count wraps", true, 8, 0xFFFFFFFFu, 0, nullptr},
        {"directory count x 276 wraps 32 bits", true, 8, 0x0EDCBA99u, 0, nullptr},
        {"directory count beyond the file", true, 8, 7, 0, nullptr},
        {"directory offset past the end", true, d1, 0x7FFFFFFFu, 1, "back.bmp"},
        {"directory size past the end", true, d1 + 272, 0xFFFFFFF0u, 1, "back.bmp"},
        {"plain count wraps", false, 0, 0xFFFFFFFFu, 0, nullptr},
        {"plain count x 20 wraps 32 bits", false, 0, 0x0CCCCCCDu, 0, nullptr},
        {"plain count beyond the file", false, 0, 40, 0, nullptr},
        {"plain offsets decrease", false, p1 + 20, 10, 1, "back.bmp"},
        {"plain offset past the end", false, p1 + 20, 0xFFFFFF00u, 1, "back.bmp"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Bytes b = c.headed ? archive::Directory(SampleEntries()) : archive::Plain(SampleEntries());
        archive::Put32(b, c.at, c.value);
        CDXResource r;
        ASSERT_EQ(c.open, OpenBytes(r, b));
        if (!c.lookup) continue;
        EXPECT_EQ(nullptr, r.OpenText(c.lookup));
        EXPECT_EQ(nullptr, r.OpenDIB(c.lookup));
        EXPECT_EQ(nullptr, r.GetFile(c.lookup));
        // A refused entry must not leave an empty or partial extracted file.
        EXPECT_FALSE(std::filesystem::exists("CDX.TMP"));
        EXPECT_STREQ("[a]\nb=1\n", r.OpenText("tpi.ini"));  // the rest stays usable
    }
}

TEST_F(CdxArchive, TruncatedDataFailsPerEntry) {
    for (bool headed : {true, false}) {
        std::vector<Entry> entries = SampleEntries();
        entries.push_back({"tail.bin", "0123456789", 0, 0});
        Bytes b = headed ? archive::Directory(entries) : archive::Plain(entries);
        // Seven of the ten bytes remain. Open still succeeds because the table is whole, and the
        // shortage shows only when that entry is asked for.
        b.resize(b.size() - 3);  // the last entry loses its tail
        CDXResource r;
        ASSERT_EQ(1, OpenBytes(r, b));
        EXPECT_EQ(nullptr, r.GetFile("tail.bin"));
        EXPECT_FALSE(std::filesystem::exists("CDX.TMP"));
        EXPECT_EQ(nullptr, r.OpenText("tail.bin"));
        EXPECT_EQ(nullptr, r.OpenDIB("tail.bin"));
        EXPECT_STREQ("first", r.OpenText("abcdefghijklmA.bmp"));
    }
}

// Puts a symbolic link where the extracted file goes. Writing through it would overwrite "keep" in
// the other file.
TEST_F(CdxArchive, PlantedLinkIsNotFollowed) {
    testsupport::WriteFile("victim", Bytes{'k', 'e', 'e', 'p'});
    ASSERT_EQ(0, ::symlink("victim", "CDX.TMP"));
    CDXResource r;
    ASSERT_EQ(1, OpenBytes(r, archive::Plain(SampleEntries())));
    ASSERT_STREQ("CDX.TMP", r.GetFile("tpi.ini"));
    EXPECT_EQ("keep", testsupport::ReadFile("victim"));
    struct stat st;
    // lstat examines the name itself, where stat would follow a link; a regular file here proves
    // the link was replaced.
    ASSERT_EQ(0, ::lstat("CDX.TMP", &st));
    EXPECT_TRUE(S_ISREG(st.st_mode));
}

TEST_F(CdxArchive, DescriptorZeroIsAValidHandle) {
    testsupport::WriteFile("test.wad", archive::Directory(SampleEntries()));
    // Keeps a copy of standard input and then frees descriptor 0. POSIX hands out the lowest free
    // number, so the next open receives 0, which code testing for a positive handle would take as
    // a failure.
    int saved = ::dup(0);
    ::close(0);
    CDXResource r;
    int opened = r.Open("test.wad");
    char* text = r.OpenText("tpi.ini");
    // Copies the text before Close, since the pointer was obtained from the open archive. The
    // checks wait until standard input is back in place.
    std::string got = text ? text : "";
    r.Close();
    ::dup2(saved, 0);
    ::close(saved);
    EXPECT_EQ(1, opened);
    EXPECT_EQ("[a]\nb=1\n", got);
}
