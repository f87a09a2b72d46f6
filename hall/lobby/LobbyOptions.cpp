/*
 * Builds the lobby's configuration in layers, a later one overwriting an earlier: built-in values,
 * the game directory from the environment, settings files, then the command line.
 * ParseLobbyOptions drives this and hands each settings text to ApplyLobbySettings; both write
 * into the same LobbyOptions and share the helpers for numbers, emotion slots and Big5 texts.
 * Answer texts and session values are converted on the way in, while paths and program arguments
 * keep their bytes. After a failure `out` may be partly filled, so the caller must not use it.
 */
#include "hall/lobby/LobbyOptions.h"

#include <cstdlib>
#include <sstream>

#include "platform/Codepage.h"
#include "platform/FileSystem.h"
#include "platform/SettingsStore.h"

#ifndef KOVA_DEFAULT_GAME_PROGRAM
#define KOVA_DEFAULT_GAME_PROGRAM "kova"
#endif
#ifndef KOVA_DEFAULT_GAME_DIR
#define KOVA_DEFAULT_GAME_DIR "."
#endif

// The extern declaration in the header gives this constant external linkage; without that include
// it would be local to this file and main.cpp would not link. A new option needs a line here as
// well as a branch in ParseLobbyOptions.
const char* const kLobbyHelp =
    "usage: kova-lobby [options] [-- game options...]\n"
    "The hall's lobby and rule-settings windows for the game program: owns the windows\n"
    "\"TQORZone\"/\"QORZone\" and \"Lumo麻將館規則設定\", answers their requests, sends the alive notice,\n"
    "and starts the game program in its working directory (the parent holds env.ini,\n"
    "Picture/ and patch/). Ends with the game program's exit status.\n"
    "\n"
    "answers:\n"
    "  --state TEXT        registration answer (27), default 4\n"
    "  --join TEXT         join text (12)\n"
    "  --names TEXT        first name list (22)\n"
    "  --block TEXT        block list (23), names separated by blanks\n"
    "  --zone TEXT         zone name (101)\n"
    "  --command TEXT      the table's command text (102), default match\n"
    "  --owner             the command text of a new table (its 12 fields)\n"
    "  --emotion N=TEXT    emotion text of slot N (1 to 14) for request 30\n"
    "  --no-rule-window    no rule-settings window\n"
    "  --alive MS          alive notice (24) every MS milliseconds, 0 for none (10000)\n"
    "  --hang-on CODE      stop answering (the window blocks) when request CODE arrives\n"
    "game:\n"
    "  --game PATH         the game program (the kova built beside this program)\n"
    "  --game-dir DIR      its working directory\n"
    "  --no-start          only the windows\n"
    "session (passed to the game's session library):\n"
    "  --host H --port P --uid U --nickname N --kind K --joindata D\n"
    "  --session-file F    its settings file\n"
    "  --settings FILE     all of the above from a file: [lobby] state= join= names= block= zone=\n"
    "                      command= emotion1..14= rule_window= alive=; [game] program= dir= args=;\n"
    "                      [session] host= port= uid= nickname= kind= joindata= file=\n"
    "commands on standard input: vanish, appear, alive, quit; signals: SIGUSR1 vanish, SIGUSR2\n"
    "appear, SIGTERM and SIGINT quit\n";

namespace {

// Texts arrive in UTF-8 (terminal, files); the system's are Big5.
std::string Big5(const std::string& s) { return platform::Utf8ToCp950(s); }

// Takes plain decimal digits, with no sign or blanks. The limit of nine digits caps the value at
// 999999999, which fits a 32-bit unsigned, so strtoul cannot overflow. `out` is untouched on
// failure.
bool ParseUnsigned(const std::string& s, unsigned& out) {
    if (s.empty() || s.size() > 9 || s.find_first_not_of("0123456789") != std::string::npos) return false;
    out = unsigned(std::strtoul(s.c_str(), nullptr, 10));
    return true;
}

// Slots count from 1 in the options and from 0 in the array: "14" lands in emotions[13], while "0"
// and "15" are refused before anything is written.
bool SetEmotion(const std::string& slot, const std::string& text, LobbyOptions& out) {
    unsigned n = 0;
    if (!ParseUnsigned(slot, n) || n < 1 || n > 14) return false;
    out.emotions[n - 1] = Big5(text);
    return true;
}

// Splits at runs of whitespace and knows no quotes, so an argument containing a blank cannot come
// from args=; after -- on the command line it can.
std::vector<std::string> Words(const std::string& s) {
    std::istringstream in(s);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

// Accepted on the command line as --host, --port and so on. The [session] section is not checked
// against this list.
const char* const kSessionKeys[] = {"host", "port", "uid", "nickname", "kind", "joindata"};

}  // namespace

// The order of the fields is the format: Point is 100, Time is 15, File is the .scr path. A blank
// inside a value would make thirteen fields.
std::string OwnerCommandText() {
    // Type Di Tai Cycle Point Time Net Rate View File Name GuoZhuang
    return "0 1 6 1 100 15 0 1 1 resource\\gamedetail.scr Kova 1";
}

// Entries take effect as they are met, and the first bad one stops the reading with those before
// it already applied. `return error = ..., false` stores the message, then returns the value after
// the comma.
bool ApplyLobbySettings(const std::string& text, LobbyOptions& out, std::string& error) {
    auto parsed = platform::SettingsStore::Parse(text);
    if (!parsed) return error = "the settings file is not [section] and name=value lines", false;
    auto& sections = *parsed;
    // A known name with a malformed value fails its own test and drops through to the last branch,
    // so alive=10s and emotion15=x both end as errors. command=owner is a keyword here, whereas
    // --command owner is kept as literal text. rule_window is on for every value except 0 and off.
    for (const auto& [name, value] : sections["lobby"]) {
        if (name == "state") out.state = Big5(value);
        else if (name == "join") out.joinText = Big5(value);
        else if (name == "names") out.nameList = Big5(value);
        else if (name == "block") out.blockList = Big5(value);
        else if (name == "zone") out.zoneName = Big5(value);
        else if (name == "command") out.commandText = value == "owner" ? OwnerCommandText() : Big5(value);
        else if (name == "rule_window") out.ruleWindow = value != "0" && value != "off";
        else if (name == "alive" && ParseUnsigned(value, out.aliveMs)) continue;
        else if (name.compare(0, 7, "emotion") == 0 && SetEmotion(name.substr(7), value, out)) continue;
        else return error = "unknown or bad [lobby] entry " + name, false;
    }
    for (const auto& [name, value] : sections["game"]) {
        if (name == "program") out.gameProgram = value;
        else if (name == "dir") out.gameDir = value;
        else if (name == "args") out.gameArgs = Words(value);
        else return error = "unknown [game] entry " + name, false;
    }
    // `file` stays out of the map; the other names become its keys unchanged.
    for (const auto& [name, value] : sections["session"]) {
        if (name == "file") out.sessionFile = value;
        else out.session[name] = Big5(value);
    }
    return true;
}

// Goes through argv twice, settings files first wherever they stand, so `--state 5 --settings F`
// ends with state 5 even if F sets another.
bool ParseLobbyOptions(int argc, char** argv, LobbyOptions& out, std::string& error, bool& help) {
    help = false;
    out.gameProgram = KOVA_DEFAULT_GAME_PROGRAM;
    // Unset and empty both fall back to the built-in directory. This comes before the settings are
    // read, so that dir= and --game-dir can replace it.
    const char* dir = std::getenv("KOVA_GAME_DIR");
    out.gameDir = dir && *dir ? dir : KOVA_DEFAULT_GAME_DIR;
    std::vector<std::string> args(argv + 1, argv + argc);
    // Several files are applied in order. The bound leaves out the last argument, so a --settings
    // without a file name is reported by the second pass as a missing value.
    for (size_t i = 0; i + 1 < args.size(); ++i) {
        if (args[i] != "--settings") continue;
        std::string text;
        if (!platform::ReadTextFile(args[i + 1], text)) return error = "cannot read " + args[i + 1], false;
        if (!ApplyLobbySettings(text, out, error)) return false;
    }
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Moves `i` past the value, so that it is not read as an option in the next round. `a` was
        // bound before the move and still names the option.
        auto value = [&](std::string& v) {
            if (i + 1 >= args.size()) return false;
            v = args[++i];
            return true;
        };
        std::string v;
        if (a == "--help" || a == "-h") {
            help = true;
            return true;
        } else if (a == "--") {
            // Replaces args= from a settings file instead of adding to it. With `--state 5 --
            // --headless`, i is 2 and everything from index 3 on goes to the game.
            out.gameArgs.assign(args.begin() + long(i) + 1, args.end());
            break;
        } else if (a == "--owner") {
            out.commandText = OwnerCommandText();
        } else if (a == "--no-rule-window") {
            out.ruleWindow = false;
        } else if (a == "--no-start") {
            out.startGame = false;
        } else if (!value(v)) {
            // Options without a value must be tested above this branch, because value(v) consumes
            // the next argument as soon as it is called.
            return error = "unknown option or missing value: " + a, false;
        } else if (a == "--settings") {
            continue;  // read first
        } else if (a == "--state") out.state = Big5(v);
        else if (a == "--join") out.joinText = Big5(v);
        else if (a == "--names") out.nameList = Big5(v);
        else if (a == "--block") out.blockList = Big5(v);
        else if (a == "--zone") out.zoneName = Big5(v);
        else if (a == "--command") out.commandText = Big5(v);
        else if (a == "--game") out.gameProgram = v;
        else if (a == "--game-dir") out.gameDir = v;
        else if (a == "--session-file") out.sessionFile = v;
        else if (a == "--hang-on") {
            if (!ParseUnsigned(v, out.hangOn)) return error = "bad --hang-on " + v, false;
        } else if (a == "--alive") {
            if (!ParseUnsigned(v, out.aliveMs)) return error = "bad --alive " + v, false;
        } else if (a == "--emotion") {
            // Splits at the first '=', so `3=a=b` gives slot 3 the text a=b.
            size_t eq = v.find('=');
            if (eq == std::string::npos || !SetEmotion(v.substr(0, eq), v.substr(eq + 1), out))
                return error = "bad --emotion " + v + " (N=TEXT, N 1 to 14)", false;
        } else {
            // `--port 7000` matches "--" plus the key and sets session["port"]. The comma puts
            // both assignments under the one `if`.
            bool session = false;
            for (const char* key : kSessionKeys)
                if (a == std::string("--") + key) out.session[key] = Big5(v), session = true;
            if (!session) return error = "unknown option " + a, false;
        }
    }
    return true;
}
