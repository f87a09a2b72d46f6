// The layout files of the panels, each read whole into its record before any widget is made.
// Rectangles stay as the file gives them (absolute or relative to the panel origin, as each
// panel reads them); every Parse returns false for a missing, short or malformed text.
#pragma once

#include <array>
#include <string>

#include "panels/LayoutReader.h"

namespace panels {

// resource\wom.ini (emotion archive): the option bar.
struct OptionLayout {
    std::array<LayoutRecord, 6> buttons;  // large-layout option buttons, bar-relative
    std::array<POINT, 6> raised{};        // bar-relative card positions
    std::array<POINT, 6> rest{};
    LayoutRecord slideFrame;              // bar-relative
    POINT slide[2][2]{};                  // bar-relative, [layout][home, other]
    RECT frameArea[2]{};                  // relative to the slide frame: toggle, exit
    LayoutRecord emotionButton;           // absolute, from the emotion archive
    RECT emotionArea{};                   // absolute
    static bool Parse(const char* text, OptionLayout* out);
};

// resource\wsm.ini: the score sheet.
struct ScoreLayout {
    LayoutRecord back;                    // absolute, from the second archive
    LayoutRecord chooses[2];              // check boxes, sheet-relative
    LayoutRecord pageUp, pageDown, finish;
    LayoutRecord pool;                    // absolute
    RECT info{}, result{}, time{};
    LayoutRecord digits;                  // the digit strip
    RECT digitColumns[3]{};
    int digitStep = 0;
    RECT row{};
    int rowStep = 0;
    RECT name{}, money{};
    int nameStep = 0;
    RECT extra{};                         // absolute
    static bool Parse(const char* text, ScoreLayout* out);
};

// resource\wcm.ini: the cycle sheet.
struct CycleLayout {
    LayoutRecord back;                    // absolute sprite, at least 3 frames
    LayoutRecord finish;
    LayoutRecord chooses[2];
    RECT columns[4]{};
    int rowStep = 0;
    RECT comments[3]{};
    POINT cells3[3]{};
    int step3 = 0;
    POINT cells4[4]{};
    int step4 = 0;
    static bool Parse(const char* text, CycleLayout* out);
};

// resource\emotion.ini (emotion archive): the emotion panel.
struct EmotionLayout {
    LayoutRecord back;                    // absolute
    LayoutRecord up, down, exit;
    std::array<RECT, 8> cells{};
    std::array<LayoutRecord, 14> buttons;
    std::string sound;                    // file under sound\, with its extension
    std::string tip;                      // tip bitmap of the second archive
    std::array<RECT, 14> tips{};
    static bool Parse(const char* text, EmotionLayout* out);
};

// resource\wjm.ini: the owner's join panel.
struct JoinLayout {
    LayoutRecord back;
    std::array<LayoutRecord, 3> states, queries;
    LayoutRecord accept, reject;
    std::array<RECT, 3> players{};
    std::array<RECT, 12> columns{};
    static bool Parse(const char* text, JoinLayout* out);
};

// resource\wwm.ini: the joiner's wait board.
struct WaitLayout {
    LayoutRecord back;
    LayoutRecord abort;
    std::array<LayoutRecord, 8> dots;
    RECT board{}, time{};
    static bool Parse(const char* text, WaitLayout* out);
};

// resource\wim.ini: the table information strip and board.
struct InfoLayout {
    LayoutRecord back;
    LayoutRecord digits[2];               // tens, units
    LayoutRecord quan, open, close;
    LayoutRecord table, tableFake, closeFake;
    int tableAlpha = 0, tableFakeAlpha = 0;
    RECT room{};
    RECT infos{};
    int infoStep = 0;
    struct SlideStep {
        int x, y, w, h;                   // x, y relative to the origin
    };
    std::array<SlideStep, 12> slide{};
    static bool Parse(const char* text, InfoLayout* out);
};

// resource\wpm.ini: the picture panel.
struct PictureLayout {
    LayoutRecord back, exit, picture;
    std::array<RECT, 11> cells{};
    std::array<std::string, 11> sounds;
    static bool Parse(const char* text, PictureLayout* out);
};

// resource\wbm.ini (second archive): the phrase panel and the voice tables.
struct PhraseLayout {
    static constexpr int kPhrases = 128;
    static constexpr int kActions = 72;
    static constexpr int kSlots = 8;
    static constexpr int kTiles = 34;
    LayoutRecord back;
    std::array<LayoutRecord, 5> buttons;  // tone, emotion, index, play, exit
    std::array<RECT, 4> labels{};
    std::array<std::string, kSlots> dirs, toneNames;
    std::array<std::string, 4> emotionNames;
    std::array<std::string, kPhrases> phraseFiles, phraseTexts;
    std::array<std::string, kActions> actionFiles, actionTexts;
    std::array<std::array<std::string, kTiles>, kSlots> tileFiles;
    static bool Parse(const char* text, PhraseLayout* out);
    // The tile kinds of the 34 tile calls of a slot, in file order.
    static int TileKind(int i);
};

// resource\wqm.ini: the player query panel.
struct QueryLayout {
    LayoutRecord back, exit, face;
    RECT columns{};
    int step = 0;
    static bool Parse(const char* text, QueryLayout* out);
};

// resource\wlm.ini: the player list panel.
struct ListLayout {
    LayoutRecord back, up, down, exit;
    LayoutRecord ignore;                  // the first mute box and the boxes' initial state
    RECT row{};
    int step = 0;
    static bool Parse(const char* text, ListLayout* out);
};

// resource\wem.ini: the setting panel.
struct SettingLayout {
    LayoutRecord icon, button;            // absolute
    LayoutRecord back;
    LayoutRecord exit;
    LayoutRecord choice;                  // the on sprite of row 0
    int dx = 0, dy = 0;
    static bool Parse(const char* text, SettingLayout* out);
};

}  // namespace panels
