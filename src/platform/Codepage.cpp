/*
 * Converts text between code page 950 and UTF-8 through iconv, putting a replacement wherever the
 * input cannot be converted. Both functions share Converter::Run and differ in the callback that
 * writes the replacement and decides how much input to skip.
 */
#include "platform/Codepage.h"

#include <iconv.h>

#include <cerrno>
#include <stdexcept>

namespace platform {
namespace {

// One converter per thread and direction: an iconv descriptor carries state.
class Converter {
public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {
        // Throwing here means the destructor does not run, so iconv_close never receives the
        // failed handle.
        if (cd_ == reinterpret_cast<iconv_t>(-1))
            throw std::runtime_error(std::string("iconv cannot convert ") + from + " to " + to);
    }
    ~Converter() { iconv_close(cd_); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // Converts, calling `bad` for each input position that cannot be converted; `bad`
    // appends a replacement and returns how many input bytes to skip.
    template <class Bad>
    std::string Run(std::string_view in, Bad bad) {
        std::string out;
        out.reserve(in.size() * 3 / 2 + 4);
        char* src = const_cast<char*>(in.data());
        size_t left = in.size();
        char buffer[1024];
        // The descriptor outlives the call, so each run first puts it back in its initial state.
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        while (left > 0) {
            char* dst = buffer;
            size_t room = sizeof buffer;
            size_t r = iconv(cd_, &src, &left, &dst, &room);
            out.append(buffer, static_cast<size_t>(dst - buffer));
            if (r != static_cast<size_t>(-1)) continue;
            // The buffer was merely full; its content is already in out, and the loop goes on with
            // the remaining input.
            if (errno == E2BIG) continue;
            size_t skip = bad(out, std::string_view(src, left));
            // Forces progress: a skip of 0 would loop forever, and one beyond left would make left
            // wrap around.
            if (skip == 0 || skip > left) skip = left;
            src += skip;
            left -= skip;
            iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        }
        return out;
    }

private:
    iconv_t cd_;
};

size_t Utf8SequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return 4;
    return 1;
}

}  // namespace

std::string Cp950ToUtf8(std::string_view big5) {
    thread_local Converter converter("UTF-8", "CP950");
    return converter.Run(big5, [](std::string& out, std::string_view) {
        out += "\xEF\xBF\xBD";  // U+FFFD
        return size_t{1};
    });
}

std::string Utf8ToCp950(std::string_view utf8) {
    thread_local Converter converter("CP950", "UTF-8");
    return converter.Run(utf8, [](std::string& out, std::string_view rest) {
        out += '?';
        size_t n = Utf8SequenceLength(static_cast<unsigned char>(rest[0]));
        // Only real continuation bytes are skipped with their lead. E4 41 gives '?' and skips one
        // byte, so the 'A' survives, while a complete four-byte character gives a single '?'.
        for (size_t i = 1; i < n; ++i)
            if (i >= rest.size() || (static_cast<unsigned char>(rest[i]) & 0xC0) != 0x80) return i;
        return n;
    });
}

}  // namespace platform
