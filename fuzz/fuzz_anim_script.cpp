// Medal animation scripts (description texts of the resource modules): parse, look every
// value up and play a slot for a while.
#include <cstddef>
#include <cstdint>
#include <string>

#include "panels/CAnimScript.h"
#include "panels/MedalSlot.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    MedalSlot slot;
    slot.pBitmap = std::make_unique<platform::Bitmap>();
    slot.Script.Load(text.c_str());
    long sum = 0;
    for (int r = -1; r <= CAnimScript::kMaxRecords; ++r)
        for (int i = -1; i <= CAnimScript::kMaxValues + 1; ++i)
            sum += slot.Script.IsHigh(r, i) + slot.Script.GetValue(r, i);
    for (DWORD t = 0; t < 200; ++t) sum += slot.Step(t * 50);
    return sum == 1 ? 1 : 0;
}
