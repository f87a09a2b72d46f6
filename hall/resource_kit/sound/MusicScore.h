// Pieces of music written as text: one line of notes per part, turned into a MIDI file that
// repeats the piece.
//
// A line is a list of tokens "NOTES/STEPS": NOTES is "r" (a rest), a note name with octave
// ("A4", "C#5", "Bb3"; C4 is key 60), a key number ("36", for the percussion channel), or
// several joined by "+" (a chord); STEPS is the length in the part's steps. A trailing "!"
// accents the token, "?" softens it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace soundkit {

constexpr int kTicksPerQuarter = 480;
constexpr int kEighth = kTicksPerQuarter / 2;
constexpr int kSixteenth = kTicksPerQuarter / 4;

struct ScoreNote {
    uint32_t tick;
    uint32_t length;
    int key;
    int velocity;
};

struct Part {
    int channel = 0;  // 9 is the percussion channel
    int program = 0;  // General MIDI instrument, 0-based
    int volume = 100;
    int pan = 64;
    int gatePercent = 92;  // how much of each note's length it sounds
    std::vector<ScoreNote> notes;
};

// Key of a note name or key number; -1 for anything else.
int ParseKey(const std::string& name);

// The notes of a line whose steps last stepTicks, from startTick; throws
// std::invalid_argument naming the bad token. *endTick receives where the line ends.
std::vector<ScoreNote> ParseLine(const std::string& line, int stepTicks, int velocity, uint32_t startTick,
                                 uint32_t* endTick);

struct Piece {
    std::string file;  // under sound/
    uint32_t microsPerQuarter = 500000;
    int bars = 16;  // of four quarter notes
    std::vector<Part> parts;
    uint32_t LoopTicks() const { return uint32_t(bars) * 4 * kTicksPerQuarter; }
    // The loop's length in seconds.
    double Seconds() const { return double(bars) * 4 * microsPerQuarter / 1e6; }
};

// Adds a line to a part; throws when the line does not fill the piece's bars exactly.
void AddLine(const Piece& piece, Part& part, const std::string& line, int stepTicks, int velocity);

// The piece played `repeats` times, then silent for tailSeconds so that the last notes ring
// out.
std::vector<uint8_t> PieceToMidi(const Piece& piece, int repeats, double tailSeconds);

}  // namespace soundkit
