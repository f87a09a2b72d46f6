// Who the session library says the user is and where the table server is: from a settings
// file of key=value lines (named by $KOVA_QOR_SETTINGS), each key overridable by an
// environment variable. The lobby stand-in passes them to the game program it starts.
//
//   key       variable            default      meaning
//   host      KOVA_QOR_HOST       127.0.0.1    table server address; "offline": no server, the
//                                              session is joined at once and requests are dropped
//   port      KOVA_QOR_PORT       7700         table server port
//   uid       KOVA_QOR_UID        (none)       user id, no blanks; required
//   nickname  KOVA_QOR_NICKNAME   the uid      nickname (Big5 bytes), no blanks
//   kind      KOVA_QOR_KIND       JoinSession  JoinSession, ServerSession (or CreateSession)
//   joindata  KOVA_QOR_JOINDATA   0090         data of the join event; begins with the protocol version
#pragma once

#include <string>

namespace qorapi {

struct SessionSettings {
    std::string host = "127.0.0.1";
    int port = 7700;
    std::string uid;
    std::string nickname;
    std::string kind = "JoinSession";
    std::string joinData = "0090";

    // FALSE with `error` set when the settings cannot be used (no uid, a bad port, a field
    // with a blank, a settings file named but unreadable).
    bool Load(std::string& error);
    bool IsOffline() const { return host == "offline"; }
};

}  // namespace qorapi
