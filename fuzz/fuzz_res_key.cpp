// Resource keys and module names as callers of the resource library give them: "#123" or a
// name, "X.dll" and Windows paths, and the bounded Big5 copies the library hands back.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "resource_library/ResModule.h"
#include "resource_library/ResModuleFormat.h"
#include "resource_library/ResNames.h"
#include "resource_library/ResPaths.h"

namespace {

// The parser sees the text only up to its first NUL, so the checks compare against the same C
// string. An id of 0 means the key is a name; a text with "#" that gives no id is not judged.
void CheckKey(const std::string& text) {
    qorres::ResKey key = qorres::ResKey::Parse(text.c_str());
    const char* s = text.c_str();
    if (key.id != 0) {
        // Only "#" and decimal digits that give 1 to 65535.
        if (s[0] != '#' || key.id > qorres::kMaxResId || !key.name.empty()) std::abort();
        // The digits must reach the end of the string: "#12a" may not give an id.
        if (std::strspn(s + 1, "0123456789") != std::strlen(s + 1)) std::abort();
    } else if (s[0] != '#' && key.name != s) {
        std::abort();
    }
}

void CheckCopy(const std::string& text, int max) {
    char buf[40];
    // The fill makes a missing NUL show up, since no byte is zero before the copy.
    std::memset(buf, 'x', sizeof buf);
    int copied = qorres::CopyBig5(text.data(), text.size(), buf, max);
    if (max <= 0) {
        if (copied != 0) std::abort();
        return;
    }
    if (copied < 0 || copied >= max || buf[copied] != '\0' || std::memcmp(buf, text.data(), size_t(copied)) != 0)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0 || size > 1024) return 0;
    // Gives -1 to 39, which never exceeds the 40 bytes of CheckCopy's buffer: a first byte of 40
    // gives 39, and 41 gives -1.
    int max = int(data[0] % 41) - 1;
    std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    CheckKey(text);
    CheckCopy(text, max);
    std::string upper = qorres::UpperAscii(text);
    if (upper.size() != text.size() || !qorres::EqualNoCase(upper.c_str(), text.c_str())) std::abort();
    // A result of -1 is accepted unchecked; otherwise it must be the true length, at most 19.
    int length = qorres::BoundedLength(text.c_str(), 20);
    if (length != -1 && (length >= 20 || size_t(length) != std::strlen(text.c_str()))) std::abort();
    std::string file = qorres::ModuleFileName(text);
    if (file.empty() && !text.empty()) std::abort();
    if (qorres::NativePath(text).find('\\') != std::string::npos) std::abort();
    return 0;
}
