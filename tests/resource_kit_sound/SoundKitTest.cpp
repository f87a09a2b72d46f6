// The parts of the sound-set generator that can go wrong without a sound giving it away:
// the voice list reader, the score notation, the MIDI bytes, the loop reverb and the speech
// trimming.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "LoopReverb.h"
#include "MidiFile.h"
#include "MusicScore.h"
#include "SpeechRender.h"
#include "Synth.h"
#include "VoiceTable.h"

using namespace soundkit;

namespace {

const std::string kSlot = "dir\t0\t0\t-\tman1\tname\tcmn+m1\t50\t150\n";

}  // namespace

TEST(SoundKitVoiceTable, ReadsRecordsAndPaths) {
    VoiceTable t;
    std::string error;
    // The phrase line ends in CR LF and the others in LF alone. The text check below is exact, so
    // a CR left on the last field would fail it.
    ASSERT_TRUE(ParseVoiceTable("# comment\n" + kSlot +
                                    "phrase\t0\t0\t5\tp05\t好牌\r\n"
                                    "emotion\t-\t-\t2\t-\t催促\n"
                                    "picture\t-\t-\t3\tpic03.wav\t哼\n",
                                &t, &error))
        << error;
    ASSERT_EQ(1u, t.slots.size());
    EXPECT_EQ("cmn+m1", t.slots[0].voice);
    ASSERT_EQ(3u, t.lines.size());
    // A phrase's path is built from the folder of the dir record with the same bank and tone: man1
    // and p05 give man1/p05.WAV.
    EXPECT_EQ("man1/p05.WAV", t.Path(t.lines[0]));
    EXPECT_EQ("好牌", t.lines[0].text);
    // A dash in the file field means that no file belongs to the line, and the path is empty.
    EXPECT_EQ("", t.Path(t.lines[1]));
    // A picture names its file in full, so neither folder nor extension is added.
    EXPECT_EQ("pic03.wav", t.Path(t.lines[2]));
}

TEST(SoundKitVoiceTable, RefusesBadRecordsNamingTheLine) {
    struct Case {
        std::string text;
        std::string error;
    };
    const Case cases[] = {
        {"voice\t0\t0\t0\tx\ty\n", "line 1: unknown kind"},
        {kSlot + "phrase\t0\t0\t5\tp05\n", "line 2: a record has 6 fields"},
        {kSlot + "phrase\t0\t1\t5\tp05\tx\n", "line 2: no dir record"},
        {kSlot + "phrase\t2\t0\t5\tp05\tx\n", "line 2: bank and tone"},
        {kSlot + "phrase\t0\t0\t16\tp16\tx\n", "line 2: index out of range"},
        {kSlot + "tile\t0\t0\t-1\tt\tx\n", "line 2: index out of range"},
        {kSlot + "phrase\t0\t0\t1\tp01\ttwo words\n", "line 2: a text is one word"},
        {kSlot + "phrase\t0\t0\t1\t../p01\tx\n", "line 2: bad file name"},
        {kSlot + "phrase\t0\t0\t1\tp01\tx\naction\t0\t0\t1\tp01\tx\n", "line 3: file named twice"},
        {kSlot + kSlot, "line 2: voice slot named twice"},
        {"dir\t0\t0\t-\tman1\tname\tcmn\t50\n", "line 1: a dir record has 9 fields"},
        {"dir\t0\t0\t-\tman1\tname\tcmn\t50\t9999\n", "line 1: pitch 0..99 and speed"},
        {"picture\t0\t0\t1\tpic.wav\tx\n", "line 1: bank and tone"},
    };
    for (const Case& c : cases) {
        VoiceTable t;
        std::string error;
        EXPECT_FALSE(ParseVoiceTable(c.text, &t, &error)) << c.text;
        // The expected text has to stand at position 0 of the message, which may go on after it.
        EXPECT_EQ(0u, error.find(c.error)) << c.text << " gave " << error;
    }
}

TEST(SoundKitScore, NoteNamesAndLines) {
    // C4 is 60, so C#5 is 60 + 12 + 1 = 73. A bare number is taken as the key itself up to 127,
    // and -1 means refused.
    const std::pair<const char*, int> keys[] = {{"C4", 60}, {"A4", 69}, {"C#5", 73}, {"Bb3", 58}, {"C-1", -1},
                                                {"36", 36}, {"128", -1}, {"H4", -1}, {"C", -1},   {"C44", -1}};
    for (const auto& [name, key] : keys) EXPECT_EQ(key, ParseKey(name)) << name;

    uint32_t end = 0;
    // One step is 240 ticks, the plain velocity is 80 and the line starts at tick 480. The chord
    // lasts two steps to 960, the rest moves on to 1200 without making a note, and G4 ends at
    // 1440.
    const auto notes = ParseLine("C4+E4/2! r/1 G4/1?", 240, 80, 480, &end);
    ASSERT_EQ(3u, notes.size());
    EXPECT_EQ(480u, notes[0].tick);
    EXPECT_EQ(480u, notes[0].length);
    EXPECT_EQ(60, notes[0].key);
    EXPECT_EQ(102, notes[0].velocity);  // accented
    EXPECT_EQ(64, notes[1].key);
    EXPECT_EQ(480u, notes[1].tick);
    EXPECT_EQ(1200u, notes[2].tick);
    EXPECT_EQ(240u, notes[2].length);
    EXPECT_EQ(52, notes[2].velocity);  // softened
    EXPECT_EQ(1440u, end);
    // In turn: no length, a length that is no number, a length of zero, an unknown note name, and
    // a chord with nothing after the plus.
    for (const char* bad : {"C4", "C4/x", "C4/0", "X4/1", "C4+/1"})
        EXPECT_THROW(ParseLine(bad, 240, 80, 0, &end), std::invalid_argument) << bad;

    Piece p;
    p.bars = 1;
    Part part;
    // Eight eighths fill the single bar.
    EXPECT_NO_THROW(AddLine(p, part, "C4/4 D4/4", kEighth, 80));
    EXPECT_THROW(AddLine(p, part, "C4/4 D4/3", kEighth, 80), std::invalid_argument);  // a bar one step short
}

TEST(SoundKitMidi, TracksAndEventOrder) {
    MidiTrack t;
    t.NoteOn(0, 1, 60, 100);
    t.NoteOn(200, 1, 60, 90);
    t.NoteOff(200, 1, 60);  // ends the first stroke where the second begins
    // Added last but due at tick 0: the encoder has to put events in time order itself. At tick
    // 200 it must also write the off before the on, or the off would cut the second stroke at
    // once.
    t.Tempo(0, 640000);
    const std::vector<uint8_t> bytes = EncodeMidi({t}, 480, 1000);
    // Deltas carry seven bits a byte, high part first: 0x81 0x48 is 128 + 72 = 200, and 0x86 0x20
    // is 6 * 128 + 32 = 800, the way from 200 to the end at 1000. The tempo 640000 is 0x09C400.
    // The track length 25 counts the bytes after it, end mark included.
    const std::vector<uint8_t> expect = {
        'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 1, 0, 1, 0x01, 0xE0,      // format 1, one track, 480 per quarter
        'M', 'T', 'r', 'k', 0, 0, 0, 25,                              //
        0x00, 0x91, 60, 100,                                          // on at 0
        0x00, 0xFF, 0x51, 0x03, 0x09, 0xC4, 0x00,                     // tempo at 0
        0x81, 0x48, 0x81, 60, 0,                                      // off at 200 (two-byte delta)
        0x00, 0x91, 60, 90,                                           // on again at 200
        0x86, 0x20, 0xFF, 0x2F, 0x00};                                // end at 1000
    EXPECT_EQ(expect, bytes);
}

TEST(SoundKitReverb, TheRingOfTheLoopsEndSoundsAtItsStart) {
    Track left(22050, 0.0f), right(22050, 0.0f);
    left[22000] = right[22000] = 1.0f;  // a click just before the end
    // The tracks are changed in place and keep their length, so a tail that runs past the end has
    // to wrap round to the front. Those first samples were silent before, and whatever is found
    // there comes from the click.
    LoopReverb(left, right, RoomSettings());
    float start = 0;
    for (size_t i = 0; i < 2000; ++i) start = std::max(start, std::fabs(left[i]) + std::fabs(right[i]));
    EXPECT_GT(start, 1e-3f);
    EXPECT_NEAR(1.0f, left[22000], 0.01f);  // the dry click stays
    // Fresh tracks, because the first pair already holds its reverb. The comparison is exact, so
    // the reverb may not depend on state left by an earlier call.
    Track l2(22050, 0.0f), r2(22050, 0.0f);
    l2[22000] = r2[22000] = 1.0f;
    LoopReverb(l2, r2, RoomSettings());
    EXPECT_EQ(left, l2);  // the same on every run
}

TEST(SoundKitSpeech, TrimKeepsAShortMarginAndLevels) {
    Track in(Samples(1.0), 0.0f);
    const Track tone = Chirp(300, 300, 0.3, 0.001, 10);
    Mix(in, tone, Samples(0.4), 0.2f);
    in[10] = 0.001f;  // a faint noise long before the speech is cut with the silence
    const Track out = TrimSpeech(in);
    // Of the one second only the 0.3 s tone and margins of 15 ms and 40 ms remain, 0.355 s in all.
    EXPECT_NEAR(0.015 + 0.3 + 0.04, double(out.size()) / kRate, 0.002);
    float peak = 0;
    for (float s : out) peak = std::max(peak, std::fabs(s));
    // The tone went in at a gain of 0.2, so the peak of 0.85 shows that the level is raised after
    // the cut.
    EXPECT_NEAR(0.85f, peak, 1e-4f);
    // Both ends are exactly zero, so playback starts and stops without a step.
    EXPECT_EQ(0.0f, out.front());
    EXPECT_EQ(0.0f, out.back());
    // Pure silence has no speech to keep and gives an empty track, with no attempt to scale a peak
    // of zero.
    EXPECT_TRUE(TrimSpeech(Track(100, 0.0f)).empty());
}
