#include "BackgroundMusic.h"

#include <map>
#include <sstream>
#include <stdexcept>

namespace soundkit {
namespace {

// General MIDI instruments (0-based) and percussion keys used here.
enum Program {
    kDulcimer = 15, kNylonGuitar = 24, kAcousticBass = 32, kFingerBass = 33, kStrings = 48,
    kTremolo = 44, kPizzicato = 45, kTimpani = 47, kFlute = 73, kPanFlute = 75, kShakuhachi = 77,
    kShamisen = 106, kKoto = 107, kTaiko = 116, kTubularBells = 14,
};
enum Percussion { kClosedHat = 42, kCrash = 49, kLowTom = 45, kMidTom = 47, kShaker = 70, kHiBlock = 76, kLowBlock = 77 };

// Six-note voicings, lowest first.
const std::map<std::string, std::vector<int>>& Voicings() {
    static const std::map<std::string, std::vector<int>> v = {
        {"D", {50, 57, 62, 66, 69, 74}},  {"Bm", {47, 54, 59, 62, 66, 71}}, {"G", {43, 50, 55, 59, 62, 67}},
        {"A", {45, 52, 57, 61, 64, 69}},  {"Em", {40, 47, 52, 55, 59, 64}}, {"Am", {45, 52, 57, 60, 64, 69}},
        {"F", {41, 48, 53, 57, 60, 65}},  {"E", {40, 47, 52, 56, 59, 64}},  {"Dm", {50, 57, 62, 65, 69, 74}},
        {"C", {48, 55, 60, 64, 67, 72}},  {"Bb", {46, 53, 58, 62, 65, 70}}, {"Gm", {43, 50, 55, 58, 62, 67}},
    };
    return v;
}

struct ChordSpan {
    std::vector<int> voicing;
    int eighths;
};

// "D/8 Bm/4 ..." in eighth notes.
std::vector<ChordSpan> Chords(const std::string& text) {
    std::vector<ChordSpan> out;
    std::istringstream in(text);
    std::string token;
    while (in >> token) {
        const size_t slash = token.find('/');
        const auto v = Voicings().find(token.substr(0, slash));
        if (slash == std::string::npos || v == Voicings().end()) throw std::invalid_argument("bad chord: " + token);
        out.push_back({v->second, std::stoi(token.substr(slash + 1))});
    }
    return out;
}

// One note per step from the voicing, by the pattern's indexes (restarted with each chord);
// an index of -1 is a rest, 6 and up reach into the next octave.
std::string Arpeggio(const std::vector<ChordSpan>& chords, const std::vector<int>& pattern, int stepsPerEighth,
                     int transpose) {
    std::ostringstream line;
    for (const ChordSpan& c : chords) {
        for (int s = 0; s < c.eighths * stepsPerEighth; ++s) {
            const int i = pattern[size_t(s) % pattern.size()];
            if (i < 0) line << "r/1 ";
            else line << c.voicing[size_t(i % 6)] + 12 * (i / 6) + transpose << (s == 0 ? "/1! " : "/1 ");
        }
    }
    return line.str();
}

// The voicing's middle four notes held for the chord's length.
std::string Pads(const std::vector<ChordSpan>& chords, int transpose) {
    std::ostringstream line;
    for (const ChordSpan& c : chords) {
        for (int i = 1; i <= 4; ++i) line << c.voicing[size_t(i)] + transpose << (i < 4 ? "+" : "");
        line << "/" << c.eighths << " ";
    }
    return line.str();
}

// The same bar of percussion, bars times, with a last bar of its own.
std::string Repeat(const std::string& bar, int times, const std::string& last = std::string()) {
    std::string line;
    for (int i = 0; i < times; ++i) line += bar + " ";
    return line + last;
}

Part MakePart(int channel, int program, int volume, int pan, int gate = 92) {
    Part p;
    p.channel = channel;
    p.program = program;
    p.volume = volume;
    p.pan = pan;
    p.gatePercent = gate;
    return p;
}

Piece NewPiece(const char* file, uint32_t microsPerQuarter, int bars) {
    Piece p;
    p.file = file;
    p.microsPerQuarter = microsPerQuarter;
    p.bars = bars;
    return p;
}

// Several lines that sound at once on one percussion part (each fills the piece).
void AddDrums(const Piece& piece, Part& part, const std::vector<std::string>& lines, int velocity) {
    for (const std::string& l : lines) AddLine(piece, part, l, kSixteenth, velocity);
}

// A tea-house tune in D major pentatonic: dulcimer over a nylon guitar, a flute answering in
// the second half, wood blocks and a shaker.
Piece TeaHouse() {
    Piece p = NewPiece("bgm02.wav", 640000, 12);  // 93.75 beats a minute
    const auto chords = Chords("D/8 Bm/8 G/8 A/8 D/8 Bm/8 Em/8 A/8 G/8 D/8 Em/4 A/4 D/8");
    Part melody = MakePart(0, kDulcimer, 104, 54, 96);
    AddLine(p, melody,
            "A4/2 B4/1 D5/1 E5/2 D5/2  F#5/3 E5/1 D5/2 B4/2  D5/2 B4/1 A4/1 B4/2 D5/2  E5/6 r/2 "
            "A5/2! F#5/1 E5/1 D5/2 E5/2  F#5/2 A5/2 B5/2 A5/2  E5/3 D5/1 B4/2 D5/2  A4/6 r/2 "
            "B4/2 D5/1 E5/1 D5/2 B4/2  A4/2 F#4/2 A4/2 D5/2  E5/2 F#5/1 E5/1 D5/2 B4/1 E5/1  D5/6 r/2",
            kEighth, 92);
    Part flute = MakePart(1, kFlute, 80, 80, 98);
    AddLine(p, flute,
            "r/8 r/8 r/8 r/8  D6/8 D6/4 F#6/4 E6/8 C#6/8  B5/8 A5/8 B5/4 C#6/4 A5/8", kEighth, 70);
    Part guitar = MakePart(2, kNylonGuitar, 88, 40, 100);
    AddLine(p, guitar, Arpeggio(chords, {0, 2, 3, 4, 5, 4, 3, 2}, 1, 0), kEighth, 66);
    Part bass = MakePart(3, kAcousticBass, 96, 64, 80);
    AddLine(p, bass, Arpeggio(chords, {0, -1, -1, -1, 1, -1, 0, -1}, 1, -12), kEighth, 84);
    Part drums = MakePart(9, 0, 72, 64, 60);
    AddDrums(p, drums,
             {Repeat("77/4! r/4 76/4 r/2 76/2", 12),
              Repeat("70/2? 70/2 70/2? 70/2 70/2? 70/2 70/2? 70/2", 12)},
             64);
    p.parts = {melody, flute, guitar, bass, drums};
    return p;
}

// The high-stakes room: A minor pentatonic, koto lead over strings, a shakuhachi joining in
// the second half, taiko and a driving bass.
Piece HighStakes() {
    Piece p = NewPiece("bgm01.wav", 500000, 16);  // 120 beats a minute
    const auto chords = Chords("Am/8 Am/8 F/8 G/8 Am/8 Am/8 F/8 E/8 Dm/8 Em/8 F/8 G/8 Am/8 F/8 G/4 E/4 Am/8");
    const std::string tune =
        "A4/1 C5/1 D5/1 E5/1 G5/2 E5/2  D5/1 E5/1 D5/1 C5/1 A4/4  C5/2 D5/1 C5/1 A4/2 G4/2  A4/2 C5/2 D5/4 "
        "E5/1 G5/1 A5/2! G5/1 E5/1 D5/2  E5/2 G5/2 E5/4  D5/1 C5/1 A4/2 C5/2 D5/2  E5/6 r/2 "
        "D5/2 F5/1 E5/1 D5/2 A4/2  E5/2 G5/1 E5/1 D5/2 B4/2  C5/2 D5/1 E5/1 F5/2 E5/2  D5/2 E5/2 G5/4 "
        "A5/2! G5/1 E5/1 G5/2 A5/2  C6/2 A5/1 G5/1 A5/4  G5/1 E5/1 D5/2 E5/1 D5/1 B4/2  A4/6 r/2";
    Part koto = MakePart(0, kKoto, 108, 50, 95);
    AddLine(p, koto, tune, kEighth, 96);
    Part shakuhachi = MakePart(1, kShakuhachi, 78, 84, 97);
    AddLine(p, shakuhachi,
            "r/8 r/8 r/8 r/8 r/8 r/8 r/8 r/8 "
            "A5/8 B5/8 C6/8 D6/8 E6/4 C6/4 A5/8 B5/4 G#5/4 A5/8",
            kEighth, 74);
    Part strings = MakePart(2, kStrings, 78, 70, 100);
    AddLine(p, strings, Pads(chords, 0), kEighth, 62);
    Part bass = MakePart(3, kFingerBass, 100, 64, 70);
    AddLine(p, bass, Arpeggio(chords, {0, 0, 1, 0, 0, 0, 1, 6}, 1, -12), kEighth, 88);
    Part taiko = MakePart(4, kTaiko, 104, 60, 100);
    AddLine(p, taiko, Repeat("A2/4! r/2 A2/2 A2/4 r/2 A2/2?", 7, "A2/4! A2/2 A2/2 A2/2 A2/2 A2/2! A2/2") + " " +
                          Repeat("A2/4! r/2 A2/2 A2/4 r/2 A2/2?", 7, "A2/2! A2/2 A2/2 A2/2 A2/2! A2/2 A2/2! A2/2!"),
            kSixteenth, 92);
    Part drums = MakePart(9, 0, 70, 64, 60);
    AddDrums(p, drums,
             {Repeat("42/2 42/2? 42/2 42/2? 42/2 42/2? 42/2 42/2?", 16),
              "49/16 " + Repeat("r/16", 7) + " 49/16 " + Repeat("r/16", 6) + " r/8 47/2 47/2 45/2 45/2!"},
             70);
    p.parts = {koto, shakuhachi, strings, bass, taiko, drums};
    return p;
}

// After a ready hand: D minor, faster, a pizzicato ostinato under tremolo strings, a
// shamisen line, bells every two bars and a taiko heartbeat.
Piece ReadyHand() {
    Piece p = NewPiece("bgm03.wav", 400000, 16);  // 150 beats a minute
    const auto chords = Chords("Dm/8 Dm/8 Bb/8 C/8 Dm/8 Dm/8 Gm/8 A/8 Dm/8 F/8 Bb/8 C/8 Gm/8 A/8 Bb/8 A/8");
    Part lead = MakePart(0, kShamisen, 100, 48, 90);
    AddLine(p, lead,
            "r/8  D5/1 F5/1 G5/1 A5/1 G5/2 F5/2  r/8  C5/1 D5/1 F5/1 G5/1 F5/2 D5/2 "
            "A5/3! G5/1 F5/2 D5/2  F5/2 G5/2 A5/4  Bb5/2 A5/1 G5/1 D5/2 G5/2  A5/6 r/2 "
            "D6/2! C6/1 A5/1 G5/2 F5/2  A5/2 G5/1 F5/1 C5/2 F5/2  D5/2 F5/1 G5/1 Bb5/2 A5/2  G5/2 E5/2 C5/4 "
            "D5/1 G5/1 Bb5/1 D6/1 C6/2 Bb5/2  A5/2 E5/2 C#5/4  D5/2 F5/2 Bb5/2 A5/2  A5/4 C#5/2 E5/2",
            kEighth, 92);
    Part ostinato = MakePart(1, kPizzicato, 96, 78, 60);
    AddLine(p, ostinato, Arpeggio(chords, {0, 0, 1, 0, 2, 0, 1, 2}, 1, 0), kEighth, 80);
    Part tremolo = MakePart(2, kTremolo, 70, 64, 100);
    AddLine(p, tremolo, Pads(chords, 0), kEighth, 56);
    Part bells = MakePart(3, kTubularBells, 70, 90, 100);
    AddLine(p, bells, Repeat("D5/16! r/16 ", 3) + "D5/16! A4/16! " + Repeat("D5/16! r/16 ", 3) + "D5/16! A4/16!",
            kEighth / 2, 70);
    Part taiko = MakePart(4, kTaiko, 100, 64, 100);
    AddLine(p, taiko, Repeat("D2/2! D2/2 r/4 D2/2 D2/2? r/4", 15, "D2/2! D2/2 D2/2 D2/2 D2/2 D2/2! D2/2 D2/2!"),
            kSixteenth, 90);
    Part timpani = MakePart(5, kTimpani, 84, 64, 100);
    AddLine(p, timpani, Repeat("r/16 ", 7) + "A2/8 A2/4 A2/4! " + Repeat("r/16 ", 7) + "A2/4 A2/4 A2/4 A2/4!",
            kSixteenth, 88);
    p.parts = {lead, ostinato, tremolo, bells, taiko, timpani};
    return p;
}

}  // namespace

const std::vector<Piece>& BackgroundMusic() {
    static const std::vector<Piece> all = {HighStakes(), TeaHouse(), ReadyHand()};
    return all;
}

}  // namespace soundkit
