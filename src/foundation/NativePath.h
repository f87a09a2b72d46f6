// Windows-style relative names ("resource\str.ini", "..\env.ini") as native paths.
#pragma once

#include <string>

std::string FoundationNativePath(const char* szPath);
