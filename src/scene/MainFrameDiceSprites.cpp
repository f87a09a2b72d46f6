// Step 21 of the staged start-up: the twelve dice sprites from their sprite scripts, and the
// names of the scripts read later for a throw and for a raised stake. Those later scripts are
// read here once as well, so that a missing or broken one ends start-up, not a hand.
#include <string>

#include "frame/CMainFrame.h"
#include "scene/ScriptSprite.h"
#include "widgets/WidgetCodes.h"

namespace {

// Each row ties a script to one place in the sprite arrays: rolling picks the array, set and die
// the element. The constant serves only the failure message.
struct DiceScript {
    const char* file;
    const char* constant;
    int set, die;
    bool rolling;
};

const DiceScript kDiceScripts[12] = {
    {"resource\\dice_l.ini", "CFN_DICE_L", 0, 0, false},
    {"resource\\dice_m.ini", "CFN_DICE_M", 0, 1, false},
    {"resource\\dice_r.ini", "CFN_DICE_R", 0, 2, false},
    {"resource\\reddice_l.ini", "CFN_REDDICE_L", 1, 0, false},
    {"resource\\reddice_m.ini", "CFN_REDDICE_M", 1, 1, false},
    {"resource\\reddice_r.ini", "CFN_REDDICE_R", 1, 2, false},
    {"resource\\dicer_l.ini", "CFN_DICEROLLING_L", 0, 0, true},
    {"resource\\dicer_m.ini", "CFN_DICEROLLING_M", 0, 1, true},
    {"resource\\dicer_r.ini", "CFN_DICEROLLING_R", 0, 2, true},
    {"resource\\reddicer_l.ini", "CFN_REDDICEROLLING_L", 1, 0, true},
    {"resource\\reddicer_m.ini", "CFN_REDDICEROLLING_M", 1, 1, true},
    {"resource\\reddicer_r.ini", "CFN_REDDICEROLLING_R", 1, 2, true},
};

// Indexed by dice set, then by the screen position of the thrower, the same order in which
// StartRoll reads the stored names.
const char* const kRollFiles[2][4] = {
    {"resource\\diced.ini", "resource\\dicer.ini", "resource\\dicet.ini", "resource\\dicel.ini"},
    {"resource\\reddiced.ini", "resource\\reddicer.ini", "resource\\reddicet.ini", "resource\\reddicel.ini"},
};

constexpr int kMaxFrames = 1024;

}  // namespace

// Null has two meanings. A missing text leaves error untouched, since the extraction has shown its
// own box; a broken script or sprite is described in error. The caller needs that difference to
// avoid a second message.
std::unique_ptr<GLSprite2> CMainFrame::LoadScriptSprite(const char* file, std::string* error) {
    const char* text = ArtText(m_pRes02.get(), file);
    if (!text) return nullptr;
    t_SpriteScript script;
    if (!ParseSpriteScript(text, 1, kMaxFrames, script, error)) return nullptr;
    return MakeScriptSprite(m_pScreen.get(), m_pRes02.get(), script, GL_BASE_ID_FIRST, error);
}

CMainFrame::StepResult CMainFrame::InitDXStepDice() {
    for (const DiceScript& d : kDiceScripts) {
        std::string error;
        std::unique_ptr<GLSprite2> sprite = LoadScriptSprite(d.file, &error);
        // An empty error means the failure was already shown, so the step ends without calling
        // FailStep.
        if (!sprite && error.empty()) return STEP_FAILED;
        if (!sprite) {
            const std::string member = std::string(d.rolling ? "m_pDiceRolling" : "m_pDice") + "[" +
                                       std::to_string(d.set) + "][" + std::to_string(d.die) + "]";
            return FailStep(("CMainFrame::InitDirectX " + member + " = new GLSprite2(... " + d.constant + ": " + error)
                                .c_str());
        }
        // Frames count from 0, so a strip of 12 plays 0 to 11. Only the spinning dice are set
        // playing; the settled ones keep a single frame, picked in RollDice.
        if (d.rolling) sprite->Play(0, sprite->GetFrameCount() - 1, 30, -1);
        (d.rolling ? m_pDiceRolling : m_pDice)[d.set][d.die].Assign(sprite.release());
    }
    // Only the names are kept; StartRoll reads and parses the script again at every throw.
    for (int set = 0; set < 2; ++set)
        for (int pos = 0; pos < 4; ++pos) m_strDiceRollFile[set][pos] = kRollFiles[set][pos];
    m_strCongFile[0] = "resource\\maybent.ini";
    m_strCongFile[1] = "resource\\cong1.ini";
    m_strCongFile[2] = "resource\\cong1dot5.ini";
    m_strMultFile[0] = "resource\\mult1.ini";
    m_strMultFile[1] = "resource\\mult1dot5.ini";
    // The first list has one extra entry at its head, so its numbers sit one place higher: n = 2
    // fills m_strCongFile[3] but m_strMultFile[2], and n = 9 fills places 10 and 9.
    for (int n = 2; n <= 9; ++n) {
        m_strCongFile[n + 1] = "resource\\cong" + std::to_string(n) + ".ini";
        m_strMultFile[n] = "resource\\mult" + std::to_string(n) + ".ini";
    }
    return CheckLaterScripts();
}

// Needs the name lists filled by InitDXStepDice. Each script is parsed and its strip checked, then
// the result is dropped; the first failure ends the step.
CMainFrame::StepResult CMainFrame::CheckLaterScripts() {
    auto check = [this](const std::string& file, int minFrames, int maxFrames) {
        const char* text = ArtText(m_pRes02.get(), file.c_str());
        // Fails without a message of its own, for the same reason as in LoadScriptSprite.
        if (!text) return STEP_FAILED;
        t_SpriteScript script;
        std::string error;
        if (ParseSpriteScript(text, minFrames, maxFrames, script, &error) &&
            CheckScriptStrip(m_pRes02.get(), script, &error))
            return STEP_NEXT;
        return FailStep(("Failed to create GLSprite (" + file + ": " + error + ")").c_str());
    };
    // The limits 16 and 18 must match kRollFrames and kRollPathPoints in the dice code; otherwise
    // a script could pass here and still be refused at the throw.
    for (auto& files : m_strDiceRollFile)
        for (const std::string& file : files)
            if (check(file, 16, 18) != STEP_NEXT) return STEP_FAILED;
    // These scripts have no fixed path to follow, so any length from one frame up to the general
    // limit is accepted.
    for (const std::string& file : m_strCongFile)
        if (check(file, 1, kMaxFrames) != STEP_NEXT) return STEP_FAILED;
    for (const std::string& file : m_strMultFile)
        if (check(file, 1, kMaxFrames) != STEP_NEXT) return STEP_FAILED;
    return STEP_NEXT;
}
