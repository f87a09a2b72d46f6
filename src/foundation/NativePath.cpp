/*
 * Turns each backslash into a slash; a null path gives an empty string.
 */
#include "foundation/NativePath.h"

#include <algorithm>

std::string FoundationNativePath(const char* szPath) {
    std::string path = szPath ? szPath : "";
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}
