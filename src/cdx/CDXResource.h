// Reader of the packed resource archives (".wad"): a headed directory layout and a plain
// layout, entries handed out as a temporary file, a packed bitmap or a text.
// Archives are files beside the program: every count, offset and size is checked against
// the file before it is followed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>

namespace cdx {

class CDXResource {
public:
    static constexpr uint32_t kMagic = 0x43445852;  // "RXDC" in file order
    static constexpr int kPlain = 1;
    static constexpr int kDirectory = 3;
    static constexpr const char* kTempFile = "CDX.TMP";

    CDXResource();
    ~CDXResource();
    CDXResource(const CDXResource&) = delete;
    CDXResource& operator=(const CDXResource&) = delete;

    // 1 when the archive is ready for look-ups, 0 on failure (also while one is open).
    int Open(const char* path);
    // Extracts the entry into "CDX.TMP" in the working directory; returns that path or null.
    const char* GetFile(const char* name);
    // The entry without its 14-byte file header (a packed bitmap), owned by the archive
    // until the next OpenDIB or Close. size, when given, receives its length.
    uint8_t* OpenDIB(const char* name, std::size_t* size = nullptr);
    // The whole entry and a NUL, owned by the archive until the next OpenText or Close.
    char* OpenText(const char* name);
    // Closes the archive; the object may open one again afterwards.
    void Close();

    int Kind() const { return m_kind; }

private:
    struct Span {
        uint64_t offset = 0;
        uint64_t size = 0;
    };

    int OpenPlain(const char* path);
    int OpenDirectory(const char* path);
    int OpenHandle(const char* path);
    // Finds the entry and checks that its data lies inside the file.
    bool Find(const char* name, Span* span, uint32_t* accessTime, uint32_t* modifyTime) const;
    bool FindPlain(const char* name, Span* span) const;
    bool FindDirectory(const char* name, Span* span, uint32_t* accessTime, uint32_t* modifyTime) const;
    bool ReadAt(uint64_t offset, uint8_t* buffer, uint64_t size);
    void CloseWrite();

    std::unique_ptr<uint8_t[]> m_plainTable;
    int m_readHandle = -1;   // -1: none (0 is a valid descriptor here)
    int m_writeHandle = -1;
    uint32_t m_plainCount = 0;
    std::FILE* m_headerStream = nullptr;
    int m_kind = 0;
    uint32_t m_headerCount = 0;
    std::unique_ptr<uint8_t[]> m_directoryTable;
    std::unique_ptr<char[]> m_text;
    std::unique_ptr<uint8_t[]> m_bitmap;
    uint64_t m_fileSize = 0;
};

}  // namespace cdx
