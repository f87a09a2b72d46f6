// The scripts and tables the start-up, the scene, the panels and the shop read: resource
// scripts (through RC), sprite scripts, the fan names, score limits, fan values, the room
// table, the crystal map and the settings files.
#include <gtest/gtest.h>

#include <cstring>
#include <set>

#include "ResourceSet.h"
#include "foundation/IniFile.h"
#include "foundation/NameTable.h"
#include "foundation/RC.h"

using namespace reskit_test;

namespace {

std::unique_ptr<RC> Script(Archive a, const std::string& name) {
    std::string text = Text(a, name);
    auto rc = std::make_unique<RC>();
    // EXPECT is used because a fatal ASSERT can only return from a void function. The RC is handed
    // back even after a failure, so callers check its items before using them.
    EXPECT_FALSE(text.empty()) << name;
    EXPECT_TRUE(rc->Open(RC::Text(text.c_str()))) << name << " is not a resource script";
    return rc;
}

const RC::ITEM* Find(const std::vector<RC::ITEM*>& items, const char* caption) {
    for (const RC::ITEM* i : items)
        if (i->strCaption == caption) return i;
    return nullptr;
}

// A GRAPHIC, PUSHBUTTON or ANIMATION names a picture of its size (strips side by side).
void ExpectPicture(const RC::ITEM& item) {
    SCOPED_TRACE(item.strCaption + " " + item.strFile);
    platform::Bitmap bmp = Picture(K02, item.strFile);
    ASSERT_FALSE(bmp.Empty());
    // Only buttons and animations have several frames. A button 40 wide with 3 frames needs a
    // picture 120 wide; any other item needs exactly its own width.
    int frames = item.eType == RC::PUSHBUTTON_ ? item.nButtonFrames : item.eType == RC::ANIMATION_ ? item.nFrames : 1;
    EXPECT_EQ(bmp.width, item.nWidth * frames);
    EXPECT_EQ(bmp.height, item.nHeight);
}

// The dialog scripts of the shop: one DIALOG block with the controls its builder relies on.
struct DialogCase {
    const char* name;
    std::vector<const char*> captions;  // each once, in the block
    std::vector<int> statics;           // STATIC ids
};

}  // namespace

TEST(ResourceScripts, ShopDialogsHoldTheirControls) {
    const DialogCase cases[] = {
        {"tokenmenu.ini",
         {"SOLT1_BUY", "SOLT2_BUY", "SOLT3_BUY", "CANCEL", "TOKEN_REMAIN", "COUNT_DOWN_10", "COUNT_DOWN_1"},
         {5009, 5010, 5011}},
        {"buyconf.ini", {"OK", "CANCEL", "TOKEN1_DESC", "TOKEN2_DESC", "TOKEN3_DESC"}, {}},
        {"buyfail.ini", {"FAIL"}, {}},
    };
    for (const DialogCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<RC> rc = Script(K02, c.name);
        // This has to be fatal, since the next line takes the first item without looking.
        ASSERT_EQ(rc->m_vItems.size(), 1u);
        const RC::ITEM& dialog = *rc->m_vItems[0];
        ASSERT_EQ(dialog.eType, RC::DIALOG_);
        for (const char* caption : c.captions) EXPECT_NE(Find(dialog.vSubItems, caption), nullptr) << caption;
        std::set<int> statics;
        for (const RC::ITEM* i : dialog.vSubItems) {
            if (i->eType == RC::STATIC_) statics.insert(i->nCtrlID);
            if (i->eType == RC::GRAPHIC_ || i->eType == RC::PUSHBUTTON_) ExpectPicture(*i);
        }
        // The STATIC ids must match exactly, so an extra one fails as much as a missing one. The
        // captions above only have to be present; other controls may stand beside them.
        EXPECT_EQ(statics, std::set<int>(c.statics.begin(), c.statics.end()));
        if (std::strcmp(c.name, "tokenmenu.ini") == 0) {
            for (const char* digit : {"TOKEN_REMAIN", "COUNT_DOWN_10", "COUNT_DOWN_1"}) {
                const RC::ITEM* item = Find(dialog.vSubItems, digit);
                ASSERT_NE(item, nullptr);
                EXPECT_EQ(item->nHeight % 10, 0) << digit << ": ten digits stacked";
            }
        }
    }
}

// Every item of the crystal map has a graphic (picture or animation) and an icon.
TEST(ResourceScripts, CrystalMapNamesGraphicsThatExist) {
    std::vector<std::string> map = Tokens(K02, "crystalmap.ini");
    ASSERT_GE(map.size(), 3u);
    const int n = ToInt(map[0]);
    // The file is a count followed by pairs, so 2 items make 5 tokens. Item i has its name at 1 +
    // 2i and its graphic's caption at 2 + 2i, and this check keeps those indexes in range.
    ASSERT_EQ(map.size(), size_t(1 + 2 * n));
    std::unique_ptr<RC> rc = Script(K02, "tokengraphic.ini");
    for (int i = 0; i < n; ++i) {
        const std::string caption = map[size_t(2 + 2 * i)];
        SCOPED_TRACE(map[size_t(1 + 2 * i)] + " " + caption);
        const RC::ITEM* g = rc->GetItemCaptionIs(caption.c_str());
        ASSERT_NE(g, nullptr);
        EXPECT_TRUE(g->eType == RC::GRAPHIC_ || g->eType == RC::ANIMATION_);
        ExpectPicture(*g);
        const RC::ITEM* icon = rc->GetItemCaptionIs((caption + "_icon").c_str());
        ASSERT_NE(icon, nullptr);
        ExpectPicture(*icon);
    }
}

// The n-th GRAPHIC and the n-th TEXT of the score tips belong to seat n.
TEST(ResourceScripts, ScoreTipsGiveEverySeatAPictureAndAText) {
    std::unique_ptr<RC> rc = Script(K02, "score_tip.ini");
    int graphics = 0, texts = 0;
    for (const RC::ITEM* i : rc->m_vItems) {
        if (i->eType == RC::GRAPHIC_) {
            ++graphics;
            ExpectPicture(*i);
        }
        if (i->eType == RC::TEXT_) ++texts;
    }
    EXPECT_EQ(graphics, 4);
    EXPECT_EQ(texts, 4);
}

// Sprite scripts: a strip, its rectangle and frame count, then one position per frame.
TEST(ResourceScripts, SpriteScriptsCarryAPositionPerFrame) {
    // The number also picks the rule applied below: 6 means exactly six frames, 16 means 16 to 18,
    // and 1 means at least one. A script added with 6 or 16 gets the stricter check too.
    std::vector<std::pair<std::string, int>> scripts;  // name, least frame count
    for (const char* set : {"", "red"})
        for (const char* die : {"l", "m", "r"}) {
            scripts.push_back({std::string(set) + "dice_" + die + ".ini", 6});
            scripts.push_back({std::string(set) + "dicer_" + die + ".ini", 1});
        }
    for (const char* set : {"", "red"})
        for (const char* seat : {"d", "r", "t", "l"}) scripts.push_back({std::string(set) + "dice" + seat + ".ini", 16});
    for (const char* m : {"1", "1dot5", "2", "3", "4", "5", "6", "7", "8", "9"}) {
        scripts.push_back({std::string("cong") + m + ".ini", 1});
        scripts.push_back({std::string("mult") + m + ".ini", 1});
    }
    scripts.push_back({"maybent.ini", 1});
    // 12 from the first loop, 8 from the second, 20 from the third and maybent.ini.
    ASSERT_EQ(scripts.size(), 41u);
    for (const auto& s : scripts) {
        SCOPED_TRACE(s.first);
        std::vector<std::string> t = Tokens(K02, s.first);
        ASSERT_GE(t.size(), 6u);
        const int w = ToInt(t[3]), h = ToInt(t[4]), frames = ToInt(t[5]);
        EXPECT_GE(frames, s.second);
        if (s.second == 6) {
            EXPECT_EQ(frames, 6) << "one frame per face";
        }
        if (s.second == 16) {
            EXPECT_LE(frames, 18) << "the roll path holds 18 points";
        }
        // Six leading tokens, then x and y for each frame: 6 frames make 18 tokens.
        EXPECT_EQ(t.size(), size_t(6 + 2 * frames));
        platform::Bitmap strip = Picture(K02, t[0]);
        ASSERT_FALSE(strip.Empty()) << t[0];
        ASSERT_GT(w, 0);
        ASSERT_GT(h, 0);
        // Frames may lie in several rows: a 120 x 40 strip with 20 x 20 frames has room for 6 * 2
        // = 12. The two checks above keep the divisions from a zero divisor.
        EXPECT_GE((strip.width / w) * (strip.height / h), frames) << t[0];
    }
}

TEST(ResourceScripts, FanNamesScoreLimitsAndFanValues) {
    std::string text = Text(K01, "str.ini");
    NameTable names;
    names.Load(text.c_str());
    EXPECT_EQ(Tokens(text).size(), 79u);
    for (int i = 1; i <= 79; ++i) EXPECT_STRNE(names.GetName(i), "") << "fan item " << i;
    EXPECT_STREQ(names.GetName(4), "自摸");

    std::vector<std::string> limits = Tokens(K01, "scorelimit.scr");
    ASSERT_EQ(limits.size(), 158u);
    // The first 79 of the 158 tokens repeat the fan names in the same order. Tokens count from 0
    // and GetName from 1, hence the shift by one.
    for (int i = 0; i < 79; ++i) EXPECT_STREQ(limits[size_t(i)].c_str(), names.GetName(i + 1));

    std::vector<std::string> detail = Tokens(ReadFile(GameDir() + "/resource/gamedetail.scr"));
    ASSERT_EQ(detail.size(), 80u + 1u + 79u);
    // Only the tokens from 80 on have to be numbers; the first 80 are merely counted. ToInt is
    // called for its ok flag, its result is dropped.
    for (size_t i = 80; i < detail.size(); ++i) {
        bool ok = false;
        ToInt(detail[i], &ok);
        EXPECT_TRUE(ok) << detail[i];
    }
}

// bet.ini: RoomCount n {name SectionCount m {name, ten numbers}}, BetLevelCount n {four},
// FANCount n {three}.
TEST(ResourceScripts, RoomTableFollowsItsKeywords) {
    std::vector<std::string> t = Tokens(K02, "bet.ini");
    size_t at = 0;
    // Past the end this yields "" instead of reading outside the list, so a table that is too
    // short fails at the next keyword or at the empty check.
    auto next = [&]() { return at < t.size() ? t[at++] : std::string(); };
    ASSERT_EQ(next(), "RoomCount");
    const int rooms = ToInt(next());
    ASSERT_GT(rooms, 0);
    for (int r = 0; r < rooms; ++r) {
        next();
        ASSERT_EQ(next(), "SectionCount");
        const int sections = ToInt(next());
        // A section takes 11 tokens, its name and ten numbers, so 2 sections use up 22. They only
        // have to be there; their form is not checked.
        for (int s = 0; s < sections * 11; ++s) ASSERT_FALSE(next().empty());
    }
    ASSERT_EQ(next(), "BetLevelCount");
    const int levels = ToInt(next());
    // The levels are skipped unread. A wrong count lands off the FANCount keyword and fails there.
    at += size_t(4 * levels);
    ASSERT_EQ(next(), "FANCount");
    // The count at t[at] is not consumed, hence the 1: with a count of 5, exactly 16 tokens must
    // remain. Anything after the last record fails.
    EXPECT_EQ(t.size(), at + size_t(1 + 3 * ToInt(t[at])));
}

TEST(ResourceScripts, SettingsFilesCarryTheStartUpKeys) {
    for (const std::string& path : {GameDir() + "/resource/env.ini", HallDir() + "/env.ini"}) {
        SCOPED_TRACE(path);
        IniFile ini;
        ASSERT_EQ(ini.Load(path.c_str(), nullptr), 0);
        char value[IniFile::LINE_SIZE];
        EXPECT_EQ(ini.GetValue("Emulation", value), 0);
        EXPECT_EQ(ini.GetValue("Sound", value), 0);
        // The buffer is shared, so this tests the value of Sound, the last key read.
        EXPECT_STRNE(value, "off");
    }
}

// Every wave the layouts name lies in the sound folder: the voice tables of wbm.ini
// ("sound\dir\file.WAV"), the picture sounds of wpm.ini and the emotion sound.
TEST(ResourceScripts, LayoutsNameWavesOfTheSoundSet) {
    // ReadFile returns "" for a missing file, so a wave of zero length counts as missing too.
    auto exists = [](const std::string& rel) { return !ReadFile(GameDir() + "/sound/" + rel).empty(); };
    std::vector<std::string> t = Tokens(K02, "wbm.ini");
    ASSERT_EQ(t.size(), 743u);
    // Start of each block, in tokens: directories at 51, phrases at 71, actions at 327, tile calls
    // at 471. The 8 * 34 tile calls then end at 743, the size checked above, so changing one block
    // moves all that follow.
    const size_t dirs = 5 + 30 + 16, phrases = dirs + 20, actions = phrases + 256, tiles = actions + 144;
    for (int n = 0; n < 128; ++n) {
        // Each directory serves 16 phrases, and a phrase takes two tokens, of which the first is
        // the file. Phrase 17 uses the directory at 52 and the name at 71 + 34 = 105.
        const std::string& dir = t[dirs + size_t(n / 16)];
        EXPECT_TRUE(exists(dir + "/" + t[phrases + size_t(2 * n)] + ".WAV")) << "phrase " << n;
    }
    // The same scheme with 9 actions to a directory: action 10 takes directory 1 and the name at
    // 327 + 20 = 347.
    for (int a = 0; a < 72; ++a)
        EXPECT_TRUE(exists(t[dirs + size_t(a / 9)] + "/" + t[actions + size_t(2 * a)] + ".WAV")) << "action " << a;
    // Tile calls take one token each, 34 to a directory, so call 35 is the second name of
    // directory 1, at 506.
    for (int k = 0; k < 8 * 34; ++k)
        EXPECT_TRUE(exists(t[dirs + size_t(k / 34)] + "/" + t[tiles + size_t(k)] + ".WAV")) << "tile call " << k;
    std::vector<std::string> pictures = Tokens(K01, "wpm.ini");
    ASSERT_EQ(pictures.size(), 72u);
    // The last 11 tokens are paths below the sound folder, used as they stand; no directory or
    // ".WAV" is added here.
    for (size_t i = 61; i < 72; ++i) EXPECT_TRUE(exists(pictures[i])) << pictures[i];
    std::vector<std::string> emotion = Tokens(EMOTION, "emotion.ini");
    ASSERT_EQ(emotion.size(), 197u);
    EXPECT_TRUE(exists(emotion[139])) << emotion[139];
}
