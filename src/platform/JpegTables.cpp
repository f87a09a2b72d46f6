#include "platform/JpegTables.h"

namespace platform {
namespace {

class JpegWalk {
public:
    JpegWalk(const uint8_t* data, size_t size) : data_(data), size_(size) {}

    // stb_image copies the codes of a table into room for 256 whatever its 16 counts add up
    // to. Every table it could read is checked as it reads one: each FF C4 segment, found
    // wherever it lies, with bytes past the end read as 0.
    bool CountsFit() const {
        for (size_t marker = 0; marker + 1 < size_; ++marker) {
            if (data_[marker] != 0xFF || data_[marker + 1] != 0xC4) continue;
            size_t p = marker + 2;
            long left = long(At(p) << 8 | At(p + 1)) - 2;
            for (p += 2; left > 0 && p < size_;) {
                unsigned codes = 0;
                for (size_t i = 1; i <= 16; ++i) codes += At(p + i);
                if (codes > 256) return false;
                p += 17 + codes;
                left -= long(17 + codes);
            }
        }
        return true;
    }

    // stb_image leaves a table the file never defines as it found the memory, and a scan
    // that decodes with one reads far outside it. The markers are followed as stb follows
    // them (junk before a marker skipped, segments by their length, a scan's coded data up to
    // the next marker that is not a restart); every scan's tables must be defined before it.
    bool ScansUseDefinedTables() {
        size_t p = 0;
        while (p < size_ && data_[p] == 0xFF) ++p;
        for (++p; p < size_;) {
            while (p < size_ && data_[p] != 0xFF) ++p;  // junk, or a scan's coded data
            while (p < size_ && data_[p] == 0xFF) ++p;
            if (p >= size_) return true;
            const uint8_t m = data_[p++];
            if (m == 0xD9) return true;
            if (m == 0x00 || (m >= 0xD0 && m <= 0xD7)) continue;  // stuffed byte or restart
            const size_t length = At(p) << 8 | At(p + 1);
            if (m == 0xC4) Define(p + 2, length);
            if (m >= 0xC0 && m <= 0xC2) progressive_ = m == 0xC2;
            if (m == 0xDA && !ScanTablesDefined(p + 2)) return false;
            p += length < 2 ? 2 : length;
        }
        return true;
    }

private:
    unsigned At(size_t i) const { return i < size_ ? data_[i] : 0; }

    void Define(size_t p, size_t length) {
        long left = long(length) - 2;
        while (left > 0 && p < size_) {
            const unsigned q = At(p);
            if ((q >> 4) <= 1 && (q & 15) <= 3) defined_[q >> 4][q & 15] = true;
            unsigned codes = 0;
            for (size_t i = 1; i <= 16; ++i) codes += At(p + i);
            p += 17 + codes;
            left -= long(17 + codes);
        }
    }

    // A baseline scan decodes with both tables of each component; a progressive one with the
    // DC table in a first DC scan, the AC table in an AC scan, and none when it refines DC.
    bool ScanTablesDefined(size_t p) const {
        const unsigned count = At(p);
        const size_t after = p + 1 + 2 * count;
        const unsigned start = At(after), successiveHigh = At(after + 2) >> 4;
        const bool dc = !progressive_ || (start == 0 && successiveHigh == 0);
        const bool ac = !progressive_ || start != 0;
        for (unsigned i = 0; i < count; ++i) {
            const unsigned q = At(p + 2 + 2 * i), dcTable = q >> 4, acTable = q & 15;
            if (dcTable > 3 || acTable > 3) continue;  // refused by stb itself
            if ((dc && !defined_[0][dcTable]) || (ac && !defined_[1][acTable])) return false;
        }
        return true;
    }

    const uint8_t* data_;
    size_t size_;
    bool progressive_ = false;
    bool defined_[2][4] = {};
};

}  // namespace

BitmapError CheckJpegTables(const uint8_t* data, size_t size) {
    size_t start = 0;
    while (start < size && data[start] == 0xFF) ++start;
    if (start == 0 || start == size || data[start] != 0xD8) return BitmapError::None;
    JpegWalk walk(data, size);
    return walk.CountsFit() && walk.ScansUseDefinedTables() ? BitmapError::None : BitmapError::BadHeader;
}

}  // namespace platform
