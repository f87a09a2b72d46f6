/*
 * Wraps archive look-ups with two failure styles: GetFile throws, while the text and bitmap
 * look-ups return null. A null name counts as a missing entry in each of them. The free functions
 * at the end build on these, one adding retries and the other cutting a path down to its entry
 * name.
 */
#include "widgets/GLResource.h"

#include <cstring>

#include "foundation/TraceLog.h"
#include "platform/Clock.h"
#include "widgets/GLFatal.h"

GLResource::GLResource(const char* path) : m_strName(path ? path : "") {
    if (path) m_Resource.Open(path);
}

GLResource::~GLResource() { m_Resource.Close(); }

const char* GLResource::GetFile(const char* name) {
    TraceLog(0, "(GetFile)");
    const char* r = name ? m_Resource.GetFile(name) : nullptr;
    TraceLog(0, "(GetFile) after buf = m_Resource.GetFile(FileName)");
    if (!r) throw GLTextException(std::string("GLResource::GetFile ") + (name ? name : "") + " fail!");
    TraceLog(0, "(GetFile) return buf");
    return r;
}

char* GLResource::ExtractStream(const char* name) {
    return name ? m_Resource.OpenText(name) : nullptr;
}

uint8_t* GLResource::GetDIB(const char* name, std::size_t* size) {
    return name ? m_Resource.OpenDIB(name, size) : nullptr;
}

char* ExtractStreamRetry(GLResource* archive, const char* name) {
    char* text = archive ? archive->ExtractStream(name) : nullptr;
    // Six tries in all, so a missing entry blocks the caller for about half a second. A null
    // archive skips straight to the failure box.
    for (int retries = 0; archive && !text && retries < 5; ++retries) {
        platform::Sleep(100);
        text = archive->ExtractStream(name);
    }
    if (!text) GLShowFailure("錯誤", std::string("ExtractStream(") + (name ? name : "") + ")", MB_ICONERROR);
    return text;
}

const char* OpenResourceFile(GLResource* archive, const char* path) {
    std::string p = path ? path : "";
    size_t cut = p.find_last_of("\\/:");
    std::string file = cut == std::string::npos ? p : p.substr(cut + 1);
    if (!archive) throw GLTextException("GLResource::GetFile " + file + " fail!");
    return archive->GetFile(file.c_str());
}
