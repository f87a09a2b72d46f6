#include "FluidRender.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "LoopReverb.h"
#include "Process.h"
#include "Synth.h"
#include "WaveFile.h"
#include "platform/FileSystem.h"

namespace soundkit {
namespace {

constexpr float kMusicPeak = 0.8f;
constexpr double kRepeatToleranceDb = -50;

// The energy of the difference of a and b against that of a, in dB.
double RepeatErrorDb(const float* a, const float* b, size_t n) {
    double diff = 0, sum = 0;
    for (size_t i = 0; i < n; ++i) {
        diff += double(a[i] - b[i]) * double(a[i] - b[i]);
        sum += double(a[i]) * a[i];
    }
    if (diff == 0) return -300;
    return sum > 0 ? 10 * std::log10(diff / sum) : 0;
}

}  // namespace

bool RenderLoop(const Piece& piece, const std::string& soundFont, const std::string& workDir, Pcm* out,
                std::string* error) {
    const size_t loop = Samples(piece.Seconds());
    if (std::fabs(double(loop) - piece.Seconds() * kRate) > 1e-6 || loop % 64 != 0) {
        *error = piece.file + ": the loop is no whole number of the renderer's blocks";
        return false;
    }
    const std::string base = workDir + "/" + piece.file;
    const std::string midi = base + ".mid", raw = base + ".raw";
    if (!WriteFileBytes(midi, PieceToMidi(piece, 3, 1.0))) {
        *error = "cannot write " + midi;
        return false;
    }
    // Fixed settings, one thread, and neither chorus nor reverb: their sweeps would not
    // repeat with the music. The room is added here instead.
    const ProcessResult r = RunProgram({"fluidsynth", "-n", "-i", "-q", "-C", "0", "-R", "0", "-r",
                                        std::to_string(kRate), "-g", "0.6", "-o", "synth.cpu-cores=1", "-o",
                                        "audio.file.endian=little", "-T", "raw", "-O", "float", "-F", raw, soundFont,
                                        midi});
    std::vector<uint8_t> bytes;
    const bool read = r.started && r.exitCode == 0 && platform::ReadWholeFile(raw, bytes);
    std::remove(midi.c_str());
    std::remove(raw.c_str());
    const size_t frame = 2 * sizeof(float);
    if (!read || bytes.size() < 3 * loop * frame) {
        *error = piece.file + ": fluidsynth rendered too little";
        return false;
    }
    // The second and third times through must agree, or the loop would seam. They are the
    // same samples but for the last breath of sounds that ring longer than the loop (a
    // cymbal), far below hearing.
    std::vector<float> all(bytes.size() / sizeof(float));
    std::memcpy(all.data(), bytes.data(), all.size() * sizeof(float));
    if (RepeatErrorDb(all.data() + 2 * loop, all.data() + 4 * loop, 2 * loop) > kRepeatToleranceDb) {
        *error = piece.file + ": the rendering does not repeat with the music";
        return false;
    }
    Track left(loop), right(loop);
    for (size_t i = 0; i < loop; ++i) {
        left[i] = all[2 * (loop + i)];
        right[i] = all[2 * (loop + i) + 1];
    }
    LoopReverb(left, right, RoomSettings());
    Normalize({&left, &right}, kMusicPeak);
    *out = ToPcm({&left, &right});
    return true;
}

}  // namespace soundkit
