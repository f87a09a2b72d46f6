/*
 * Builds a temporary folder of small resource modules and hands out its path, along with that of a
 * second, empty folder. Both are made on first use and then shared by the tests of the program, so
 * a test that adds or replaces modules needs a folder of its own. A module that cannot be built
 * throws, so no test runs on half a set.
 */
#include "World.h"

#include <stdexcept>

namespace qorres_test {

// BuildWorld reads this string, so WorldDir must not be called from a static initializer of
// another file, which may run before it is constructed.
const std::string kBig5GuildName = "金龍公會";

namespace {

void Build(const ModuleSpec& spec, const std::string& dir, const std::string& file) {
    if (!spec.Build(dir, file)) throw std::runtime_error("module tool failed for " + file);
}

void BuildWorld(const std::string& dir) {
    // Guild 2 is absent here: 1002 lies in TzGuild2.qrm, so it is found only by going on to the
    // second part. Guild 3 has a name but no bitmap.
    Build(ModuleSpec(GUILD0).Bitmap(1000).Bitmap(1001).Bitmap(11000).Bitmap(11001)
              .String(1000, "Default guild").String(1001, "Guild One").String(1003, kBig5GuildName),
          dir, "TzGuild.qrm");
    Build(ModuleSpec(GUILD1).Bitmap(1002).Bitmap(11002).String(1002, "Guild Two"), dir, "TzGuild2.qrm");
    Build(ModuleSpec(MEDAL0).Bitmap(1000).Bitmap(1001).String(1001, "Medal One").String(21001, "desc one"),
          dir, "TzMedal.qrm");
    Build(ModuleSpec(MEDAL1).Bitmap(1003).String(1003, "Medal Three").String(21003, "desc three"), dir,
          "TzMedal2.qrm");
    // TzMedal3 is missing, so part 3 is never reached.
    Build(ModuleSpec(MEDAL3).Bitmap(1005), dir, "TzMedal4.qrm");
    Build(ModuleSpec(CHAR0).Bitmap(10100).Bitmap(10110).Bitmap(10200).Bitmap(1000), dir, "TzChar.qrm");
    Build(ModuleSpec(CHARM0).Bitmap(10100).Bitmap(10300), dir, "TzCharM.qrm");
    Build(ModuleSpec(CLOTH0).Bitmap(10000).Bitmap(10001).Bitmap(10500)
              .String(10000, "Plain").String(10500, "Robe").String(30500, "robe desc").String(30001, "plain sub1 desc"),
          dir, "TzClothM.qrm");
    Build(ModuleSpec(ICONS).Bitmap(7).NamedBitmap("LOGO", 77).String(7, "seven")
              .Icon("APP", false, 32, 32).Icon("HAND", true, 32, 32),
          dir, "QorIcon.qrm");
    Build(ModuleSpec(EXTRA).String(7, "extra seven"), dir, "Extra.qrm");
    Build(ModuleSpec(GAME1_GUILD).Bitmap(1000).Bitmap(1001).String(1001, "Game one guild"), dir, "kova0001Guild.qrm");
    Build(ModuleSpec(GAME1_MEDAL).Bitmap(1001), dir, "kova0001Medal.qrm");
    Build(ModuleSpec(GAME2_GUILD).Bitmap(1000).Bitmap(1001), dir, "KOVA0002Guild.qrm");
    Build(ModuleSpec(CUSTOM).Bitmap(1000).Bitmap(1001), dir, "CustomGuild.qrm");
}

}  // namespace

const std::string& WorldDir() {
    static TempDir dir;
    // If BuildWorld throws, the variable stays uninitialized and the next call builds again into
    // the same folder.
    static const bool built = (BuildWorld(dir.Path()), true);
    (void)built;
    return dir.Path();
}

const std::string& EmptyDir() {
    static TempDir dir;
    return dir.Path();
}

}  // namespace qorres_test
