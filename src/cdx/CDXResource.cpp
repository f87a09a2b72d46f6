/*
 * Opens an archive, keeps its entry table in memory and its file handle open, and serves entries
 * by name. Open picks the layout from the first 12 bytes and hands over to OpenPlain or
 * OpenDirectory. GetFile, OpenDIB and OpenText then share one path: Find turns a name into a
 * checked Span, and ReadAt fetches the bytes. m_kind selects the look-up, and Close returns the
 * object to its unopened state.
 */
#include "cdx/CDXResource.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <new>
#include <string>

#include "platform/FileSystem.h"

namespace cdx {
namespace {

constexpr uint64_t kHeaderSize = 12;
constexpr uint64_t kPlainEntry = 20;
// Within an entry the offset is at 0, the name at 4, the access time at 264, the modify time at
// 268 and the size at 272.
constexpr uint64_t kDirectoryEntry = 276;
// Only this many characters are compared, even in the directory layout, whose times start much
// further on.
constexpr std::size_t kNameLength = 13;
constexpr uint64_t kFileHeader = 14;

// Built byte by byte, so neither alignment nor host byte order matters: 52 58 44 43 gives
// 0x43445852, which is kMagic.
uint32_t Le32(const uint8_t* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

char Lower(char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; }

// Compares at most 13 characters, ASCII letters without regard to case; the field may
// hold 13 characters without a NUL.
bool NameMatches(const char* wanted, const uint8_t* field) {
    // A wanted name shorter than the field ends the loop at its NUL, by match or mismatch, so it
    // is never read beyond that. Longer names match on their first 13 characters:
    // "longfilename1.bmp" finds "longfilename1".
    for (std::size_t i = 0; i < kNameLength; ++i) {
        char a = wanted[i], b = char(field[i]);
        if (Lower(a) != Lower(b)) return false;
        if (a == '\0') return true;
    }
    return true;
}

// "resource\tpi.ini" -> "tpi.ini"; both separators count.
const char* BareName(const char* name) {
    const char* bare = name;
    for (const char* p = name; *p; ++p)
        if (*p == '\\' || *p == '/' || *p == ':') bare = p + 1;
    return bare;
}

// read may deliver less than asked, so the loop goes on until the buffer is full. An interrupted
// call is repeated; end of file before that point is a failure.
bool ReadAll(int fd, uint8_t* buffer, uint64_t size) {
    while (size > 0) {
        // Pieces of at most 1 GiB keep each request within what a signed result can report.
        std::size_t chunk = size > (1u << 30) ? (1u << 30) : std::size_t(size);
        ssize_t got = ::read(fd, buffer, chunk);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return false;
        buffer += got;
        size -= uint64_t(got);
    }
    return true;
}

// The counterpart of ReadAll: short writes are continued, and a write that makes no progress
// fails.
bool WriteAll(int fd, const uint8_t* buffer, uint64_t size) {
    while (size > 0) {
        std::size_t chunk = size > (1u << 30) ? (1u << 30) : std::size_t(size);
        ssize_t put = ::write(fd, buffer, chunk);
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) return false;
        buffer += put;
        size -= uint64_t(put);
    }
    return true;
}

// Resetting to -1 makes a second call harmless; otherwise it could close an unrelated file that
// had been given the same number.
void CloseFd(int* fd) {
    if (*fd >= 0) ::close(*fd);
    *fd = -1;
}

}  // namespace

CDXResource::CDXResource() = default;

CDXResource::~CDXResource() { Close(); }

int CDXResource::Open(const char* path) {
    // A non-zero kind means an archive is already open; Close must come first.
    if (!path || !*path || m_kind != 0) return 0;
    const std::string native = platform::ResolvePath(path);
    // path now points into native, which outlives the calls below that use it.
    path = native.c_str();
    m_headerStream = std::fopen(path, "rb");
    if (!m_headerStream) return 0;
    uint8_t header[kHeaderSize];
    // Both layouts need at least 12 bytes, since this read comes before the layout is known.
    if (std::fread(header, 1, sizeof header, m_headerStream) != sizeof header) {
        std::fclose(m_headerStream);
        m_headerStream = nullptr;
        return 0;
    }
    // Without the magic number the file is taken as a plain archive, and its first four bytes are
    // read again as the entry count.
    if (Le32(header) != kMagic) {
        m_kind = kPlain;
        std::fclose(m_headerStream);
        m_headerStream = nullptr;
        return OpenPlain(path);
    }
    m_kind = int(Le32(header + 4));
    m_headerCount = Le32(header + 8);
    if (m_kind == kDirectory) {
        std::fclose(m_headerStream);
        m_headerStream = nullptr;
        return OpenDirectory(path);
    }
    return 1;  // another kind: opens, but serves nothing
}

int CDXResource::OpenHandle(const char* path) {
    m_readHandle = ::open(path, O_RDONLY | O_CLOEXEC);
    if (m_readHandle < 0) return 0;
    struct stat st;
    // Only a regular file has a size that offsets can be checked against, so folders and pipes are
    // refused.
    if (::fstat(m_readHandle, &st) != 0 || !S_ISREG(st.st_mode)) {
        Close();
        return 0;
    }
    m_fileSize = uint64_t(st.st_size);
    return 1;
}

int CDXResource::OpenPlain(const char* path) {
    if (!OpenHandle(path)) return 0;
    uint8_t count[4];
    if (!ReadAt(0, count, 4)) {
        Close();
        return 0;
    }
    m_plainCount = Le32(count);
    // A table that the file cannot hold is refused before anything is allocated.
    uint64_t bytes = uint64_t(m_plainCount) * kPlainEntry;
    // The first test keeps the subtraction from wrapping on a very short file.
    if (m_fileSize < 4 || bytes > m_fileSize - 4) {
        m_plainCount = 0;
        Close();
        return 0;
    }
    // Allocation failure becomes a return of 0 instead of an exception.
    m_plainTable.reset(new (std::nothrow) uint8_t[bytes ? bytes : 1]);
    if (!m_plainTable || !ReadAt(4, m_plainTable.get(), bytes)) {
        m_plainTable.reset();
        m_plainCount = 0;
        Close();
        return 0;
    }
    return 1;
}

int CDXResource::OpenDirectory(const char* path) {
    if (!OpenHandle(path)) return 0;
    // The 64-bit product cannot wrap, even for a count of 0xFFFFFFFF.
    uint64_t bytes = uint64_t(m_headerCount) * kDirectoryEntry;
    if (m_fileSize < kHeaderSize || bytes > m_fileSize - kHeaderSize) {
        m_headerCount = 0;
        Close();
        return 0;
    }
    m_directoryTable.reset(new (std::nothrow) uint8_t[bytes ? bytes : 1]);
    if (!m_directoryTable || !ReadAt(kHeaderSize, m_directoryTable.get(), bytes)) {
        m_directoryTable.reset();
        m_headerCount = 0;
        Close();
        return 0;
    }
    return 1;
}

bool CDXResource::FindPlain(const char* name, Span* span) const {
    if (!m_plainTable || m_plainCount < 2) return false;
    // The last record only marks where the data ends. With a count of 3, records 0 and 1 can be
    // found, and the offset in record 2 closes entry 1.
    for (uint32_t i = 0; i + 1 < m_plainCount; ++i) {
        const uint8_t* e = m_plainTable.get() + uint64_t(i) * kPlainEntry;
        if (!NameMatches(name, e + 4)) continue;
        // An entry's size is not stored: offsets 100 and 250 in neighbouring records give 150
        // bytes.
        uint64_t begin = Le32(e), end = Le32(e + kPlainEntry);
        // The size is the distance to the next offset: it must not run backwards or past the end.
        if (end < begin || end > m_fileSize) return false;
        span->offset = begin;
        span->size = end - begin;
        return true;
    }
    return false;
}

bool CDXResource::FindDirectory(const char* name, Span* span, uint32_t* accessTime,
                                uint32_t* modifyTime) const {
    if (!m_directoryTable) return false;
    for (uint32_t i = 0; i < m_headerCount; ++i) {
        const uint8_t* e = m_directoryTable.get() + uint64_t(i) * kDirectoryEntry;
        // The first match decides: if its range is bad, the search ends without trying a later
        // entry of the same name.
        if (!NameMatches(name, e + 4)) continue;
        uint64_t begin = Le32(e), size = Le32(e + 272);
        // begin is tested first so that the subtraction cannot wrap.
        if (begin > m_fileSize || size > m_fileSize - begin) return false;
        span->offset = begin;
        span->size = size;
        if (accessTime) *accessTime = Le32(e + 264);
        if (modifyTime) *modifyTime = Le32(e + 268);
        return true;
    }
    return false;
}

bool CDXResource::Find(const char* name, Span* span, uint32_t* accessTime, uint32_t* modifyTime) const {
    if (!name || !*name) return false;
    // The plain layout has no times, so the callers' time variables stay as they were.
    if (m_kind == kPlain) return FindPlain(name, span);
    if (m_kind == kDirectory) return FindDirectory(name, span, accessTime, modifyTime);
    return false;
}

bool CDXResource::ReadAt(uint64_t offset, uint8_t* buffer, uint64_t size) {
    if (m_readHandle < 0) return false;
    // Seeking moves the handle's one file position, so two reads on the same object must not
    // overlap.
    if (::lseek(m_readHandle, off_t(offset), SEEK_SET) == off_t(-1)) return false;
    return ReadAll(m_readHandle, buffer, size);
}

void CDXResource::CloseWrite() { CloseFd(&m_writeHandle); }

// The name is matched as given, without the folder stripping of OpenDIB and OpenText. The previous
// temporary file is removed before the look-up, so a failed call leaves no old entry behind. One
// entry exists on disk at a time: the next GetFile replaces it and Close deletes it.
const char* CDXResource::GetFile(const char* name) {
    if (!name || !*name) return nullptr;
    ::unlink(kTempFile);
    Span span;
    uint32_t accessTime = 0, modifyTime = 0;
    if (!Find(name, &span, &accessTime, &modifyTime)) return nullptr;
    std::unique_ptr<uint8_t[]> data(new (std::nothrow) uint8_t[span.size ? span.size : 1]);
    if (!data || !ReadAt(span.offset, data.get(), span.size)) return nullptr;
    // A link or file planted under the name after the unlink is never followed or reused.
    m_writeHandle = ::open(kTempFile, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (m_writeHandle < 0) return nullptr;
    bool ok = WriteAll(m_writeHandle, data.get(), span.size);
    // Only directory entries carry times. They are set after the data is written, because writing
    // would change the modify time again.
    if (ok && m_kind == kDirectory) {
        struct timespec times[2];
        times[0].tv_sec = time_t(accessTime);
        times[0].tv_nsec = 0;
        times[1].tv_sec = time_t(modifyTime);
        times[1].tv_nsec = 0;
        ::futimens(m_writeHandle, times);
    }
    // Closed before the path is returned, so the caller opens a finished file.
    CloseWrite();
    if (!ok) {
        ::unlink(kTempFile);
        return nullptr;
    }
    return kTempFile;
}

uint8_t* CDXResource::OpenDIB(const char* name, std::size_t* size) {
    if (size) *size = 0;
    // The old bitmap is freed before the look-up, so earlier pointers become invalid even if this
    // call fails.
    m_bitmap.reset();
    if (!name) return nullptr;
    Span span;
    // The length test must precede the subtraction below: an entry of 1078 bytes yields 1064, one
    // of 10 would wrap.
    if (!Find(BareName(name), &span, nullptr, nullptr) || span.size < kFileHeader) return nullptr;
    uint64_t bytes = span.size - kFileHeader;
    m_bitmap.reset(new (std::nothrow) uint8_t[bytes ? bytes : 1]);
    if (!m_bitmap || !ReadAt(span.offset + kFileHeader, m_bitmap.get(), bytes)) {
        m_bitmap.reset();
        return nullptr;
    }
    if (size) *size = std::size_t(bytes);
    return m_bitmap.get();
}

char* CDXResource::OpenText(const char* name) {
    // Invalidates the previous text, whether or not the new one is found.
    m_text.reset();
    if (!name) return nullptr;
    Span span;
    if (!Find(BareName(name), &span, nullptr, nullptr)) return nullptr;
    // One extra byte holds the closing NUL, so even an empty entry gives a valid string.
    m_text.reset(new (std::nothrow) char[span.size + 1]);
    if (!m_text) return nullptr;
    m_text[span.size] = '\0';
    if (!ReadAt(span.offset, reinterpret_cast<uint8_t*>(m_text.get()), span.size)) {
        m_text.reset();
        return nullptr;
    }
    return m_text.get();
}

void CDXResource::Close() {
    // Tests m_kind before it is cleared below, so closing an unopened object leaves the temporary
    // file alone.
    if (m_kind == kPlain || m_kind == kDirectory) ::unlink(kTempFile);
    CloseFd(&m_readHandle);
    CloseWrite();
    if (m_headerStream) std::fclose(m_headerStream);
    m_headerStream = nullptr;
    m_text.reset();
    m_bitmap.reset();
    // Forget the archive too, so that the object can open one again.
    m_kind = 0;
    m_plainCount = m_headerCount = 0;
    m_plainTable.reset();
    m_directoryTable.reset();
    m_fileSize = 0;
}

}  // namespace cdx
