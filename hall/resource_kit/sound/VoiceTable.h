// The voice list (voices.tsv): the voice slots with their folders and synthesizer settings,
// and every line a voice file speaks. The format is described at the top of the file.
#pragma once

#include <string>
#include <vector>

namespace soundkit {

struct VoiceSlot {
    int bank = 0;  // 0 male, 1 female
    int tone = 0;  // 0..3
    std::string dir;
    std::string name;  // display name of the tone
    std::string voice;  // speech synthesizer voice
    int pitch = 50;
    int speed = 160;
};

enum class LineKind { Emotion, Phrase, Action, Tile, Picture, EmotionSound };

struct VoiceLine {
    LineKind kind = LineKind::Phrase;
    int bank = -1;  // -1 where the kind has none
    int tone = -1;
    int index = 0;
    std::string file;
    std::string text;
};

struct VoiceTable {
    std::vector<VoiceSlot> slots;  // in file order
    std::vector<VoiceLine> lines;  // in file order

    const VoiceSlot* Slot(int bank, int tone) const;
    // The file's path under sound/ ("man1/p00.WAV", "pic00.wav"); empty for a line that
    // names no file.
    std::string Path(const VoiceLine& line) const;
    // Whether the line is spoken (as opposed to a name or a sound effect).
    static bool Spoken(LineKind kind);
};

// False with "line N: ..." in *error for a malformed record, an unknown kind, a bank, tone
// or index out of range, a line whose voice slot is missing, a blank in a text, or a path
// named twice.
bool ParseVoiceTable(const std::string& text, VoiceTable* out, std::string* error);

}  // namespace soundkit
