/*
 * Encodes and decodes 16-bit PCM waves in memory and writes bytes to disk. WriteWave joins
 * EncodeWave and WriteFileBytes, while DecodeWave leaves the chunks to platform::ParseWave and
 * converts the samples it finds. Values are put together byte by byte, low byte first, so the
 * host's byte order does not matter.
 */
#include "WaveFile.h"

#include <cstdio>
#include <cstring>

#include "platform/AudioWave.h"

namespace soundkit {
namespace {

void Put16(std::vector<uint8_t>& b, size_t at, uint32_t v) {
    b[at] = uint8_t(v);
    b[at + 1] = uint8_t(v >> 8);
}
void Put32(std::vector<uint8_t>& b, size_t at, uint32_t v) {
    Put16(b, at, v & 0xFFFF);
    Put16(b, at + 2, v >> 16);
}

}  // namespace

std::vector<uint8_t> EncodeWave(const Pcm& pcm) {
    // One second of mono at 22050 Hz gives 44100 data bytes, a block of 2 and a RIFF size of
    // 44136.
    const uint32_t data = uint32_t(pcm.samples.size() * 2);
    const uint32_t block = uint32_t(pcm.channels * 2);
    std::vector<uint8_t> b(44 + data);
    std::memcpy(b.data(), "RIFF", 4);
    // The RIFF size leaves out its own 8 bytes of tag and size, hence 36 and not 44.
    Put32(b, 4, 36 + data);
    std::memcpy(b.data() + 8, "WAVEfmt ", 8);
    Put32(b, 16, 16);
    Put16(b, 20, 1);  // plain PCM
    Put16(b, 22, uint32_t(pcm.channels));
    Put32(b, 24, uint32_t(pcm.rate));
    Put32(b, 28, uint32_t(pcm.rate) * block);
    Put16(b, 32, block);
    Put16(b, 34, 16);
    std::memcpy(b.data() + 36, "data", 4);
    Put32(b, 40, data);
    // The cast keeps the bit pattern of negative samples: -2 becomes 0xFFFE and is stored as FE
    // FF.
    for (size_t i = 0; i < pcm.samples.size(); ++i) Put16(b, 44 + 2 * i, uint16_t(pcm.samples[i]));
    return b;
}

bool WriteFileBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    const bool whole = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // fclose comes first in the condition so that the file is closed even after a short write. It
    // also flushes, so a full disk may show only here.
    return std::fclose(f) == 0 && whole;
}

bool WriteWave(const std::string& path, const Pcm& pcm) { return WriteFileBytes(path, EncodeWave(pcm)); }

bool DecodeWave(const uint8_t* data, size_t size, Pcm* out, platform::WaveSource source) {
    platform::WaveData w;
    if (!platform::ParseWave(data, size, &w, source) || w.format.bitsPerSample != 16) return false;
    out->channels = w.format.channels;
    out->rate = w.format.rate;
    // The division drops an odd last byte, so the loop reads complete pairs only.
    out->samples.resize(w.bytes / 2);
    for (size_t i = 0; i < out->samples.size(); ++i)
        out->samples[i] = int16_t(uint16_t(w.samples[2 * i] | w.samples[2 * i + 1] << 8));
    return true;
}

}  // namespace soundkit
