/*
 * Shows failures in a message box and, for fatal ones, runs a replaceable exit handler before
 * ending the process.
 */
#include "widgets/GLFatal.h"

#include <atomic>
#include <cstdlib>

#include "platform/MessageBox.h"

namespace {
std::atomic<GLExitHandler> g_exitHandler{nullptr};
}

GLExitHandler GLSetExitHandler(GLExitHandler handler) { return g_exitHandler.exchange(handler); }

void GLShowFailure(const char* caption, const std::string& text, UINT type) {
    platform::MessageBox(nullptr, text, caption, type);
}

void GLFailAndExit(const char* caption, const std::string& text, UINT type) {
    GLShowFailure(caption, text, type);
    // One load into h serves both the test and the call, so a concurrent exchange cannot slip a
    // null between them.
    if (GLExitHandler h = g_exitHandler.load()) h(GL_FAILURE_EXIT_STATUS, text);
    std::exit(GL_FAILURE_EXIT_STATUS);
}
