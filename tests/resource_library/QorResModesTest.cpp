// Game ids, custom module names, the named library, the base path and overlong inputs.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <vector>

#include "World.h"
#include "resource_library/CQorRes.h"

using namespace qorres_test;
using Tag = std::pair<int, int>;

namespace {

// Stands for "no bitmap" in the comparisons. The modules built here use positive numbers and ids,
// so no real tag can equal it.
const Tag kNone{-1, -1};

// Takes ownership of the returned bitmap, so it is deleted once its tag has been read and the
// tests can compare plain values.
Tag Take(platform::Bitmap* b) {
    std::unique_ptr<platform::Bitmap> owned(b);
    return TagOf(owned.get());
}

// Members are built in order, so the world folder is the current directory before m_res exists,
// and m_res is destroyed before m_in. The base path points at an empty folder, so a module found
// here did not come from it.
class QorResModes : public ::testing::Test {
protected:
    QorResModes() : m_in(WorldDir()) { m_res.InitResPath(EmptyDir().c_str()); }
    ChangeDir m_in;
    CQorRes m_res;
};

}  // namespace

TEST_F(QorResModes, GameIdPicksTheGamesModules) {
    CQorRes& r = m_res;
    EXPECT_EQ(Take(r.GetGuildBmp(1, "kova0001")), Tag(GAME1_GUILD, 1001));
    EXPECT_EQ(Take(r.GetMedalBmp(1, "kova0001")), Tag(GAME1_MEDAL, 1001));
    EXPECT_EQ(Take(r.GetGuildBmp(1, nullptr)), Tag(GUILD0, 1001)) << "no game id: the default modules";
    EXPECT_EQ(Take(r.GetGuildBmp(1, "KOVA0001")), Tag(GAME1_GUILD, 1001)) << "ids compare without case";
    // The file on disk is KOVA0002Guild.qrm, so "kova0002" plus "Guild.qrm" matches it only when
    // letter case is ignored.
    EXPECT_EQ(Take(r.GetGuildBmp(1, "kova0002")), Tag(GAME2_GUILD, 1001)) << "file name case is forgiven";
    char buf[32];
    EXPECT_EQ(r.GetGuildName(1, buf, sizeof buf, "kova0001"), 14);
    EXPECT_STREQ(buf, "Game one guild");
    // Characters have no game id and are not touched by a switch.
    EXPECT_EQ(Take(r.GetCharBmp(1, 0, 0)), Tag(CHAR0, 10100));
}

TEST_F(QorResModes, AfterASwitchThePreviousGameNoLongerAnswers) {
    CQorRes& r = m_res;
    CQorRes other;  // a second live object keeps the shared table from being freed by count
    EXPECT_EQ(Take(r.GetGuildBmp(1, "kova0001")), Tag(GAME1_GUILD, 1001));
    // No kova0003 modules are built. The call must come back empty, not with the kova0001 bitmap
    // that the call before it loaded.
    EXPECT_EQ(Take(r.GetGuildBmp(1, "kova0003")), kNone);
    EXPECT_EQ(Take(other.GetMedalBmp(1, "kova0003")), kNone);
    char buf[32] = "xx";
    EXPECT_EQ(r.GetGuildName(1, buf, sizeof buf, "kova0003"), 0);
    EXPECT_STREQ(buf, "");
    EXPECT_EQ(Take(other.GetGuildBmp(1, "kova0001")), Tag(GAME1_GUILD, 1001)) << "and switching back works";
}

TEST_F(QorResModes, OverlongGameIdFails) {
    TempDir dir;
    const std::string id19(19, 'g');
    ASSERT_TRUE(ModuleSpec(5).Bitmap(1001).Build(dir.Path(), id19 + "Guild.qrm"));
    ChangeDir in(dir.Path());
    EXPECT_EQ(Take(m_res.GetGuildBmp(1, id19.c_str())), Tag(5, 1001));
    const std::string id20(20, 'g');
    EXPECT_EQ(Take(m_res.GetGuildBmp(1, id20.c_str())), kNone);
    EXPECT_FALSE(m_res.CheckGuildBmp(1, id20.c_str()));
    char buf[8] = "xx";
    EXPECT_EQ(m_res.GetMedalName(1, buf, sizeof buf, id20.c_str()), 0);
    EXPECT_STREQ(buf, "");
    std::vector<int> out(CQorRes::MAX_LIST);
    EXPECT_EQ(m_res.GetMedalList(out.data(), id20.c_str()), 0);
    EXPECT_EQ(Take(m_res.GetGuildBmp(1, id19.c_str())), Tag(5, 1001)) << "the refused id changed nothing";
}

TEST_F(QorResModes, CustomNamesAreThisObjectsOwn) {
    CQorRes custom;
    // Index 0 is the guild name and index 1 the medal name. Setting one puts the object in custom
    // mode, where a kind without a name finds nothing instead of falling back to the default
    // modules.
    custom.SetResName(0, "CustomGuild.dll");
    EXPECT_EQ(Take(custom.GetGuildBmp(1, nullptr)), Tag(CUSTOM, 1001));
    // The bitmap id is 1000 plus the guild number. CustomGuild.qrm has no 1008, so the lookup ends
    // at 1000.
    EXPECT_EQ(Take(custom.GetGuildBmp(8, nullptr)), Tag(CUSTOM, 1000)) << "default of the custom module";
    EXPECT_EQ(Take(custom.GetMedalBmp(1, nullptr)), kNone) << "custom mode: no name given for medals";
    EXPECT_EQ(Take(m_res.GetGuildBmp(1, nullptr)), Tag(GUILD0, 1001)) << "other objects keep the default scheme";

    custom.SetResName(1, (WorldDir() + "/CustomGuild.qrm").c_str());
    std::vector<int> out(CQorRes::MAX_LIST);
    EXPECT_EQ(custom.GetMedalList(out.data(), nullptr), 2) << "every part names the same file: listed once";

    // Both copies are made while custom still has its names, one by assignment and one by
    // construction. They must keep names of their own, since the FreeRes below empties only
    // custom's.
    CQorRes copy;
    copy = custom;
    CQorRes copied(custom);
    EXPECT_EQ(Take(custom.GetGuildBmp(1, nullptr)), Tag(CUSTOM, 1001));
    custom.FreeRes(0);
    EXPECT_EQ(Take(custom.GetGuildBmp(1, nullptr)), kNone) << "freeing emptied the name";
    EXPECT_EQ(Take(copy.GetGuildBmp(1, nullptr)), Tag(CUSTOM, 1001));
    EXPECT_EQ(Take(copied.GetMedalBmp(1, nullptr)), Tag(CUSTOM, 1001));

    // A name of 256 characters, an index of 7 and a null name are each ignored. If one of them had
    // switched the object to custom mode, the default guild module would no longer answer.
    CQorRes refused;
    refused.SetResName(0, std::string(256, 'a').c_str());
    refused.SetResName(7, "CustomGuild");
    refused.SetResName(0, nullptr);
    EXPECT_EQ(Take(refused.GetGuildBmp(1, nullptr)), Tag(GUILD0, 1001)) << "still in the default scheme";
}

TEST_F(QorResModes, NamedLibrary) {
    CQorRes& r = m_res;
    char buf[32];
    EXPECT_EQ(r.GetFileText("QorIcon", 7, buf, sizeof buf), 5);
    EXPECT_STREQ(buf, "seven");
    EXPECT_EQ(r.GetFileText("Extra.dll", 7, buf, sizeof buf), 11);
    EXPECT_STREQ(buf, "extra seven");
    EXPECT_EQ(r.GetFileText("qoricon", 7, buf, sizeof buf), 5) << "back to the first library";
    EXPECT_EQ(r.GetFileText("QorIcon", 8, buf, sizeof buf), 0);
    // 0x10007 has 7 in its low 16 bits. The text lookup refuses such an id, while LoadFileBmp
    // below cuts it down to 7.
    EXPECT_EQ(r.GetFileText("QorIcon", 0x10007, buf, sizeof buf), 0) << "ids are 16 bits";
    EXPECT_EQ(r.GetFileText("Nowhere", 7, buf, sizeof buf), 0);
    EXPECT_STREQ(buf, "");
    EXPECT_EQ(r.GetFileText(std::string(20, 'q').c_str(), 7, buf, sizeof buf), 0) << "name beyond its field";
    EXPECT_EQ(r.GetFileText(nullptr, 7, buf, sizeof buf), 0);

    EXPECT_EQ(Take(r.LoadFileBmp("QorIcon", "logo")), Tag(ICONS, 77));
    // A "#" followed by digits is read as a numeric id. Trailing characters, as in "#7x" below,
    // make the lookup fail.
    EXPECT_EQ(Take(r.LoadFileBmp("QorIcon", "#7")), Tag(ICONS, 7));
    EXPECT_EQ(Take(r.LoadFileBmp("QorIcon", 7)), Tag(ICONS, 7));
    EXPECT_EQ(Take(r.LoadFileBmp("QorIcon", 0x10007)), Tag(ICONS, 7)) << "the low 16 bits";
    EXPECT_EQ(Take(r.LoadFileBmp("QorIcon", "#7x")), kNone);
    EXPECT_EQ(Take(r.LoadFileBmp("QorIcon", "APP")), kNone) << "an icon is no bitmap";
    EXPECT_EQ(Take(r.LoadFileBmp("QorIcon", static_cast<const char*>(nullptr))), kNone);

    QorIconPtr icon(r.LoadFileIcon("QorIcon", "app"));
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->isCursor, 0);
    QorIconPtr cursor(r.LoadFileCursor("QorIcon", "HAND"));
    ASSERT_TRUE(cursor);
    EXPECT_EQ(cursor->isCursor, 1);
    EXPECT_EQ(cursor->hotX, 3);
    EXPECT_FALSE(QorIconPtr(r.LoadFileIcon("QorIcon", "HAND")));
    EXPECT_EQ(r.LoadFileRes("QorIcon", "APP", 3), nullptr);

    CQorRes custom;
    custom.SetResName(5, "Extra");
    EXPECT_EQ(custom.GetFileText("Extra", 7, buf, sizeof buf), 11);
    // The "./" steps lengthen the name without changing the file it leads to. In the default
    // scheme a name of 20 characters was already refused above.
    const std::string longPath = WorldDir() + "/./././././././././QorIcon.qrm";
    EXPECT_EQ(custom.GetFileText(longPath.c_str(), 7, buf, sizeof buf), 5) << "custom mode takes long names";
}

TEST(QorResBasePath, ModulesUnderTheResPath) {
    TempDir hall;
    std::filesystem::create_directories(hall / "game");
    ASSERT_TRUE(ModuleSpec(9).Bitmap(10100).Build(hall.Path(), "TzCharM.qrm"));
    ASSERT_TRUE(ModuleSpec(8).Bitmap(10000).Build(hall.Path(), "TzClothM.qrm"));
    ChangeDir in(hall / "game");
    CQorRes r;
    r.InitResPath(EmptyDir().c_str());
    EXPECT_EQ(Take(r.LoadCharBmp(1, 0, 1)), kNone);
    r.InitResPath("..\\");
    // TzCharM.qrm holds bitmap 10100 alone, so the request with 4 ends there as well.
    EXPECT_EQ(Take(r.LoadCharBmp(1, 4, 1)), Tag(9, 10100)) << "the hall's directory is looked in last";
    // TzClothM.qrm has not been asked for yet, so finding it shows that the parent folder is still
    // the base path after the refusal.
    r.InitResPath(std::string(256, 'x').c_str());
    EXPECT_EQ(Take(r.GetClothBmp(0, 0, 0)), Tag(8, 10000)) << "an overlong path is refused";
    r.SetResPath(nullptr);
    r.SetResPath(EmptyDir().c_str());
    CQorRes other;
    // r still lives, so TzCharM.qrm is still loaded. A fresh search would fail, because the base
    // path is now the empty folder.
    EXPECT_EQ(Take(other.LoadCharBmp(1, 0, 1)), Tag(9, 10100)) << "the shared module stays while objects live";
}

TEST(QorResBasePath, TheCurrentDirectoryComesFirst) {
    TempDir hall;
    std::filesystem::create_directories(hall / "game");
    ASSERT_TRUE(ModuleSpec(1).Bitmap(10100).Build(hall.Path(), "TzChar.qrm"));
    ASSERT_TRUE(ModuleSpec(2).Bitmap(10100).Build(hall / "game", "TzChar.qrm"));
    ChangeDir in(hall / "game");
    CQorRes r;
    r.SetResPath(hall.Path().c_str());
    EXPECT_EQ(Take(r.GetCharBmp(1, 0, 0)), Tag(2, 10100));
}

TEST(QorResGameSwitch, CallsWithoutAGameIdFreeOwnGuildModulesOnly) {
    TempDir dir;
    ASSERT_TRUE(ModuleSpec(1).Bitmap(1001).Build(dir.Path(), "Custom.qrm"));
    ASSERT_TRUE(ModuleSpec(3).Bitmap(10100).Build(dir.Path(), "TzChar.qrm"));
    ChangeDir in(dir.Path());
    CQorRes shared, custom;
    shared.InitResPath(EmptyDir().c_str());
    custom.SetResName(0, "Custom");
    EXPECT_EQ(Take(custom.GetGuildBmp(1, "kova0001")), Tag(1, 1001));
    EXPECT_EQ(Take(shared.GetCharBmp(1, 0, 0)), Tag(3, 10100));

    // New files on disk show only where a module is opened again.
    ASSERT_TRUE(ModuleSpec(2).Bitmap(1001).Build(dir.Path(), "Custom.qrm"));
    ASSERT_TRUE(ModuleSpec(4).Bitmap(10100).Build(dir.Path(), "TzChar.qrm"));
    // Tag 2 exists only in the rebuilt Custom.qrm, so the call with a null id must have made the
    // object open its file afresh.
    EXPECT_EQ(Take(custom.GetGuildBmp(1, nullptr)), Tag(2, 1001)) << "the object's own guild module was freed";
    EXPECT_EQ(Take(shared.GetCharBmp(1, 0, 0)), Tag(3, 10100)) << "shared modules stay while objects live";
}
