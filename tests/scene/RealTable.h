// The real programs at a table: `kova --headless` (driven clock, steps from its script)
// started by the lobby stand-in in a hall folder of the default resource set, against the
// table server in script mode, which checks every request the client sends.
#pragma once

#include <string>
#include <vector>

#include "platform/Bitmap.h"
#include "scene/PosTable.h"
#include "support/TempDir.h"

namespace scenetest {

// Whether the place shows a tile's face rather than the cloth or a tile's back: a face is
// mostly light, the cloth and the backs have no light pixel.
bool ShowsFace(const platform::Bitmap& b, const t_PosRecord& place);

class RealTable {
public:
    explicit RealTable(const char* name);

    // Empty when the programs and the default resource set are there, else why not.
    static std::string Missing();
    // Runs the server's script against one client that joins as `uid` with `kind` (the one
    // that opens the table, "ServerSession", sets it with the lobby's new-table text); the
    // client's transcript and what it wrote on its error stream, a line each, up to "exit N".
    std::vector<std::string> Play(const std::string& serverScript, const std::string& clientScript,
                                  const std::string& uid, const char* kind = "JoinSession");
    int ServerExit() const { return serverExit_; }
    // Screenshot i of the client (Picture\KOVA000i.bmp).
    platform::Bitmap Shot(int i) const;
    // The client's error log (scene handlers write a dropped message there).
    std::string ErrorLog() const;
    std::string GameDir() const;  // the default set's game folder

    testsupport::TempDir root;

private:
    int serverExit_ = -1;
};

}  // namespace scenetest
