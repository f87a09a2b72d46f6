/*
 * Decides from the text alone, without touching the disk, whether a relative name stays at or
 * below its starting folder.
 */
#include "platform/ContainedName.h"

namespace platform {

bool IsContainedName(std::string_view name) {
    if (!name.empty() && (name.front() == '/' || name.front() == '\\')) return false;
    const bool letter = !name.empty() && ((name[0] >= 'A' && name[0] <= 'Z') || (name[0] >= 'a' && name[0] <= 'z'));
    if (letter && name.size() >= 2 && name[1] == ':') return false;
    int depth = 0;
    size_t pos = 0;
    while (pos <= name.size()) {
        size_t end = name.find_first_of("/\\", pos);
        if (end == std::string_view::npos) end = name.size();
        const std::string_view part = name.substr(pos, end - pos);
        if (part == "..") {
            // Checked at each part, not at the end: "..\sub" would finish at depth 0 but has
            // already left the folder.
            if (--depth < 0) return false;
        } else if (!part.empty() && part != ".") {
            ++depth;
        }
        pos = end + 1;
    }
    return true;
}

}  // namespace platform
