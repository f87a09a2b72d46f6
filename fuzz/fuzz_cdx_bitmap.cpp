// Packed bitmaps as the archives hand them to the surface loader, at 16 and 32 bits.
#include <cstddef>
#include <cstdint>

#include "cdx/CDXLoaders.h"
#include "fuzz_cdx_quiet.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzcdx::InWorkDir here;
    for (const platform::PixelFormat& f : {platform::PixelFormat::RGB565(), platform::PixelFormat::XRGB8888()}) {
        int w = 0, h = 0;
        auto s = cdx::DDLoadSizeDIB(f, data, size, &w, &h, 1);
        if (s) cdx::DDReLoadDIB(s.get(), data, size);
    }
    return 0;
}
