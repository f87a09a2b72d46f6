// Every test of this program runs in a fresh temporary working directory, with the
// per-user state folder inside it, so that the error log never lands in the source
// tree or in the home directory.
#pragma once

#include <string>

const std::string& TestRoot();
void WriteTestFile(const std::string& strPath, const std::string& strData);
std::string ReadTestFile(const std::string& strPath);
