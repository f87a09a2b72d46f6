// kova-soundkit: writes the sound set of the default resources (effects, music, voices)
// into a folder, the same bytes on every run.
#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "BackgroundMusic.h"
#include "EffectSounds.h"
#include "FluidRender.h"
#include "SpeechRender.h"
#include "VoiceTable.h"
#include "WaveFile.h"
#include "platform/FileSystem.h"

namespace soundkit {
namespace {

// A jobs value of 0 means that none was given, and Run picks the number of threads.
struct Options {
    std::string out, voices, soundFont;
    unsigned jobs = 0;
};

// Each job writes one file and says why when it cannot.
using Job = std::function<bool(std::string* error)>;

bool Write(const std::string& path, const Pcm& pcm, std::string* error) {
    if (WriteWave(path, pcm)) return true;
    *error = "cannot write " + path;
    return false;
}

void Usage() {
    std::puts(
        "usage: kova-soundkit --out DIR --voices voices.tsv --soundfont GM.sf2 [--jobs N]\n"
        "Writes the game's sounds into DIR: the effects m01-m10, the music bgm01-bgm03 and the\n"
        "voice folders listed in voices.tsv, as 16-bit PCM waves with the 44-byte header.\n"
        "Needs espeak-ng and fluidsynth on PATH.");
}

// Apart from --help, options come in pairs of name and value, so a name at the very end fails. A
// --jobs value below 1 or not a number becomes 1, which keeps 0 free for "not given".
bool ParseOptions(int argc, char** argv, Options* o) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--help") {
            Usage();
            std::exit(0);
        }
        if (i + 1 >= argc) return false;
        const std::string v = argv[++i];
        if (a == "--out") o->out = v;
        else if (a == "--voices") o->voices = v;
        else if (a == "--soundfont") o->soundFont = v;
        else if (a == "--jobs") o->jobs = unsigned(std::max(1, std::atoi(v.c_str())));
        else return false;
    }
    return !o->out.empty() && !o->voices.empty() && !o->soundFont.empty();
}

// The jobs hold the options and pieces by reference, so both must outlive the run; the work
// folder's name is copied into each job.
std::vector<Job> MusicJobs(const Options& o, const std::string& work) {
    std::vector<Job> jobs;
    for (const Piece& p : BackgroundMusic())
        jobs.push_back([&o, &p, work](std::string* error) {
            Pcm pcm;
            // Write runs only after a successful rendering, so a failed one leaves its own reason
            // in error and no wave is written.
            return RenderLoop(p, o.soundFont, work, &pcm, error) && Write(o.out + "/" + p.file, pcm, error);
        });
    return jobs;
}

// The sound is made inside the job, so the synthesis is spread over the threads too and not done
// while the list is built.
std::vector<Job> EffectJobs(const Options& o) {
    std::vector<Job> jobs;
    for (const EffectSound& e : EffectSounds())
        jobs.push_back([&o, &e](std::string* error) {
            const Track t = e.make();
            return Write(o.out + "/" + e.file, ToPcm({&t}), error);
        });
    return jobs;
}

// Jobs point into table.lines, so the table must stay unchanged until RunJobs returns. Lines of a
// kind that is not spoken get no job and do not count as files.
std::vector<Job> VoiceJobs(const Options& o, const VoiceTable& table) {
    std::vector<Job> jobs;
    for (const VoiceLine& line : table.lines) {
        if (!VoiceTable::Spoken(line.kind)) continue;
        jobs.push_back([&o, &table, &line](std::string* error) {
            Pcm pcm;
            const std::string path = table.Path(line);
            // The comma puts the file's path before the reason and then returns false.
            if (!Speak(SettingsFor(table, line), line.text, &pcm, error)) return *error = path + ": " + *error, false;
            return Write(o.out + "/" + path, pcm, error);
        });
    }
    return jobs;
}

// Runs the jobs on `threads` threads, in list order as far as threads are free; false when
// any failed (each failure is reported).
bool RunJobs(const std::vector<Job>& jobs, unsigned threads) {
    // Threads share this counter instead of a queue.
    std::atomic<size_t> next{0};
    std::atomic<bool> ok{true};
    std::mutex report;
    auto work = [&] {
        // The atomic increment hands each index to one thread; a thread stops when its index is
        // past the end. A failure does not stop the other jobs, so one run reports them all.
        for (size_t i; (i = next++) < jobs.size();) {
            std::string error;
            if (!jobs[i](&error)) {
                // The lock keeps messages from different threads from mixing; the error text
                // itself belongs to the job.
                std::lock_guard<std::mutex> lock(report);
                std::fprintf(stderr, "kova-soundkit: %s\n", error.c_str());
                ok = false;
            }
        }
    };
    std::vector<std::thread> pool;
    for (unsigned t = 0; t < threads; ++t) pool.emplace_back(work);
    // Joined before returning, as the workers use the locals above by reference.
    for (std::thread& t : pool) t.join();
    return ok;
}

// Returns 2 when the voice table cannot be read or parsed, 1 when a later step fails and 0 when
// the jobs have all succeeded. The table is parsed before any folder is made, so a bad one leaves
// nothing behind.
int Run(const Options& o) {
    std::string text, error;
    VoiceTable table;
    if (!platform::ReadTextFile(o.voices, text)) return std::fprintf(stderr, "kova-soundkit: cannot read %s\n", o.voices.c_str()), 2;
    if (!ParseVoiceTable(text, &table, &error))
        return std::fprintf(stderr, "kova-soundkit: %s: %s\n", o.voices.c_str(), error.c_str()), 2;
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::create_directories(o.out, ec);
    // The voice folders are made here, before the threads start, so the jobs need not create them.
    for (const VoiceSlot& s : table.slots) fs::create_directories(o.out + "/" + s.dir, ec);
    std::string work = (fs::temp_directory_path(ec) / "kova-soundkit-XXXXXX").string();
    // mkdtemp replaces the X's in place, so from here on work holds the real folder name, which
    // MusicJobs must be given.
    if (!mkdtemp(work.data())) return std::fprintf(stderr, "kova-soundkit: no temporary folder\n"), 1;

    // The music first: each piece takes longest.
    std::vector<Job> jobs = MusicJobs(o, work);
    for (std::vector<Job> more : {EffectJobs(o), VoiceJobs(o, table)})
        jobs.insert(jobs.end(), more.begin(), more.end());
    // hardware_concurrency may return 0 when it does not know, which the clamp raises to 1; 16
    // cores give 8 threads. A number from --jobs is not capped.
    const unsigned threads = o.jobs ? o.jobs : std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
    const bool ok = RunJobs(jobs, threads);
    // Removed before the result is looked at, so a failed run cleans up as well.
    fs::remove_all(work, ec);
    if (!ok) return 1;
    // One job writes one file, so the number of jobs is the number of files.
    std::printf("kova-soundkit: %zu files in %s\n", jobs.size(), o.out.c_str());
    return 0;
}

}  // namespace
}  // namespace soundkit

int main(int argc, char** argv) {
    // A tool that stops reading its input early must not end this program.
    std::signal(SIGPIPE, SIG_IGN);
    soundkit::Options o;
    if (!soundkit::ParseOptions(argc, argv, &o)) {
        soundkit::Usage();
        return 2;
    }
    return soundkit::Run(o);
}
