/*
 * Turns layout texts into the structures the panels are built from. Each parser puts a reader over
 * the text and asks for the fields one after another, so the order of the calls is the order of
 * the records in the file and the two must change together. The first read that fails ends the
 * parse with false, and the fields before it are already filled, so a layout is fit for use only
 * after true. Some parsers also check that a strip has the frames its panel needs.
 */
#include "panels/PanelLayouts.h"

namespace panels {

namespace {

// Reads a whole array in index order and stops at the first item that fails. The array's size sets
// how many records the text must hold, so resizing an array in the header changes the file format.
template <class T, size_t N, class F>
bool Each(std::array<T, N>& items, F read) {
    for (T& item : items)
        if (!read(item)) return false;
    return true;
}

// Digit strips hold the digits 0 to 9 and a blank frame.
constexpr int kDigitFrames = 11;

}  // namespace

// The text is grouped by kind, not by button: all the button strips, then all the raised points,
// then all the rest points.
bool OptionLayout::Parse(const char* text, OptionLayout* o) {
    LayoutReader r(text);
    return Each(o->buttons, [&](LayoutRecord& b) { return r.Strip(&b); }) &&
           Each(o->raised, [&](POINT& p) { return r.Point(&p); }) &&
           Each(o->rest, [&](POINT& p) { return r.Point(&p); }) && r.Strip(&o->slideFrame) &&
           r.Point(&o->slide[0][0]) && r.Point(&o->slide[0][1]) && r.Point(&o->slide[1][0]) &&
           r.Point(&o->slide[1][1]) && r.Rect(&o->frameArea[0]) && r.Rect(&o->frameArea[1]) &&
           r.Strip(&o->emotionButton) && r.Rect(&o->emotionArea);
}

// The frame count of the digit strip is tested last, after all fields are read. A strip of 10
// frames fails even when the text is otherwise complete, because the blank frame is missing.
bool ScoreLayout::Parse(const char* text, ScoreLayout* o) {
    LayoutReader r(text);
    return r.Background(&o->back) && r.Check(&o->chooses[0]) && r.Check(&o->chooses[1]) &&
           r.Strip(&o->pageUp) && r.Strip(&o->pageDown) && r.Strip(&o->finish) && r.Image(&o->pool) &&
           r.Label(&o->info) && r.Label(&o->result) && r.Label(&o->time) && r.Strip(&o->digits) &&
           r.Rect(&o->digitColumns[0]) && r.Rect(&o->digitColumns[1]) && r.Rect(&o->digitColumns[2]) &&
           r.Step(&o->digitStep) && r.Group(&o->row, &o->rowStep) && r.Label(&o->name) &&
           r.Label(&o->money) && r.Step(&o->nameStep) && r.Rect(&o->extra) && o->digits.n >= kDigitFrames;
}

// The columns, three-cell and four-cell blocks are each followed by their own step, while the
// comments have none. The loops return early, since a failed read must stop the ones after it.
bool CycleLayout::Parse(const char* text, CycleLayout* o) {
    LayoutReader r(text);
    if (!(r.Strip(&o->back) && r.Strip(&o->finish) && r.Check(&o->chooses[0]) && r.Check(&o->chooses[1])))
        return false;
    for (RECT& c : o->columns)
        if (!r.Rect(&c)) return false;
    if (!r.Step(&o->rowStep)) return false;
    for (RECT& c : o->comments)
        if (!r.Rect(&c)) return false;
    for (POINT& p : o->cells3)
        if (!r.Point(&p)) return false;
    if (!r.Step(&o->step3)) return false;
    for (POINT& p : o->cells4)
        if (!r.Point(&p)) return false;
    // Frames 1 and 2 of the background are the two tables.
    return r.Step(&o->step4) && o->back.n >= 3;
}

// The two names, sound and tip, stand between the button strips and the tip rectangles, so they
// cannot be moved to the end of the text.
bool EmotionLayout::Parse(const char* text, EmotionLayout* o) {
    LayoutReader r(text);
    return r.Background(&o->back) && r.Strip(&o->up) && r.Strip(&o->down) && r.Strip(&o->exit) &&
           Each(o->cells, [&](RECT& c) { return r.Rect(&c); }) &&
           Each(o->buttons, [&](LayoutRecord& b) { return r.Strip(&b); }) && r.Name(&o->sound) &&
           r.Name(&o->tip) && Each(o->tips, [&](RECT& c) { return r.Rect(&c); });
}

// The players and columns are held as plain rectangles but are read as label records, unlike the
// cells of the emotion and picture layouts.
bool JoinLayout::Parse(const char* text, JoinLayout* o) {
    LayoutReader r(text);
    return r.Background(&o->back) && Each(o->states, [&](LayoutRecord& s) { return r.Strip(&s); }) &&
           Each(o->queries, [&](LayoutRecord& s) { return r.Strip(&s); }) && r.Strip(&o->accept) &&
           r.Strip(&o->reject) && Each(o->players, [&](RECT& c) { return r.Label(&c); }) &&
           Each(o->columns, [&](RECT& c) { return r.Label(&c); });
}

bool WaitLayout::Parse(const char* text, WaitLayout* o) {
    LayoutReader r(text);
    return r.Background(&o->back) && r.Strip(&o->abort) &&
           Each(o->dots, [&](LayoutRecord& d) { return r.Image(&d); }) && r.Label(&o->board) &&
           r.Label(&o->time);
}

// Each alpha value follows directly after the image it belongs to, first for the table and then
// for its fake.
bool InfoLayout::Parse(const char* text, InfoLayout* o) {
    LayoutReader r(text);
    if (!(r.Background(&o->back) && r.Strip(&o->digits[0]) && r.Strip(&o->digits[1]) && r.Strip(&o->quan) &&
          r.Strip(&o->open) && r.Strip(&o->close) && r.Image(&o->table) && r.Int(&o->tableAlpha) &&
          r.Image(&o->tableFake) && r.Int(&o->tableFakeAlpha) && r.Image(&o->closeFake) &&
          r.Label(&o->room) && r.Group(&o->infos, &o->infoStep)))
        return false;
    // Both digit strips need 11 frames and the quan strip 4. This is tested before the slide steps
    // are read, so a short strip fails whatever follows it.
    if (o->digits[0].n < kDigitFrames || o->digits[1].n < kDigitFrames || o->quan.n < 4) return false;
    for (SlideStep& s : o->slide) {
        if (!(r.Coordinate(&s.x) && r.Coordinate(&s.y) && r.Coordinate(&s.w) && r.Coordinate(&s.h)))
            return false;
        // Width and height may be anything from 0 to kMaxSize, both ends included. The position
        // has no such limit here, so a step may lie at a negative x or y if the reader accepts
        // one.
        if (s.w < 0 || s.h < 0 || s.w > LayoutReader::kMaxSize || s.h > LayoutReader::kMaxSize) return false;
    }
    return true;
}

// The picture strip must have at least 11 frames; with 10 the parse fails after everything has
// been read.
bool PictureLayout::Parse(const char* text, PictureLayout* o) {
    LayoutReader r(text);
    return r.Background(&o->back) && r.Strip(&o->exit) && r.Strip(&o->picture) &&
           Each(o->cells, [&](RECT& c) { return r.Rect(&c); }) &&
           Each(o->sounds, [&](std::string& s) { return r.Name(&s); }) && o->picture.n >= 11;
}

// Turns a running tile index into a kind code with the group in steps of 16. Index 13 is in the
// second suit: 13 / 9 = 1 gives 16, and 13 % 9 + 1 = 5, so the code is 21. Suit ranks count from
// 1, but winds and dragons count from 0: index 30 gives 67 and index 33 gives 82. An index out of
// range gives -1.
int PhraseLayout::TileKind(int i) {
    if (i < 0 || i >= kTiles) return -1;
    if (i < 27) return (i / 9) * 16 + i % 9 + 1;  // the three number suits, ranks 1 to 9
    if (i < 31) return 64 + (i - 27);             // winds
    return 80 + (i - 31);                         // dragons
}

bool PhraseLayout::Parse(const char* text, PhraseLayout* o) {
    LayoutReader r(text);
    if (!(r.Background(&o->back) && Each(o->buttons, [&](LayoutRecord& b) { return r.Strip(&b); }) &&
          Each(o->labels, [&](RECT& c) { return r.Label(&c); }) &&
          Each(o->dirs, [&](std::string& s) { return r.Name(&s); }) &&
          Each(o->toneNames, [&](std::string& s) { return r.Word(&s); }) &&
          Each(o->emotionNames, [&](std::string& s) { return r.Word(&s); })))
        return false;
    // File and text alternate for each phrase, and the same holds for the actions below, so a
    // missing text shifts every later read by one.
    for (int n = 0; n < kPhrases; ++n)
        if (!r.Name(&o->phraseFiles[size_t(n)]) || !r.Word(&o->phraseTexts[size_t(n)])) return false;
    for (int a = 0; a < kActions; ++a)
        if (!r.Name(&o->actionFiles[size_t(a)]) || !r.Word(&o->actionTexts[size_t(a)])) return false;
    // All the tile files of one slot come together before those of the next slot, in index order
    // within the slot.
    for (auto& slot : o->tileFiles)
        if (!Each(slot, [&](std::string& s) { return r.Name(&s); })) return false;
    return true;
}

// The columns and the step between them come from one group record, read last. ListLayout reads
// its row the same way.
bool QueryLayout::Parse(const char* text, QueryLayout* o) {
    LayoutReader r(text);
    return r.Background(&o->back) && r.Strip(&o->exit) && r.Strip(&o->face) && r.Group(&o->columns, &o->step);
}

bool ListLayout::Parse(const char* text, ListLayout* o) {
    LayoutReader r(text);
    return r.Background(&o->back) && r.Strip(&o->up) && r.Strip(&o->down) && r.Strip(&o->exit) &&
           r.Check(&o->ignore) && r.Group(&o->row, &o->step);
}

// This text starts with the icon and popup button, ahead of the panel's background, unlike the
// layouts that begin with the background.
bool SettingLayout::Parse(const char* text, SettingLayout* o) {
    LayoutReader r(text);
    // The choice strip holds at least the chosen and the other look.
    return r.Strip(&o->icon) && r.Strip(&o->button) && r.Background(&o->back) && r.Strip(&o->exit) &&
           r.Strip(&o->choice) && r.Step(&o->dx) && r.Step(&o->dy) && o->choice.n >= 2;
}

}  // namespace panels
