// Look-ups by category over the fixture modules: ids, parts, defaults and fall-backs, names,
// descriptions and lists, in both method forms.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "World.h"
#include "resource_library/CQorRes.h"

using namespace qorres_test;
using Tag = std::pair<int, int>;

namespace {

// Gives each test a new CQorRes that works in the fixture folder and has an empty folder as its
// resource path, so no path or loaded module carries over from one test to another.
class QorResLookup : public ::testing::Test {
protected:
    QorResLookup() : m_in(WorldDir()) { m_res.InitResPath(EmptyDir().c_str()); }
    // Declared before m_res, so the folder is entered before the library object is made and left
    // after it is destroyed.
    ChangeDir m_in;
    CQorRes m_res;
};

// These methods return platform bitmaps, which are freed with delete, unlike the C struct of the
// exported functions.
Tag Take(platform::Bitmap* b) {
    std::unique_ptr<platform::Bitmap> owned(b);
    return TagOf(owned.get());
}

const Tag kNone{-1, -1};

}  // namespace

// The getters fall back where the category has a default: guilds to entry 1000 or 11000, cloth to
// index 0 with the same sub. Medals have no default, so their search goes on through the parts
// until one is missing.
TEST_F(QorResLookup, Bitmaps) {
    CQorRes& r = m_res;
    // The expected ids follow from the arguments: 1000 + index for guilds and medals, 11000 +
    // index for big guilds, 10000 + 100 * index + sub for characters and cloth. Character 1 with
    // sub 99, read as 10, is thus 10110. Character 1000 would be 110000, beyond 16 bits, so it
    // gives nothing and must not wrap round to some other entry.
    const struct {
        const char* what;
        std::function<platform::Bitmap*()> call;
        Tag expect;
    } cases[] = {
        {"guild", [&] { return r.GetGuildBmp(1, nullptr); }, {GUILD0, 1001}},
        {"guild in part 1 is never reached: default of part 0", [&] { return r.GetGuildBmp(2, nullptr); }, {GUILD0, 1000}},
        {"unknown guild: default emblem", [&] { return r.GetGuildBmp(9, nullptr); }, {GUILD0, 1000}},
        {"big guild", [&] { return r.GetBigGuildBmp(1, nullptr); }, {GUILD0, 11001}},
        {"unknown big guild: big default", [&] { return r.GetBigGuildBmp(5, nullptr); }, {GUILD0, 11000}},
        {"big guild, older form", [&] { return r.GetResBmp(0, 1 + 10000, 0); }, {GUILD0, 11001}},
        {"guild index out of id range: the big default", [&] { return r.GetGuildBmp(70000, nullptr); }, {GUILD0, 11000}},
        {"negative guild index", [&] { return r.GetGuildBmp(-2000, nullptr); }, {GUILD0, 1000}},
        {"medal", [&] { return r.GetMedalBmp(1, nullptr); }, {MEDAL0, 1001}},
        {"medal in part 1", [&] { return r.GetMedalBmp(3, nullptr); }, {MEDAL1, 1003}},
        {"medal behind a missing part", [&] { return r.GetMedalBmp(5, nullptr); }, kNone},
        {"medal, older form", [&] { return r.GetResBmp(1, 3, 0); }, {MEDAL1, 1003}},
        {"character", [&] { return r.GetCharBmp(1, 0, 0); }, {CHAR0, 10100}},
        {"character sub 99 reads sub 10", [&] { return r.GetCharBmp(1, 99, 0); }, {CHAR0, 10110}},
        {"character sub 3 absent", [&] { return r.GetCharBmp(1, 3, 0); }, kNone},
        {"LoadCharBmp falls back to sub 0", [&] { return r.LoadCharBmp(1, 3, 0); }, {CHAR0, 10100}},
        {"LoadCharBmp with nothing at all", [&] { return r.LoadCharBmp(7, 3, 0); }, kNone},
        {"character, second form", [&] { return r.GetCharBmp(3, 0, 1); }, {CHARM0, 10300}},
        {"second form misses what the first has", [&] { return r.GetCharBmp(2, 0, 1); }, kNone},
        {"character, older form", [&] { return r.GetResBmp(2, 2, 0); }, {CHAR0, 10200}},
        {"character index out of id range", [&] { return r.GetCharBmp(1000, 0, 0); }, kNone},
        {"cloth", [&] { return r.GetClothBmp(5, 0, 0); }, {CLOTH0, 10500}},
        {"missing cloth: index 0, same sub", [&] { return r.GetClothBmp(7, 1, 0); }, {CLOTH0, 10001}},
        {"missing cloth and no index 0 of that sub", [&] { return r.GetClothBmp(7, 2, 0); }, kNone},
        {"named library category gives id 0", [&] { return r.GetResBmp(5, 7, 0); }, kNone},
        {"category out of range", [&] { return r.GetResBmp(6, 1, 0); }, kNone},
        {"negative category", [&] { return r.GetResBmp(-1, 1, 0); }, kNone},
    };
    // The calls run here and not while the table is built, so a failure is reported with its own
    // text and each picture is freed at once.
    for (const auto& c : cases) EXPECT_EQ(Take(c.call()), c.expect) << c.what;
}

TEST_F(QorResLookup, Checks) {
    CQorRes& r = m_res;
    const struct {
        const char* what;
        std::function<BOOL()> call;
        BOOL expect;
    } cases[] = {
        {"guild", [&] { return r.CheckGuildBmp(1, nullptr); }, TRUE},
        {"guild in part 1: the check walks on", [&] { return r.CheckGuildBmp(2, nullptr); }, TRUE},
        {"unknown guild: no default", [&] { return r.CheckGuildBmp(9, nullptr); }, FALSE},
        {"big guild in part 1", [&] { return r.CheckBigGuildBmp(2, nullptr); }, TRUE},
        {"unknown big guild", [&] { return r.CheckBigGuildBmp(5, nullptr); }, FALSE},
        {"character", [&] { return r.CheckCharBmp(1, 99, 0); }, TRUE},
        {"character absent", [&] { return r.CheckCharBmp(1, 3, 0); }, FALSE},
        {"character second form", [&] { return r.CheckCharBmp(3, 0, 1); }, TRUE},
        {"cloth via index 0", [&] { return r.CheckClothBmp(8, 1, 0); }, TRUE},
        {"cloth absent", [&] { return r.CheckClothBmp(8, 2, 0); }, FALSE},
    };
    for (const auto& c : cases) EXPECT_EQ(c.call(), c.expect) << c.what;
}

// Names fall back like the pictures do, with the default guild name of part 0 and index 0 for
// cloth. A guild's description has no default and comes out empty.
TEST_F(QorResLookup, NamesAndDescriptions) {
    CQorRes& r = m_res;
    const struct {
        const char* what;
        std::function<int(char*, int)> call;
        std::string expect;
    } cases[] = {
        {"guild", [&](char* b, int n) { return r.GetGuildName(1, b, n, nullptr); }, "Guild One"},
        {"guild, older form", [&](char* b, int n) { return r.GetGuildName(1, b, n); }, "Guild One"},
        {"guild of part 1: default name of part 0", [&](char* b, int n) { return r.GetGuildName(2, b, n); }, "Default guild"},
        {"unknown guild: default name", [&](char* b, int n) { return r.GetResName(0, 40, 0, b, n); }, "Default guild"},
        {"Big5 guild name", [&](char* b, int n) { return r.GetGuildName(3, b, n); }, kBig5GuildName},
        {"medal", [&](char* b, int n) { return r.GetMedalName(1, b, n, nullptr); }, "Medal One"},
        {"medal in part 1, older form", [&](char* b, int n) { return r.GetMedalName(3, b, n); }, "Medal Three"},
        {"medal via GetResName", [&](char* b, int n) { return r.GetResName(1, 3, 0, b, n); }, "Medal Three"},
        {"medal description", [&](char* b, int n) { return r.GetMedalDesc(1, b, n, nullptr); }, "desc one"},
        {"medal description in part 1", [&](char* b, int n) { return r.GetResDesc(1, 3, 0, b, n); }, "desc three"},
        {"no medal name", [&](char* b, int n) { return r.GetMedalName(0, b, n); }, ""},
        {"no medal description", [&](char* b, int n) { return r.GetMedalDesc(0, b, n); }, ""},
        {"no guild description default", [&](char* b, int n) { return r.GetResDesc(0, 9, 0, b, n); }, ""},
        {"cloth", [&](char* b, int n) { return r.GetClothName(5, 0, b, n); }, "Robe"},
        {"missing cloth name: index 0", [&](char* b, int n) { return r.GetClothName(7, 0, b, n); }, "Plain"},
        {"cloth description", [&](char* b, int n) { return r.GetResDesc(4, 5, 0, b, n); }, "robe desc"},
        {"missing cloth description: index 0", [&](char* b, int n) { return r.GetResDesc(4, 7, 1, b, n); }, "plain sub1 desc"},
        {"category out of range", [&](char* b, int n) { return r.GetResName(9, 1, 0, b, n); }, ""},
    };
    for (const auto& c : cases) {
        char buf[64];
        // The filler shows that the call writes the terminating NUL itself, for an empty result
        // too.
        std::memset(buf, 'x', sizeof buf);
        int n = c.call(buf, sizeof buf);
        EXPECT_EQ(std::string(buf), c.expect) << c.what;
        // The result counts bytes without the NUL, so a Big5 character counts as two.
        EXPECT_EQ(n, int(c.expect.size())) << c.what;
    }
}

TEST_F(QorResLookup, SmallAndMissingBuffers) {
    char buf[8];
    std::memset(buf, 'x', sizeof buf);
    // Room for one byte holds just the NUL, so nothing is copied and the next byte stays as it
    // was.
    EXPECT_EQ(m_res.GetGuildName(1, buf, 1), 0);
    EXPECT_EQ(buf[0], '\0');
    EXPECT_EQ(buf[1], 'x');

    std::memset(buf, 'x', sizeof buf);
    // The size includes the NUL: with 5 bytes, four letters fit, the NUL goes to buf[4] and buf[5]
    // is not touched.
    EXPECT_EQ(m_res.GetGuildName(1, buf, 5), 4);
    EXPECT_STREQ(buf, "Guil");
    EXPECT_EQ(buf[5], 'x');

    // A cut never leaves half of a double-byte character.
    for (int max = 1; max <= 10; ++max) {
        char big[16];
        std::memset(big, 'x', sizeof big);
        int n = m_res.GetGuildName(3, big, max);
        // One byte goes to the NUL and the rest is rounded down to whole pairs: max = 4 leaves 3
        // bytes and so one character of 2 bytes. From max = 9 on the full name of 8 bytes fits.
        int whole = ((max - 1) / 2) * 2;
        if (whole > 8) whole = 8;
        EXPECT_EQ(n, whole) << max;
        EXPECT_EQ(std::string(big), kBig5GuildName.substr(0, size_t(whole))) << max;
        EXPECT_EQ(big[max], 'x') << max;
    }

    std::memset(buf, 'x', sizeof buf);
    EXPECT_EQ(m_res.GetGuildName(1, buf, 0), 0);
    // A negative size counts as no room at all. Taken as an unsigned number it would be huge and
    // the copy would run over the buffer.
    EXPECT_EQ(m_res.GetMedalDesc(1, buf, -3), 0);
    EXPECT_EQ(buf[0], 'x') << "a zero-size buffer is not written";
    EXPECT_EQ(m_res.GetGuildName(1, nullptr, 17), 0);
    EXPECT_EQ(m_res.GetResDesc(1, 1, 0, nullptr, 17), 0);
}

TEST_F(QorResLookup, Lists) {
    // The list forms without a size argument cannot know the caller's room, so the buffer has to
    // hold MAX_LIST values. The filler -7 is no possible index and shows which slots were written.
    std::vector<int> out(CQorRes::MAX_LIST + 1, -7);
    int n = m_res.GetMedalList(out.data(), nullptr);
    // The list gives indexes and not ids: 1000, 1001 and 1003 come out as 0, 1 and 3.
    EXPECT_EQ(std::vector<int>(out.begin(), out.begin() + n), (std::vector<int>{0, 1, 3}))
        << "parts 0 and 1; part 3 sits behind the missing part 2";
    // Characters are listed by their sub 0 entries, so 10100 and 10200 give 1 and 2, while 10110
    // adds nothing.
    EXPECT_EQ(m_res.GetCharList(out.data(), 0), 2);
    EXPECT_EQ(out[0], 1) << "index 0 and other subs are not listed";
    EXPECT_EQ(out[1], 2);
    EXPECT_EQ(m_res.GetCharList(out.data(), 1), 2);
    EXPECT_EQ(out[1], 3);

    std::fill(out.begin(), out.end(), -7);
    EXPECT_EQ(m_res.GetMedalList(out.data(), 2, nullptr), 2) << "bounded by the caller's room";
    EXPECT_EQ(out[2], -7);
    std::fill(out.begin(), out.end(), -7);
    EXPECT_EQ(m_res.GetCharList(out.data(), 1, 0), 1);
    EXPECT_EQ(out[1], -7);
    EXPECT_EQ(m_res.GetMedalList(out.data(), 0, nullptr), 0);
    EXPECT_EQ(m_res.GetMedalList(nullptr, nullptr), 0);

    EXPECT_EQ(m_res.GetRawResList((WorldDir() + "/TzChar.qrm").c_str(), out.data()), 4);
    // The raw list gives the ids themselves in the order of the file, unsorted and with 1000 last.
    EXPECT_EQ(std::vector<int>(out.begin(), out.begin() + 4), (std::vector<int>{10100, 10110, 10200, 1000}));
    // The name is found whatever its case. With room for two, the third slot keeps the value of
    // the call before.
    EXPECT_EQ(m_res.GetRawResList("tzchar.QRM", out.data(), 2), 2);
    EXPECT_EQ(out[2], 10200) << "left as it was";
    EXPECT_EQ(m_res.GetRawResList("TzCharM.dll", out.data()), 2) << "a module's Windows name";
    EXPECT_EQ(m_res.GetRawResList("Missing.qrm", out.data()), 0);
    EXPECT_EQ(m_res.GetRawResList(nullptr, out.data()), 0);
}

// The part number and the file suffix differ by one: part 0 has no suffix, part 1 is TzMedal2 and
// part 9 is TzMedal10. TzMedal11 is built as well, to show that the search ends before it although
// the file exists.
TEST(QorResParts, TenPartsAndNoEleventh) {
    TempDir dir;
    for (int p = 0; p <= 10; ++p) {
        std::string name = p == 0 ? "TzMedal.qrm" : "TzMedal" + std::to_string(p + 1) + ".qrm";
        // Each part has its own module number and one index, so a tag proves both the file and the
        // entry: part 4 must answer index 4 with (64, 1004).
        ASSERT_TRUE(ModuleSpec(60 + p).Bitmap(1000 + p).String(1000 + p, "m" + std::to_string(p)).Build(dir.Path(), name));
    }
    ChangeDir in(dir.Path());
    CQorRes r;
    r.InitResPath(EmptyDir().c_str());
    for (int p = 0; p <= 9; ++p) EXPECT_EQ(Take(r.GetMedalBmp(p, nullptr)), Tag(60 + p, 1000 + p)) << p;
    EXPECT_EQ(Take(r.GetMedalBmp(10, nullptr)), kNone) << "a part 10 module is never loaded";
    char buf[16];
    EXPECT_EQ(r.GetMedalName(9, buf, sizeof buf), 2);
    EXPECT_STREQ(buf, "m9");
    std::vector<int> out(CQorRes::MAX_LIST);
    ASSERT_EQ(r.GetMedalList(out.data(), nullptr), 10);
    for (int p = 0; p <= 9; ++p) EXPECT_EQ(out[size_t(p)], p);
}

// The walk through the parts starts at part 0 and ends at the first gap, so a lone TzMedal2 is not
// reached. Categories are searched independently, and the guild module still answers.
TEST(QorResParts, MissingPartZeroHidesTheRest) {
    TempDir dir;
    ASSERT_TRUE(ModuleSpec(1).Bitmap(1001).Build(dir.Path(), "TzMedal2.qrm"));
    ASSERT_TRUE(ModuleSpec(2).Bitmap(1001).Build(dir.Path(), "TzGuild.qrm"));
    ChangeDir in(dir.Path());
    CQorRes r;
    r.InitResPath(EmptyDir().c_str());
    std::vector<int> out(CQorRes::MAX_LIST);
    EXPECT_EQ(r.GetMedalList(out.data(), nullptr), 0);
    EXPECT_EQ(Take(r.GetMedalBmp(1, nullptr)), kNone);
    EXPECT_FALSE(r.CheckCharBmp(1, 0, 0)) << "no character module at all";
    EXPECT_EQ(Take(r.GetGuildBmp(1, nullptr)), Tag(2, 1001)) << "present for another category";
    // Guild 4 is absent and would fall back to entry 1000, which this module lacks too, so the
    // result is null.
    EXPECT_EQ(Take(r.GetGuildBmp(4, nullptr)), kNone) << "a module without a default emblem";
}

// Covers two kinds of damage. A module that cannot be opened makes its whole category act as if it
// were absent; a module with a sound index but a broken picture opens, and that one entry fails.
TEST(QorResDamaged, DamagedModulesAndEntriesFail) {
    TempDir dir;
    ASSERT_TRUE(ModuleSpec(1).Bitmap(1000).String(1000, "default").Build(dir.Path(), "TzGuild.qrm"));
    ASSERT_TRUE(ModuleSpec(2).Bitmap(1001).String(1001, "medal").String(21001, "desc").Build(dir.Path(), "TzMedal.qrm"));
    ASSERT_TRUE(ModuleSpec(3).Bitmap(10100).Build(dir.Path(), "TzChar.qrm"));
    Bytes guild = ReadBytes(dir / "TzGuild.qrm");
    // The last entry's data now reaches past the end of the file, which makes the whole module
    // invalid and not just that entry.
    guild.resize(guild.size() - 5);
    WriteFile(dir / "TzGuild.qrm", guild);  // truncated
    Bytes medal = ReadBytes(dir / "TzMedal.qrm");
    medal[1] = 'X';
    WriteFile(dir / "TzMedal.qrm", medal);  // bad magic
    Bytes chr = ReadBytes(dir / "TzChar.qrm");
    // Size minus 62 is the B of the BMP's signature. The index stays intact, so the failure comes
    // from decoding and not from opening the module.
    chr[chr.size() - 62] = 'X';  // the bitmap entry (62 bytes, last) is no BMP any more
    WriteFile(dir / "TzChar.qrm", chr);
    WriteFile(dir / "TzCharM.qrm", "");  // empty file

    ChangeDir in(dir.Path());
    CQorRes r;
    r.InitResPath(EmptyDir().c_str());
    // The filler must give way to an empty string, which shows that a failed name look-up still
    // ends the buffer.
    char buf[16] = "xxxx";
    std::vector<int> out(CQorRes::MAX_LIST);
    EXPECT_EQ(Take(r.GetGuildBmp(0, nullptr)), kNone);
    EXPECT_EQ(r.GetGuildName(0, buf, sizeof buf), 0);
    EXPECT_STREQ(buf, "");
    EXPECT_EQ(Take(r.GetMedalBmp(1, nullptr)), kNone);
    EXPECT_EQ(r.GetMedalDesc(1, buf, sizeof buf), 0);
    EXPECT_EQ(r.GetMedalList(out.data(), nullptr), 0);
    EXPECT_EQ(r.GetRawResList("TzMedal.qrm", out.data()), 0);
    EXPECT_EQ(Take(r.GetCharBmp(1, 0, 0)), kNone);
    // Sub 5 is absent and the fall-back, sub 0, is the damaged picture, so the second attempt
    // fails as well.
    EXPECT_EQ(Take(r.LoadCharBmp(1, 5, 0)), kNone);
    EXPECT_EQ(Take(r.GetCharBmp(1, 0, 1)), kNone);
    EXPECT_EQ(r.GetCharList(out.data(), 1), 0);
    EXPECT_EQ(r.GetRawResList("TzCharM.qrm", out.data()), 0);
}
