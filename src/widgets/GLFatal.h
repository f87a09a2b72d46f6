// Failures after which the toolkit cannot go on: the box is shown, then the program ends
// with a non-zero status. Tests replace the ending to record it.
#pragma once

#include <stdexcept>
#include <string>

#include "platform/win_types.h"

// Called in place of ending the process; if it returns, the process ends anyway.
using GLExitHandler = void (*)(int status, const std::string& text);
GLExitHandler GLSetExitHandler(GLExitHandler handler);

// Shows the box (caption, text, MB_ flags), then ends the program.
[[noreturn]] void GLFailAndExit(const char* caption, const std::string& text, UINT type);

// The box alone, for failures the program survives.
void GLShowFailure(const char* caption, const std::string& text, UINT type);

// The status the program ends with after such a failure.
constexpr int GL_FAILURE_EXIT_STATUS = 1;

// Texts thrown by the two-step Create operations ("Surface allocate failed", ...).
class GLTextException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
