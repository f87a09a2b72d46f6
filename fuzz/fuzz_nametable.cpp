// The fan-name file: any bytes, read as a NUL-terminated text.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "foundation/NameTable.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    NameTable table;
    table.Load(text.c_str());
    size_t total = 0;
    for (int i = 0; i <= NameTable::ITEMS + 1; ++i) total += std::strlen(table.GetName(i));
    return total > 15 * NameTable::ITEMS ? 1 : 0;
}
