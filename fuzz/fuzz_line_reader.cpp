// Text lines read from a socket: the first byte picks the line limit, the rest arrives on the
// connection, which then closes. The lines read are the input's lines in order, without their
// endings and within the limit; the stream ends in Closed or TooLong, never a wait.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz_loopback.h"
#include "platform/LineReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using platform::LineReader;
    if (size == 0 || size > fuzzloop::kMaxInput) return 0;
    const size_t maxLine = data[0] < 128 ? data[0] : 4096;
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    platform::TcpSocket socket;
    if (!socket.Connect("127.0.0.1", fuzzloop::Loopback().Port(), 1000)) return 0;
    if (!fuzzloop::Loopback().Serve(data + 1, size - 1)) return 0;

    LineReader reader(socket, maxLine);
    std::string line;
    size_t offset = 0;
    LineReader::Result result;
    while ((result = reader.ReadLine(line, 5000)) == LineReader::Result::Line) {
        if (line.size() > maxLine || text.compare(offset, line.size(), line) != 0) std::abort();
        offset += line.size();
        if (text.compare(offset, 1, "\n") == 0) offset += 1;
        else if (text.compare(offset, 2, "\r\n") == 0) offset += 2;
        else std::abort();
    }
    if (result == LineReader::Result::Closed && text.find('\n', offset) != std::string::npos) std::abort();
    if (result != LineReader::Result::Closed && result != LineReader::Result::TooLong) std::abort();
    return 0;
}
