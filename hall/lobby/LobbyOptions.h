// What the lobby stand-in answers and how it starts the game program: built-in defaults,
// then a settings file, then command-line options. Texts given in UTF-8 are kept as Big5.
#pragma once

#include <map>
#include <string>
#include <vector>

struct LobbyOptions {
    // Answers, by lobby code.
    std::string state = "4";             // 27
    std::string joinText;                // 12
    std::string nameList;                // 22
    std::string blockList;               // 23
    std::string zoneName = "Kova";       // 101 (no zone prefix: the archive's background)
    std::string commandText = "match";   // 102
    std::string emotions[14];            // 30, slot 1..14: the text after the slot, empty for none
    bool ruleWindow = true;              // own the rule-settings window
    unsigned aliveMs = 10000;            // 24 to the game windows; 0 for never
    // A lobby that stops answering: on this request code its window blocks (for the game's
    // bounded wait); 0 for never.
    unsigned hangOn = 0;

    // Starting the game program.
    bool startGame = true;
    std::string gameProgram;             // the `kova` built beside this program
    std::string gameDir;                 // its working directory (resource\ and sound\ in it)
    std::vector<std::string> gameArgs;   // e.g. --headless
    // For the session library stand-in of the game program: KOVA_QOR_<NAME> in its
    // environment (host, port, uid, nickname, kind, joindata), and the settings file it
    // reads ($KOVA_QOR_SETTINGS).
    std::map<std::string, std::string> session;
    std::string sessionFile;
};

// The owner's 12 table fields of a local run (command text of a new table).
std::string OwnerCommandText();

// Reads argv into `out` (a --settings file first, then the other options); FALSE with
// `error` set for a bad option or file; `help` set for --help.
bool ParseLobbyOptions(int argc, char** argv, LobbyOptions& out, std::string& error, bool& help);
// The sections [lobby], [game] and [session] of a settings file's text.
bool ApplyLobbySettings(const std::string& text, LobbyOptions& out, std::string& error);

extern const char* const kLobbyHelp;
