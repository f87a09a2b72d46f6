// The module file format, its manifest and the module tool.
#include <gtest/gtest.h>

#include <functional>

#include "Fixtures.h"
#include "resource_library/ModuleManifest.h"
#include "resource_library/ResModule.h"
#include "resource_library/ResModuleFormat.h"
#include "support/HostileFiles.h"

using namespace qorres;
using namespace qorres_test;

namespace {

// A valid module with two numbered entries and a named one, used as the starting point for damage.
// The bitmap and the string share id 1000 on purpose, since ids need to be unique within one type
// only.
std::vector<uint8_t> SampleModule() {
    std::vector<ModuleItem> items(3);
    items[0].type = ResType::Bitmap;
    items[0].id = 1000;
    items[0].data = TagBmp(1, 1000);
    items[1].type = ResType::String;
    items[1].id = 1000;
    items[1].data = {'a', 'b'};
    items[2].type = ResType::Icon;
    items[2].name = "App";
    items[2].data = MakeIconFile(false, 16, 16, 0, 0);
    std::vector<uint8_t> out;
    std::string error;
    // EXPECT and not ASSERT, because gtest's ASSERT macros return without a value and do not
    // compile in a function that returns one.
    EXPECT_TRUE(WriteModule(items, out, error)) << error;
    return out;
}

// Overwrites four bytes in place, low byte first, so 0x10000 becomes 00 00 01 00. The caller must
// make sure that at + 4 lies within the vector.
void PutU32(std::vector<uint8_t>& v, size_t at, uint32_t x) {
    for (int i = 0; i < 4; ++i) v[at + i] = uint8_t(x >> (8 * i));
}

}  // namespace

// The index keeps the order in which the items were given, which the checks by position rely on.
TEST(ModuleFormat, WrittenModuleReadsBack) {
    std::vector<uint8_t> module = SampleModule();
    std::vector<ResEntry> entries;
    ASSERT_TRUE(ParseModuleIndex(module.data(), module.size(), entries));
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].type, ResType::Bitmap);
    EXPECT_EQ(entries[0].id, 1000u);
    EXPECT_EQ(entries[1].type, ResType::String);
    // Offsets count from the start of the whole module and not from the end of the index.
    EXPECT_EQ(std::string(module.begin() + entries[1].offset, module.begin() + entries[1].offset + entries[1].length), "ab");
    EXPECT_EQ(entries[2].name, "App");
    // A named entry carries id 0, which is why 0 is refused as the id of a numbered one.
    EXPECT_EQ(entries[2].id, 0u);
}

// Each case breaks one rule in a fresh copy of a good module, so a parser that drops a single
// check fails under that case's text.
TEST(ModuleFormat, DamagedModulesAreRejected) {
    const std::vector<uint8_t> good = SampleModule();
    struct Case {
        const char* what;
        std::function<void(std::vector<uint8_t>&)> damage;
    };
    // The positions follow the layout: a 12-byte header with the version at 4 and the count at 8,
    // then 20 bytes per entry with the type at 0, the id at 4, the name at 8, the data offset at
    // 12 and the length at 16. So 12 + 40 is the third entry, the named icon. In the wrapping case
    // 0xFFFFFFF0 + 0x20 is 0x10 in 32 bits, which would look like a place inside the file; the sum
    // has to be made in a wider type. A change of the layout must be followed here.
    const Case cases[] = {
        {"bad magic", [](auto& m) { m[0] = 'X'; }},
        {"other version", [](auto& m) { m[4] = 2; }},
        {"reserved bits", [](auto& m) { m[6] = 1; }},
        {"count past the end", [](auto& m) { PutU32(m, 8, 4); }},
        {"huge count", [](auto& m) { PutU32(m, 8, 0xFFFFFFFFu); }},
        {"unknown type", [](auto& m) { m[12] = 9; }},
        {"id zero", [](auto& m) { PutU32(m, 12 + 4, 0); }},
        {"id above 16 bits", [](auto& m) { PutU32(m, 12 + 4, 0x10000); }},
        {"data past the end", [](auto& m) { PutU32(m, 12 + 16, uint32_t(m.size())); }},
        {"offset wraps", [](auto& m) { PutU32(m, 12 + 12, 0xFFFFFFF0u); PutU32(m, 12 + 16, 0x20); }},
        {"name past the end", [](auto& m) { PutU32(m, 12 + 40 + 8, uint32_t(m.size() - 1)); }},
        {"named entry with id", [](auto& m) { PutU32(m, 12 + 40 + 4, 5); }},
        {"empty file", [](auto& m) { m.clear(); }},
        {"header only, cut", [](auto& m) { m.resize(11); }},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> m = good;
        c.damage(m);
        // Drops spare capacity, so that a read past the last byte leaves the heap block and a
        // memory checker can see it. For the empty case data() may even be null.
        m.shrink_to_fit();
        std::vector<ResEntry> entries;
        EXPECT_FALSE(ParseModuleIndex(m.data(), m.size(), entries)) << c.what;
        // A failed parse must not hand out the entries it had read before it met the damage.
        EXPECT_TRUE(entries.empty()) << c.what;
    }
}

// Cuts the module at each length from 0 to one byte short of the whole, which covers ends inside
// the header, the index, the name and the data.
TEST(ModuleFormat, EveryTruncationIsSafe) {
    const std::vector<uint8_t> good = SampleModule();
    for (size_t n = 0; n < good.size(); ++n) {
        std::vector<uint8_t> cut(good.begin(), good.begin() + n);
        cut.shrink_to_fit();
        std::vector<ResEntry> entries;
        bool ok = ParseModuleIndex(cut.data(), cut.size(), entries);
        // The sum is made in 64 bits, since two 32-bit values could wrap and pass the comparison.
        for (const ResEntry& e : entries) EXPECT_LE(uint64_t(e.offset) + e.length, n);
        EXPECT_FALSE(ok && entries.size() == 3) << n;
    }
}

// The writer has to refuse what the parser would reject or could not tell apart, and say why in
// error.
TEST(ModuleFormat, WriterRefusesWhatTheFormatCannotHold) {
    struct Case {
        const char* what;
        ModuleItem item;
    };
    // An item needs either an id from 1 to 65535 or a name. A name such as #12 is refused because
    // manifests write numbers that way: #1001 there means id 1001.
    const Case cases[] = {
        {"id zero", {ResType::Bitmap, 0, "", {}}},
        {"id above 16 bits", {ResType::String, 70000, "", {}}},
        {"name with id", {ResType::Icon, 3, "A", {}}},
        {"name starting with #", {ResType::Icon, 0, "#12", {}}},
        {"name too long", {ResType::Icon, 0, std::string(256, 'a'), {}}},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> out;
        std::string error;
        EXPECT_FALSE(WriteModule({c.item}, out, error)) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
    }
    std::vector<uint8_t> out;
    std::string error;
    // Names are compared without regard to case within one type, so these two would be the same
    // resource.
    ModuleItem a{ResType::Icon, 0, "app", {}}, b{ResType::Icon, 0, "APP", {}};
    EXPECT_FALSE(WriteModule({a, b}, out, error)) << "names differing in case only";
    ModuleItem s{ResType::String, 7, "", {}}, t{ResType::Bitmap, 7, "", {}};
    EXPECT_TRUE(WriteModule({s, t}, out, error)) << "same id, other type";
}

// Shows the forms a line may take: comments and blank lines give no item, a CR before the line end
// and leading blanks are dropped, and an id may be written with or without '#'.
TEST(ModuleManifest, LinesBecomeItems) {
    TempDir dir;
    WriteFile(dir / "a.bmp", TagBmp(0, 1));
    const std::string text =
        "# comment\n"
        "\n"
        "bitmap 1000 a.bmp\r\n"
        "bitmap #1001 a.bmp\n"
        "  bitmap Logo a.bmp\n"
        "string 20000 two  words\\n\\x41\\\\\n"
        "string 5 \n";
    std::vector<ModuleItem> items;
    std::string error;
    ASSERT_TRUE(ParseManifest(text, dir.Path(), items, error)) << error;
    ASSERT_EQ(items.size(), 5u);
    EXPECT_EQ(items[0].id, 1000u);
    EXPECT_EQ(items[0].data, TagBmp(0, 1));
    EXPECT_EQ(items[1].id, 1001u);
    EXPECT_EQ(items[2].name, "Logo");
    EXPECT_EQ(std::string(items[3].data.begin(), items[3].data.end()), "two  words\nA\\");
    // A string without text is still an item, with no data.
    EXPECT_TRUE(items[4].data.empty());
}

TEST(ModuleManifest, BadLinesAreReportedWithTheirNumber) {
    TempDir dir;
    const char* cases[] = {
        "sound 1 a.wav",           // unknown kind
        "bitmap 70000 a.bmp",      // id out of range
        "bitmap 0 a.bmp",          // id zero
        "bitmap 1 missing.bmp",    // unreadable file
        "bitmap 1",                // no file
        "bitmap 1 a.bmp b.bmp",    // two files
        "string Name text",        // named string
        "string 1 bad \\q escape", // unknown escape
        "string 1 cut \\x4",       // short hex escape
        "string 1 nul \\x00",      // NUL inside a string
        "icon #abc a.ico",         // '#' without a number
    };
    for (const char* line : cases) {
        std::vector<ModuleItem> items;
        std::string error;
        // The comment line in front shows that skipped lines are counted too: the bad line is
        // number 2 in the file, though it is the first one that holds an item.
        EXPECT_FALSE(ParseManifest(std::string("# first\n") + line + "\n", dir.Path(), items, error)) << line;
        // rfind with position 0 finds the prefix at the very start or not at all.
        EXPECT_EQ(error.rfind("line 2: ", 0), 0u) << line << " -> " << error;
    }
}

TEST(ModTool, BuildsListsAndFails) {
    TempDir dir;
    // The chain runs on a temporary, which lives until Build has returned at the end of the full
    // expression.
    ASSERT_TRUE(ModuleSpec(3).Bitmap(1000).String(1000, "Guild").Icon("APP", false, 32, 32).Build(dir.Path(), "TzGuild.qrm"));
    std::vector<ResEntry> entries;
    Bytes module = ReadBytes(dir / "TzGuild.qrm");
    ASSERT_TRUE(ParseModuleIndex(module.data(), module.size(), entries));
    EXPECT_EQ(entries.size(), 3u);
    EXPECT_EQ(RunModTool({"--list", dir / "TzGuild.qrm"}), 0);

    WriteFile(dir / "bad.txt", "bitmap 1 nowhere.bmp\n");
    EXPECT_NE(RunModTool({dir / "bad.txt", dir / "bad.qrm"}), 0);
    // Either line is good alone; the two share type and id, so the failure comes from the pair.
    WriteFile(dir / "dup.txt", "string 1 a\nstring 1 b\n");
    EXPECT_NE(RunModTool({dir / "dup.txt", dir / "dup.qrm"}), 0);
    // A manifest is plain text and not a module, so listing it must fail.
    EXPECT_NE(RunModTool({"--list", dir / "bad.txt"}), 0);
    EXPECT_NE(RunModTool({}), 0);
}

// Names that are no readable file, as manifest lines, as the module to list, as the manifest
// and as a module to open: each is refused with a message, never the end of the process.
TEST(ModTool, NamesThatAreNoReadableFileFailCleanly) {
    TempDir dir;
    for (const auto& name : testsupport::MakeHostileNames(dir.Path())) {
        std::vector<ModuleItem> items;
        std::string error;
        EXPECT_FALSE(ParseManifest("bitmap 1000 " + name.path + "\n", "", items, error)) << name.what;
        EXPECT_EQ(error, "line 1: cannot read " + name.path) << name.what;
        // The exact status 1 matters: RunModTool gives -1 for a tool killed by a signal, which a
        // mere check for non-zero would let through.
        EXPECT_EQ(RunModTool({"--list", name.path}), 1) << name.what;
        WriteFile(dir / "one.txt", "bitmap 1000 " + name.path + "\n");
        EXPECT_EQ(RunModTool({dir / "one.txt", dir / "one.qrm"}), 1) << name.what;
        // An empty manifest is a module without entries.
        EXPECT_EQ(RunModTool({name.path, dir / "out.qrm"}), name.read == platform::ReadResult::Empty ? 0 : 1)
            << name.what;
        EXPECT_EQ(ResModule::Open(name.path), nullptr) << name.what;
    }
    WriteFile(dir / "sub.txt", "bitmap 1000 Sub\n");  // beside the manifest
    EXPECT_EQ(RunModTool({dir / "sub.txt", dir / "sub.qrm"}), 1);
}
