/*
 * Turns lines of note text into timed notes and those into a repeated MIDI file. AddLine parses a
 * line from tick 0 and accepts it when it fills the loop exactly, which keeps the parts of a piece
 * together when PieceToMidi lays the repeats end to end. Text errors are thrown while a piece is
 * being built, so PieceToMidi works on finished notes and does no checking of its own.
 */
#include "MusicScore.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <sstream>
#include <stdexcept>

#include "MidiFile.h"

namespace soundkit {
namespace {

int LetterOffset(char c) {
    switch (c) {
        case 'C': return 0;
        case 'D': return 2;
        case 'E': return 4;
        case 'F': return 5;
        case 'G': return 7;
        case 'A': return 9;
        case 'B': return 11;
        default: return -1;
    }
}

// The limit of three digits keeps std::stoi from overflowing on what passes here.
bool AllDigits(const std::string& s) {
    return !s.empty() && s.size() <= 3 && std::all_of(s.begin(), s.end(), [](char c) { return std::isdigit(uint8_t(c)); });
}

// Keeps empty parts ("C4+" is "C4" and "").
std::vector<std::string> Split(const std::string& s, char sep) {
    std::vector<std::string> parts(1);
    for (char c : s) {
        if (c == sep) parts.emplace_back();
        else parts.back() += c;
    }
    return parts;
}

}  // namespace

int ParseKey(const std::string& name) {
    if (AllDigits(name)) {
        const int k = std::stoi(name);
        return k <= 127 ? k : -1;
    }
    if (name.size() < 2 || LetterOffset(name[0]) < 0) return -1;
    int key = LetterOffset(name[0]);
    size_t at = 1;
    // "Bb3" gives 11 - 1 + 4 * 12 = 58. The capital B is the note and the small b the flat, so
    // case matters.
    if (name[at] == '#') ++key, ++at;
    else if (name[at] == 'b') --key, ++at;
    // Exactly one octave digit must remain; the length is tested first, so a name that ends after
    // its accidental, such as "C#", is refused without reading past it.
    if (at + 1 != name.size() || !std::isdigit(uint8_t(name[at]))) return -1;
    key += (name[at] - '0' + 1) * 12;
    return key >= 0 && key <= 127 ? key : -1;
}

std::vector<ScoreNote> ParseLine(const std::string& line, int stepTicks, int velocity, uint32_t startTick,
                                 uint32_t* endTick) {
    std::vector<ScoreNote> notes;
    std::istringstream in(line);
    std::string token;
    uint32_t tick = startTick;
    while (in >> token) {
        std::string body = token;
        int vel = velocity;
        // Accents start from the line's velocity, not from the previous token's, so they do not
        // add up along the line.
        if (body.back() == '!') vel = std::min(127, velocity + 22), body.pop_back();
        else if (body.back() == '?') vel = std::max(1, velocity - 28), body.pop_back();
        const size_t slash = body.find('/');
        if (slash == std::string::npos || !AllDigits(body.substr(slash + 1)))
            throw std::invalid_argument("bad note token: " + token);
        // "C4/2" in sixteenth steps of 120 ticks lasts 240 ticks.
        const uint32_t length = uint32_t(std::stoi(body.substr(slash + 1)) * stepTicks);
        const std::string what = body.substr(0, slash);
        if (length == 0) throw std::invalid_argument("empty note: " + token);
        if (what != "r") {
            // The notes of a chord share tick and length; time moves on once per token, after the
            // chord or rest. An empty name from a stray "+" fails in ParseKey.
            for (const std::string& name : Split(what, '+')) {
                const int key = ParseKey(name);
                if (key < 0) throw std::invalid_argument("bad note name: " + token);
                notes.push_back({tick, length, key, vel});
            }
        }
        tick += length;
    }
    *endTick = tick;
    return notes;
}

void AddLine(const Piece& piece, Part& part, const std::string& line, int stepTicks, int velocity) {
    uint32_t end = 0;
    std::vector<ScoreNote> notes = ParseLine(line, stepTicks, velocity, 0, &end);
    // Checked before the notes are added, so a refused line leaves the part as it was. Sixteen
    // bars make 16 * 4 * 480 = 30720 ticks.
    if (end != piece.LoopTicks())
        throw std::invalid_argument(piece.file + ": a line lasts " + std::to_string(end) + " ticks, not " +
                                    std::to_string(piece.LoopTicks()));
    part.notes.insert(part.notes.end(), notes.begin(), notes.end());
}

std::vector<uint8_t> PieceToMidi(const Piece& piece, int repeats, double tailSeconds) {
    const uint32_t loop = piece.LoopTicks();
    // One second at 500000 microseconds per quarter is 2 quarters, or 960 ticks.
    const uint32_t tail = uint32_t(std::lround(tailSeconds * 1e6 / piece.microsPerQuarter * kTicksPerQuarter));
    std::vector<MidiTrack> tracks(1);
    tracks[0].Tempo(0, piece.microsPerQuarter);
    for (const Part& p : piece.parts) {
        MidiTrack t;
        t.Program(0, p.channel, p.program);
        t.Controller(0, p.channel, 7, p.volume);
        t.Controller(0, p.channel, 10, p.pan);
        for (int r = 0; r < repeats; ++r) {
            for (const ScoreNote& n : p.notes) {
                const uint32_t at = n.tick + uint32_t(r) * loop;
                // A note of 240 ticks with a gate of 92 percent sounds for 220. At least one tick
                // is kept, because at equal ticks the note-off would sort before its own note-on
                // and leave the note hanging.
                const uint32_t sound = std::max<uint32_t>(1, n.length * uint32_t(p.gatePercent) / 100);
                t.NoteOn(at, p.channel, n.key, n.velocity);
                t.NoteOff(at + sound, p.channel, n.key);
            }
        }
        tracks.push_back(std::move(t));
    }
    return EncodeMidi(tracks, kTicksPerQuarter, uint32_t(repeats) * loop + tail);
}

}  // namespace soundkit
