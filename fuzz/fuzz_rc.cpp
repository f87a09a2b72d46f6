// Resource scripts from the archives: parse, then walk the tree as the builders do.
#include <cstddef>
#include <cstdint>
#include <string>

#include "foundation/RC.h"
#include "platform/ContainedName.h"

namespace {

// No file field that leads out of the resource folder ever reaches a builder.
void CheckFile(const RC::ITEM* p) {
    if (!platform::IsContainedName(p->strFile)) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    RC rc;
    rc.Open(RC::Text(reinterpret_cast<const char*>(data), size));
    size_t total = 0;
    for (int i = 0; const RC::ITEM* p = rc.GetItem(i); ++i) {
        CheckFile(p);
        total += p->strCaption.size() + p->strFile.size();
        for (const RC::ITEM* s : p->vSubItems) {
            CheckFile(s);
            total += s->strCaption.size() + s->strFile.size();
        }
        rc.GetItemCaptionIs(p->strCaption.c_str());
    }
    rc.GetItemCaptionIs("");
    return total == SIZE_MAX ? 1 : 0;
}
