/*
 * Walks the RIFF chunks from byte 12 and returns a view into the caller's buffer, copying no
 * samples. A valid "fmt " chunk must come before "data", other chunks are stepped over, and the
 * first data chunk settles the result. The output is written only on success.
 */
#include "platform/AudioWave.h"

namespace platform {
namespace {

uint32_t U32(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24); }
uint16_t U16(const uint8_t* p) { return uint16_t(p[0] | (p[1] << 8)); }
bool Tag(const uint8_t* p, const char* t) { return p[0] == t[0] && p[1] == t[1] && p[2] == t[2] && p[3] == t[3]; }

}  // namespace

bool ParseWave(const uint8_t* data, size_t size, WaveData* out, WaveSource source) {
    if (!data || size < 12 || !Tag(data, "RIFF") || !Tag(data + 8, "WAVE")) return false;
    bool haveFormat = false;
    PcmFormat f;
    size_t at = 12;
    // The checks at the end of the loop keep at within size, so this subtraction cannot wrap.
    while (size - at >= 8) {
        const uint8_t* chunk = data + at;
        const size_t length = U32(chunk + 4);
        const size_t body = at + 8;
        const size_t available = size - body;
        if (Tag(chunk, "fmt ")) {
            if (length < 16 || available < 16) return false;
            const uint16_t tag = U16(chunk + 8);
            f.channels = U16(chunk + 10);
            const uint32_t rate = U32(chunk + 12);
            const uint16_t blockAlign = U16(chunk + 20);
            f.bitsPerSample = U16(chunk + 22);
            if (tag != 1 || (f.channels != 1 && f.channels != 2) ||
                (f.bitsPerSample != 8 && f.bitsPerSample != 16) || rate == 0 || rate > 384000 ||
                blockAlign != f.channels * f.bitsPerSample / 8)
                return false;
            f.rate = int(rate);
            haveFormat = true;
        } else if (Tag(chunk, "data")) {
            if (!haveFormat) return false;
            if (length > available && source == WaveSource::File) return false;
            size_t bytes = length < available ? length : available;
            const size_t frame = size_t(f.channels) * size_t(f.bitsPerSample / 8);
            // Drops a partial last frame: with 16-bit stereo a frame is 4 bytes, so 1003 bytes
            // become 1000.
            bytes -= bytes % frame;
            if (bytes == 0) return false;
            out->format = f;
            out->samples = data + body;
            out->bytes = bytes;
            return true;
        }
        if (length > available) return false;
        // Chunks are padded to even lengths: a length of 5 moves on by 8 + 5 + 1 = 14 bytes.
        at = body + length + (length & 1);
        if (at > size) return false;
    }
    return false;
}

}  // namespace platform
