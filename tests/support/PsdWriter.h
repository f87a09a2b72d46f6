// Raw (uncompressed) layered "8BPS" images for tests and benchmarks.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace psd {

// A w x h image of the given channel count; byte(c, i) is channel c of pixel i.
inline std::vector<uint8_t> Raw(int w, int h, int channels, const std::function<uint8_t(int, int)>& byte) {
    std::vector<uint8_t> b = {'8', 'B', 'P', 'S', 0, 1, 0, 0, 0, 0, 0, 0, 0, uint8_t(channels)};
    auto be32 = [&b](uint32_t v) { for (int i = 3; i >= 0; --i) b.push_back(uint8_t(v >> (8 * i))); };
    be32(uint32_t(h));
    be32(uint32_t(w));
    b.insert(b.end(), {0, 8, 0, 3});  // 8 bits per channel, RGB
    be32(0);                           // no colour-mode data
    be32(0);                           // no image resources
    be32(0);                           // no layers
    b.insert(b.end(), {0, 0});         // raw planes
    for (int c = 0; c < channels; ++c)
        for (int i = 0; i < w * h; ++i) b.push_back(byte(c, i));
    return b;
}

}  // namespace psd
