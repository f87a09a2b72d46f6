// Pictures checked as pictures: what a test draws is compared with an expected file under
// tests/fixtures/. Run a test program with --update-expected to rewrite the expected files
// after an intended change (the comparisons then pass and write instead).
#pragma once

#include <string>

namespace platform {
struct Bitmap;
}

namespace testsupport {

// TRUE when the program was started with --update-expected.
bool UpdateExpected();
// tests/fixtures/<relative> in the source tree.
std::string FixturePath(const std::string& relative);

// A picture kept as text (rows of characters): equal to the file, or rewritten.
void ExpectGoldenText(const std::string& path, const std::string& got);
// A picture compared pixel by pixel (0x00RRGGBB, at a tolerance of zero) with a .png file, or
// rewritten as one; the first differing pixels are reported.
void ExpectGoldenImage(const std::string& path, const platform::Bitmap& got);

}  // namespace testsupport
