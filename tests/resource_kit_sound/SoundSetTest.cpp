// The built sound set, read back as the game reads it: every wave the game names opens with
// the device layer's loader and sounds at a sane length and level; the looped ones join
// without a click; the voice list is complete and in Big5; a second run writes the same
// bytes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "Pcm.h"
#include "VoiceTable.h"
#include "WaveFile.h"
#include "cdx/CDXSound.h"
#include "cdx/CDXSoundBuffer.h"
#include "platform/AudioWave.h"
#include "platform/Codepage.h"
#include "platform/Mixer.h"

namespace fs = std::filesystem;

namespace {

// A file that can't be opened gives an empty vector and no error here; the parser that gets the
// bytes has to notice it.
std::vector<uint8_t> ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Parses the voice list afresh on each call. A bad list marks the test as failed but does not stop
// it, so callers check the counts they rely on.
soundkit::VoiceTable Voices() {
    std::ifstream in(KOVA_SOUND_VOICES, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    soundkit::VoiceTable t;
    std::string error;
    EXPECT_TRUE(soundkit::ParseVoiceTable(s.str(), &t, &error)) << error;
    return t;
}

// The limits a wave is held to. The level is a floor on the average loudness, and loop selects the
// waves whose end must join their start.
struct Family {
    const char* name;
    int channels;
    double minSeconds, maxSeconds;
    double minRmsDb;
    bool loop;
};

const Family kEffect = {"effect", 1, 0.06, 2.5, -32, false};
const Family kLoadingMusic = {"loading music", 1, 5, 20, -32, true};
const Family kMusic = {"music", 2, 20, 60, -26, true};
const Family kVoice = {"voice", 1, 0.15, 4, -28, false};

struct NamedWave {
    std::string path;  // under sound/
    // Points at one of the constants above, which outlive the list.
    const Family* family;
};

// Every wave the game opens: the effects and music by their fixed names, the voices and
// picture sounds by the voice list.
std::vector<NamedWave> NamedWaves() {
    std::vector<NamedWave> w = {{"m01.wav", &kLoadingMusic}, {"bgm01.wav", &kMusic}, {"bgm02.wav", &kMusic},
                                {"bgm03.wav", &kMusic}};
    for (const char* f : {"m02.wav", "m03.wav", "m04.wav", "m05.wav", "m06.wav", "m08.wav", "m09.wav", "m10.wav"})
        w.push_back({f, &kEffect});
    const soundkit::VoiceTable t = Voices();
    for (const soundkit::VoiceLine& l : t.lines) {
        const std::string p = t.Path(l);
        // A line without a file, such as an emotion with a dash, adds no wave. The emotion sound
        // is held to the effect limits, while phrases, actions, tiles and pictures count as
        // voices.
        if (!p.empty()) w.push_back({p, l.kind == soundkit::LineKind::EmotionSound ? &kEffect : &kVoice});
    }
    return w;
}

// Decodes with the generator's own reader, apart from the platform's parser, for the level and
// seam measurements.
soundkit::Pcm ReadWave(const std::string& path) {
    const std::vector<uint8_t> bytes = ReadBytes(path);
    soundkit::Pcm pcm;
    EXPECT_TRUE(soundkit::DecodeWave(bytes.data(), bytes.size(), &pcm)) << path;
    return pcm;
}

std::string SoundPath(const std::string& name) { return std::string(KOVA_SOUND_DIR) + "/" + name; }

}  // namespace

TEST(SoundSet, EveryNamedWaveLoadsAndSoundsSane) {
    // Declared before the device, so that it is destroyed after the device and the buffers that
    // use it.
    platform::Mixer mixer;
    cdx::CDXSound device;
    ASSERT_TRUE(device.Create(nullptr, &mixer));
    const std::vector<NamedWave> waves = NamedWaves();
    // m01, the three pieces, eight effects, 8 voice folders of 59 files, 11 pictures, the pop
    EXPECT_EQ(4u + 8 + 8 * (16 + 9 + 34) + 11 + 1, waves.size());
    for (const NamedWave& w : waves) {
        SCOPED_TRACE(w.path + " (" + w.family->name + ")");
        const std::string path = SoundPath(w.path);
        const std::vector<uint8_t> bytes = ReadBytes(path);
        platform::WaveData h;
        // A wave that can't be parsed ends the test here, since the checks below read the header
        // fields.
        ASSERT_TRUE(platform::ParseWave(bytes.data(), bytes.size(), &h));
        // The canonical 44-byte header and nothing after the samples.
        EXPECT_EQ(bytes.data() + 44, h.samples);
        EXPECT_EQ(bytes.size(), 44 + h.bytes);
        EXPECT_EQ(soundkit::kRate, h.format.rate);
        EXPECT_EQ(16, h.format.bitsPerSample);
        EXPECT_EQ(w.family->channels, h.format.channels);
        cdx::CDXSoundBuffer buffer;
        ASSERT_TRUE(buffer.Load(&device, path.c_str(), 1));
        // A 16-bit frame takes two bytes per channel, four in stereo. Equal counts show that the
        // device layer took in the whole wave.
        EXPECT_EQ(h.bytes / size_t(2 * h.format.channels), mixer.Frames(buffer.GetVoice(0)));

        const soundkit::Level l = soundkit::Measure(ReadWave(path));
        EXPECT_GE(l.seconds, w.family->minSeconds);
        EXPECT_LE(l.seconds, w.family->maxSeconds);
        // No clipped sample, and a peak between -6 and -0.5 dB: roughly half to 94 percent of full
        // scale.
        EXPECT_EQ(0u, l.clipped);
        EXPECT_LE(l.peakDb, -0.5);
        EXPECT_GE(l.peakDb, -6.0);
        // The peak alone isn't enough: a single spike in near silence would pass it, but not this
        // floor on the average.
        EXPECT_GE(l.rmsDb, w.family->minRmsDb);
    }
    // The start-up probe plays the test sound through the plain file player.
    EXPECT_TRUE(mixer.PlayFile(SoundPath("m04.wav")));
}

namespace {

// Played looped, the last sample runs into the first. A click is a step far bigger than the
// steps around it; the seam's step must be no bigger than those within 10 ms of it.
int SeamStep(const soundkit::Pcm& pcm, size_t channel, int* around) {
    // The caller makes sure that the wave is longer than these 10 ms; otherwise frames - near
    // below would wrap round, being unsigned.
    const size_t frames = pcm.Frames(), ch = size_t(pcm.channels), near = soundkit::Samples(0.01);
    // The index wraps at the end, so frames means sample 0 again and the steps after the seam can
    // be read in the same loop.
    auto at = [&](size_t i) { return int(pcm.samples[(i % frames) * ch + channel]); };
    *around = 0;
    // The step from the last frame to the first is left out. Counted in, it would raise its own
    // yardstick and no click could be found.
    for (size_t i = frames - near; i < frames + near; ++i)
        if (i != frames - 1) *around = std::max(*around, std::abs(at(i + 1) - at(i)));
    return std::abs(at(0) - at(frames - 1));
}

}  // namespace

TEST(SoundSet, LoopsJoinWithoutAClick) {
    for (const NamedWave& w : NamedWaves()) {
        if (!w.family->loop) continue;
        SCOPED_TRACE(w.path);
        const soundkit::Pcm pcm = ReadWave(SoundPath(w.path));
        // Also guards SeamStep, which needs more than 10 ms of sound.
        ASSERT_GT(pcm.Frames(), soundkit::Samples(1.0));
        for (size_t c = 0; c < size_t(pcm.channels); ++c) {
            int around = 0;
            const int seam = SeamStep(pcm, c, &around);
            // Half as much again as the biggest step nearby, plus 64 so that quiet passages have
            // some room. With 200 around the seam, up to 364 passes; with none, up to 64.
            EXPECT_LE(seam, around * 3 / 2 + 64) << "channel " << c;
        }
    }
}

TEST(SoundSet, VoiceListFillsThePhrasePanelTablesInOrder) {
    const soundkit::VoiceTable t = Voices();
    ASSERT_EQ(8u, t.slots.size());
    // Two banks of four tones, bank first: slot 5 is bank 1, tone 1.
    for (size_t v = 0; v < 8; ++v) {
        EXPECT_EQ(int(v / 4), t.slots[v].bank);
        EXPECT_EQ(int(v % 4), t.slots[v].tone);
    }
    // The tile kind expected at each place within a voice's 34 tile lines. The kinds have gaps, so
    // place 9 holds kind 17.
    const int tileKinds[34] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  17, 18, 19, 20, 21, 22, 23, 24,
                               25, 33, 34, 35, 36, 37, 38, 39, 40, 41, 64, 65, 66, 67, 80, 81, 82};
    // The pointers lead into t.lines, which must stay unchanged while they are in use. Lines of a
    // kind keep their order in the list, and that order is what is tested.
    std::map<soundkit::LineKind, std::vector<const soundkit::VoiceLine*>> byKind;
    for (const soundkit::VoiceLine& l : t.lines) byKind[l.kind].push_back(&l);
    struct Expect {
        soundkit::LineKind kind;
        size_t perSlot;  // 0: not per slot
        size_t count;
    };
    // For the kinds spoken by each voice, the count is the number per slot times eight voices: 16
    // * 8 = 128 phrases.
    for (const Expect& e : {Expect{soundkit::LineKind::Phrase, 16, 128}, Expect{soundkit::LineKind::Action, 9, 72},
                            Expect{soundkit::LineKind::Tile, 34, 272}, Expect{soundkit::LineKind::Emotion, 0, 4},
                            Expect{soundkit::LineKind::Picture, 0, 11}, Expect{soundkit::LineKind::EmotionSound, 0, 1}}) {
        // A kind absent from the list gives an empty vector here, and the count check reports it.
        const auto& lines = byKind[e.kind];
        ASSERT_EQ(e.count, lines.size()) << int(e.kind);
        for (size_t i = 0; i < lines.size(); ++i) {
            const soundkit::VoiceLine& l = *lines[i];
            if (!e.perSlot) {
                EXPECT_EQ(int(i), l.index);
                continue;
            }
            // Lines run slot by slot. Phrase 100 is in slot 100 / 16 = 6, so bank 1 and tone 2,
            // and its index there is 4.
            EXPECT_EQ(int(i / e.perSlot / 4), l.bank) << i;
            EXPECT_EQ(int(i / e.perSlot % 4), l.tone) << i;
            const int index = int(i % e.perSlot);
            EXPECT_EQ(e.kind == soundkit::LineKind::Tile ? tileKinds[index] : index, l.index) << i;
        }
    }
}

TEST(SoundSet, EveryNameAndTextIsBig5) {
    const soundkit::VoiceTable t = Voices();
    std::vector<std::string> texts;
    for (const soundkit::VoiceSlot& s : t.slots) texts.insert(texts.end(), {s.dir, s.name});
    for (const soundkit::VoiceLine& l : t.lines) texts.insert(texts.end(), {l.file, l.text});
    for (const std::string& text : texts) {
        // There and back again: a character with no Big5 code can't return as itself, so the texts
        // would differ.
        const std::string big5 = platform::Utf8ToCp950(text);
        EXPECT_EQ(text, platform::Cp950ToUtf8(big5)) << "no Big5 for " << text;
    }
}

namespace {

// Keys are paths relative to the root, so that trees in different folders can be compared. The map
// keeps them sorted, which makes the digest independent of the order in which the disk lists them.
std::map<std::string, std::vector<uint8_t>> Tree(const fs::path& root) {
    std::map<std::string, std::vector<uint8_t>> files;
    for (const auto& e : fs::recursive_directory_iterator(root))
        if (e.is_regular_file()) files[fs::relative(e.path(), root).string()] = ReadBytes(e.path());
    return files;
}

// FNV-1a over the names and bytes in name order.
uint64_t Digest(const std::map<std::string, std::vector<uint8_t>>& tree) {
    uint64_t h = 1469598103934665603ull;
    auto add = [&h](const uint8_t* p, size_t n) {
        for (size_t i = 0; i < n; ++i) h = (h ^ p[i]) * 1099511628211ull;
    };
    for (const auto& [name, bytes] : tree) {
        // The zero after the name is hashed too. Without it, a file "ab" holding "c" would feed in
        // the same bytes as a file "a" holding "bc".
        add(reinterpret_cast<const uint8_t*>(name.c_str()), name.size() + 1);
        add(bytes.data(), bytes.size());
    }
    return h;
}

}  // namespace

TEST(SoundSet, RegeneratedSetIsByteIdentical) {
    // A writable array, because mkdtemp puts the folder's real name over the X's.
    char tmpl[] = "/tmp/kova_sound_XXXXXX";
    ASSERT_TRUE(mkdtemp(tmpl));
    const std::string out = std::string(tmpl) + "/sound";
    // The quotes keep a path with spaces together as one argument.
    const std::string command = std::string("'") + KOVA_SOUNDKIT + "' --out '" + out + "' --voices '" +
                                KOVA_SOUND_VOICES + "' --soundfont '" + KOVA_SOUNDFONT + "' > /dev/null";
    ASSERT_EQ(0, std::system(command.c_str()));
    const auto built = Tree(KOVA_SOUND_DIR), again = Tree(out);
    // Both trees are in memory by now, so the folder can go before a failed check below ends the
    // test.
    fs::remove_all(tmpl);
    // Names from both sides, so that a file missing from either set is found.
    std::set<std::string> names;
    for (const auto& [name, bytes] : built) names.insert(name);
    for (const auto& [name, bytes] : again) names.insert(name);
    for (const std::string& name : names) {
        // Has to stop the test, since at() below throws for an absent name. A mere difference in
        // bytes lets the loop go on to the other files.
        ASSERT_TRUE(built.count(name) && again.count(name)) << name << " only in one set";
        EXPECT_TRUE(built.at(name) == again.at(name)) << name << " differs";
    }
    std::printf("sound set digest %016llx over %zu files\n", (unsigned long long)Digest(built), built.size());
    EXPECT_EQ(Digest(built), Digest(again));
}
