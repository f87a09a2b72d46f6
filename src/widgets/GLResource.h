// An opened resource archive with a name and the toolkit's failure rules for extraction.
#pragma once

#include <cstdint>
#include <string>

#include "cdx/CDXResource.h"

class GLResource {
public:
    // An archive that cannot be opened gives a wrapper on which every look-up fails.
    explicit GLResource(const char* path);
    virtual ~GLResource();
    GLResource(const GLResource&) = delete;
    GLResource& operator=(const GLResource&) = delete;

    // Extracts the entry to the one temporary file and returns its path; throws a
    // GLTextException "GLResource::GetFile <name> fail!" when it cannot.
    const char* GetFile(const char* name);
    // The entry's text and a NUL, owned by the archive until its next ExtractStream; null
    // when missing.
    char* ExtractStream(const char* name);
    // The entry as a packed bitmap, owned by the archive until its next GetDIB; null when
    // missing. size, when given, receives its length.
    uint8_t* GetDIB(const char* name, std::size_t* size = nullptr);

    cdx::CDXResource* GetResource() { return &m_Resource; }
    const char* GetName() const { return m_strName.c_str(); }

private:
    cdx::CDXResource m_Resource;
    std::string m_strName;
};

// ExtractStream with up to five retries 100 ms apart; after that a box and null.
char* ExtractStreamRetry(GLResource* archive, const char* name);
// The entry named by the path's last component, extracted to the temporary file (throws as
// GLResource::GetFile).
const char* OpenResourceFile(GLResource* archive, const char* path);
