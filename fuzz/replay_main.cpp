// Replay driver for fuzz targets when libFuzzer is not used: feeds every file of the
// given corpus folders (or single files) to the target, then a bounded number of
// deterministic mutations of each, so that CTest exercises the parser's error paths.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

std::vector<uint8_t> ReadFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

void Run(const std::vector<uint8_t>& v) {
    // Copy into an exact-size heap block so that the sanitizers see reads past the end.
    std::vector<uint8_t> exact(v);
    exact.shrink_to_fit();
    LLVMFuzzerTestOneInput(exact.empty() ? nullptr : exact.data(), exact.size());
}

void Mutate(std::vector<uint8_t> v, std::mt19937& rng, int rounds) {
    for (int i = 0; i < rounds; ++i) {
        std::vector<uint8_t> m = v;
        switch (rng() % 5) {
        case 0:  // truncate
            m.resize(m.empty() ? 0 : rng() % m.size());
            break;
        case 1:  // flip bytes
            for (int k = 0; k < 4 && !m.empty(); ++k) m[rng() % m.size()] ^= uint8_t(1u << (rng() % 8));
            break;
        case 2:  // extreme bytes
            for (int k = 0; k < 4 && !m.empty(); ++k) m[rng() % m.size()] = (rng() & 1) ? 0xFF : 0x00;
            break;
        case 3:  // insert random bytes
            for (int k = 0; k < 8; ++k) m.insert(m.begin() + (m.empty() ? 0 : rng() % m.size()), uint8_t(rng()));
            break;
        default:  // duplicate a slice
            if (m.size() > 2) {
                size_t a = rng() % m.size(), n = rng() % (m.size() - a);
                m.insert(m.end(), m.begin() + a, m.begin() + a + n);
            }
            break;
        }
        Run(m);
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::filesystem::path> inputs;
    for (int i = 1; i < argc; ++i) {
        std::filesystem::path p(argv[i]);
        std::error_code ec;
        if (std::filesystem::is_directory(p, ec)) {
            for (auto& e : std::filesystem::directory_iterator(p))
                if (e.is_regular_file()) inputs.push_back(e.path());
        } else if (std::filesystem::is_regular_file(p, ec)) {
            inputs.push_back(p);
        }
    }
    std::mt19937 rng(12345);
    Run({});
    for (auto& p : inputs) {
        auto v = ReadFile(p);
        Run(v);
        Mutate(v, rng, 200);
    }
    std::printf("replayed %zu inputs\n", inputs.size());
    return 0;
}
