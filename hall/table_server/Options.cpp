/*
 * Reads the command line into an Options value, starting from defaults and ending with the data
 * files it names. Numeric options go through a table of ranges and setters, the others through a
 * chain of comparisons. File paths are only noted during the loop and read after it, once the
 * arguments themselves have proved valid. The result is built in a local copy, so a failed parse
 * leaves the caller's Options as it was and gives the reason in `error`.
 */
#include "table_server/Options.h"

#include <functional>

#include "table_server/MessageText.h"

namespace table {

// The defaults and ranges here are plain text, not taken from the code that applies them, so a
// change to either has to be made in both places.
const char* const kUsage =
    "usage: kova-table-server [options]\n"
    "\n"
    "Runs one four-seat mahjong table on 127.0.0.1 over the table protocol, with computer\n"
    "players in the seats no one takes. The first line on standard output is the port.\n"
    "\n"
    "  --port N             listen on 127.0.0.1:N (default 7700; 0 picks a free port)\n"
    "  --computers N        N computer players from the start (0 to 4); the first game then\n"
    "                       starts as soon as the table is full, without the owner's ready\n"
    "  --games N            end after N games (default: never)\n"
    "  --seed N             makes every shuffle and dice throw reproducible (default 1)\n"
    "  --log FILE           writes every message in and out, one line each, time-stamped\n"
    "  --dump FILE          writes the state of every hand at its end (hands, melds, flowers,\n"
    "                       river, wall count, money and score), for soak runs to compare\n"
    "  --players FILE       records: lines of 'uid nickname money character guild [medal ...]'\n"
    "  --items FILE         the item shop: lines of 'limit N' and 'item name id rate cost'\n"
    "  --fan-values FILE    fan values: 80 words, the score, then the 79 values\n"
    "  --script FILE        plays a script against one client instead of a table:\n"
    "                       lines of 'send TEXT', 'sendraw HEX' (bytes without a frame),\n"
    "                       'expect PATTERN' ('*' matches any run),\n"
    "                       'ignore PATTERN', 'timeout MS', 'sleep MS' and '# comments';\n"
    "                       exits 1 naming the first line that failed\n"
    "  --turn-timeout MS    time a human has for a turn (default: the table's Time + 2 s)\n"
    "  --claim-timeout MS   time a human has to claim a discard (default: as a turn)\n"
    "  --start-timeout MS   time the clients have for seat draw, deal, sort and items (60000)\n"
    "  --sheet-timeout MS   time the score and cycle sheets are given (15000)\n"
    "  --rise-stake M       raises the stake to M times (1.5 or 2 to 9) in every hand whose\n"
    "                       dealer has kept the deal --rise-after times in a row or more: the\n"
    "                       clients are told (SC_RISESTAKE, the raise-stake animation) before the\n"
    "                       hand's dice, which are the red ones, and each payment of the hand is\n"
    "                       M times as large (default: never raised)\n"
    "  --rise-after N       kept deals that raise the stake (1 to 99, default 1)\n"
    "  --type N --di N --tai N --cycle N --point N --time N --net N --rate N --view N\n"
    "  --guozhuang N --name TEXT --location TEXT\n"
    "                       the table's parameters (as SC_SERVERINFO sends them)\n"
    "  --help               this text\n";

namespace {

// Both bounds are inclusive. ToInt accepts at most nine digits, so an upper bound above 999999999
// could not be reached; the one for --seed sits exactly there.
bool Number(const std::string& s, long long low, long long high, long long& out) {
    int v = 0;
    if (!ToInt(s, v) || v < low || v > high) return false;
    out = v;
    return true;
}

// The multiples the clients have a raise-stake animation for, besides 1.
bool ReadRiseStake(const std::string& s, int& tenths) {
    // The multiple is held in tenths so that 1.5 stays a whole number: "1.5" gives 15 and "3"
    // gives 30. "1" is refused, as are other fractions and even "2.0", which ToInt doesn't read.
    int whole = 0;
    if (s == "1.5") tenths = 15;
    else if (ToInt(s, whole) && whole >= 2 && whole <= 9) tenths = whole * 10;
    else return false;
    return true;
}

bool LoadFile(const std::string& path, std::string& text, std::string& error) {
    if (ReadTextFile(path, text)) return true;
    // ReadTextFile reports only success or failure, so the message names both possible causes.
    error = "cannot read " + path + " (missing, or larger than 1 MiB)";
    return false;
}

}  // namespace

bool ParseOptions(const std::vector<std::string>& args, Options& out, std::string& error) {
    Options o;
    // Set before the loop so that the table has fan values even without --fan-values; a file given
    // there is read over them at the end.
    o.config.values = DefaultFanValues();
    TableParams& t = o.config.params;
    struct IntOption {
        const char* name;
        long long low, high;
        std::function<void(long long)> set;
    };
    // The setters hold references to the local `o` and to `t`, its parameters, so the table must
    // not outlive this call. Giving --computers also sets startAtOnce, even with the value 0. A
    // new numeric option needs just a row here, besides its line in the usage text.
    const std::vector<IntOption> ints = {
        {"--port", 0, 65535, [&](long long v) { o.port = static_cast<int>(v); }},
        {"--computers", 0, 4, [&](long long v) { o.config.computers = static_cast<int>(v); o.config.startAtOnce = true; }},
        {"--games", 0, 1000000, [&](long long v) { o.config.games = static_cast<int>(v); }},
        {"--seed", 0, 999999999, [&](long long v) { o.config.seed = static_cast<uint64_t>(v); }},
        {"--turn-timeout", 0, 3600000, [&](long long v) { o.config.timeouts.turnMs = v; }},
        {"--claim-timeout", 0, 3600000, [&](long long v) { o.config.timeouts.claimMs = v; }},
        {"--start-timeout", 0, 3600000, [&](long long v) { o.config.timeouts.startMs = v; }},
        {"--sheet-timeout", 0, 3600000, [&](long long v) { o.config.timeouts.sheetMs = v; }},
        {"--type", 0, 1, [&](long long v) { t.type = static_cast<int>(v); }},
        {"--di", 0, 999, [&](long long v) { t.di = static_cast<int>(v); }},
        {"--tai", 0, 999, [&](long long v) { t.tai = static_cast<int>(v); }},
        {"--cycle", 1, 16, [&](long long v) { t.cycle = static_cast<int>(v); }},
        {"--point", 0, 1000000, [&](long long v) { t.point = static_cast<int>(v); }},
        {"--time", 5, 120, [&](long long v) { t.time = static_cast<int>(v); }},
        {"--net", 0, 1000000, [&](long long v) { t.net = static_cast<int>(v); }},
        {"--rate", 1, 100, [&](long long v) { t.rate = static_cast<int>(v); }},
        {"--view", 0, 1, [&](long long v) { t.view = static_cast<int>(v); }},
        {"--guozhuang", -1, 1, [&](long long v) { t.guoZhuang = static_cast<int>(v); }},
        {"--rise-after", 1, 99, [&](long long v) { o.config.riseAfter = static_cast<int>(v); }},
    };
    // Paths wait here until the loop is over, so if an option is repeated only its last file is
    // read.
    std::string players, items, values;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Help is the one option without a value, hence the `continue` that avoids the extra step
        // at the end of the loop. Parsing goes on after it, so a wrong option elsewhere still
        // makes the call fail.
        if (a == "--help" || a == "-h") {
            o.help = true;
            continue;
        }
        // From here on an option needs a value. A last argument standing alone is refused before
        // its name is looked up, which is why the message covers both an unknown name and a
        // missing value.
        if (i + 1 >= args.size()) {
            error = "unknown option or missing value: " + a;
            return false;
        }
        // Taken as it stands, even when it begins with a dash; "--guozhuang -1" depends on that.
        const std::string& v = args[i + 1];
        bool known = false;
        for (const IntOption& opt : ints) {
            if (a != opt.name) continue;
            long long n = 0;
            // For example, "--time 4" stops here with "--time wants a number from 5 to 120".
            if (!Number(v, opt.low, opt.high, n)) {
                error = a + " wants a number from " + std::to_string(opt.low) + " to " + std::to_string(opt.high);
                return false;
            }
            opt.set(n);
            known = true;
        }
        if (!known) {
            if (a == "--log") o.logPath = v;
            else if (a == "--script") o.scriptPath = v;
            else if (a == "--dump") o.dumpPath = v;
            else if (a == "--players") players = v;
            else if (a == "--items") items = v;
            else if (a == "--fan-values") values = v;
            else if (a == "--rise-stake") {
                if (!ReadRiseStake(v, o.config.riseTenths)) {
                    error = "--rise-stake wants 1.5 or a whole number from 2 to 9";
                    return false;
                }
            }
            else if (a == "--name" || a == "--location") {
                // Message fields are separated by blanks, so a blank inside the name or location
                // would split it into two fields, and an empty one would leave its field out.
                if (v.empty() || v.size() > 64 || v.find(' ') != std::string::npos) {
                    error = a + " wants a text of 1 to 64 bytes without blanks";
                    return false;
                }
                (a == "--name" ? t.name : t.location) = v;
            } else {
                error = "unknown option: " + a;
                return false;
            }
        }
        // Steps over the value, so that it isn't read as the next option.
        ++i;
    }
    // Compared after the loop because the two options can come in either order. The defaults take
    // part as well: --di given alone is held against the default tai.
    if (t.di > t.tai) {
        error = "--di must not be above --tai";
        return false;
    }
    std::string text, why;
    // There are two sources of failure: LoadFile writes a full message to `error`, while the
    // reader puts its reason in `why`. An `error` that is still empty therefore means that the
    // file was read but its content refused, and the path is put in front of the reason. This
    // relies on the caller passing in an empty `error`. The items and fan values below follow the
    // same pattern.
    if (!players.empty() && (!LoadFile(players, text, error) || !ReadPlayers(text, o.config.players, why))) {
        if (error.empty()) error = players + ": " + why;
        return false;
    }
    // The item file supplies two results, the items and the limit that goes with them.
    if (!items.empty() &&
        (!LoadFile(items, text, error) || !ReadItems(text, o.config.items, o.config.itemLimit, why))) {
        if (error.empty()) error = items + ": " + why;
        return false;
    }
    if (!values.empty() && (!LoadFile(values, text, error) || !ReadFanValues(text, o.config.values, why))) {
        if (error.empty()) error = values + ": " + why;
        return false;
    }
    // Reached only when every check has passed, also when help was asked for; the caller has to
    // look at `help` itself.
    out = o;
    return true;
}

}  // namespace table
