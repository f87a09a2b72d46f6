/*
 * Loads the session library and fills one process-wide table of function pointers by looking up
 * each name. The module, its name, the table and the last error are function-local statics, built
 * on first use. A library name has to be set before LoadQORApi to matter, and FreeQORApi empties
 * the table again.
 */
#include "session/QORApi.h"

#include <string>

#include "platform/Module.h"

// LoadQORApi does not read this list; it spells the names itself. A new entry point therefore
// needs a line here, a field in QORApiTable, a binding and a higher QORAPI_ENTRY_POINTS.
const char* const kQORApiNames[QORAPI_ENTRY_POINTS] = {
    "QORInit",          "QORInitDLL",           "GET_QORINFO",         "SET_QORINFO",
    "QORExit",          "Create_Session",       "Create_Session_with_Kibtz", "EntrySession",
    "ExitSession",      "Kick_Session",         "Update_Session_Note", "activateZone",
    "Send_Data_To_Server", "Send_Data_To_Client", "Send_Data_To_Client1", "Send_Data_To_Kibtz",
    "Receive_Session_Data", "setPenalty",       "reportPenalty",       "prepareScore",
    "reportScore",      "GetADResult",          "Create_Server_Session", "Send_Data_To_Lobby",
};

namespace {

platform::Module& TheModule() {
    static platform::Module module;
    return module;
}

std::string& TheError() {
    static std::string error;
    return error;
}

template <class F>
void Bind(const platform::Module& module, F& slot, const char* name, bool required, bool& complete) {
    slot = module.Function<F>(name);
    // Testing complete keeps the first missing name as the error; later slots are still bound.
    if (slot == nullptr && required && complete) {
        TheError() = std::string("entry point missing: ") + name;
        complete = false;
    }
}

std::string& TheLibraryName() {
    static std::string name = "QORAPI.DLL";
    return name;
}

}  // namespace

void SetQORApiLibraryName(const char* dllName) { TheLibraryName() = dllName ? dllName : "QORAPI.DLL"; }

QORApiTable& QORApi() {
    static QORApiTable table{};
    return table;
}

bool LoadQORApi() {
    platform::Module& module = TheModule();
    // Returns before touching the error text, so QORApiError still tells of the earlier load.
    if (module.IsLoaded()) return false;
    if (!module.Load(TheLibraryName())) {
        TheError() = module.Error();
        return false;
    }
    bool complete = true;
    TheError().clear();
    QORApiTable& t = QORApi();
// One token gives both the field and the looked-up string, so the two cannot differ.
#define KOVA_BIND(name) Bind(module, t.name, #name, true, complete)
    KOVA_BIND(QORInit);
    KOVA_BIND(QORInitDLL);
    KOVA_BIND(GET_QORINFO);
    KOVA_BIND(SET_QORINFO);
    KOVA_BIND(QORExit);
    KOVA_BIND(Create_Session);
    KOVA_BIND(Create_Session_with_Kibtz);
    KOVA_BIND(EntrySession);
    KOVA_BIND(ExitSession);
    KOVA_BIND(Kick_Session);
    // Written out because the macro marks its entry as required. This slot may stay null after a
    // successful load.
    Bind(module, t.Update_Session_Note, "Update_Session_Note", false, complete);
    KOVA_BIND(activateZone);
    KOVA_BIND(Send_Data_To_Server);
    KOVA_BIND(Send_Data_To_Client);
    KOVA_BIND(Send_Data_To_Client1);
    KOVA_BIND(Send_Data_To_Kibtz);
    KOVA_BIND(Receive_Session_Data);
    KOVA_BIND(setPenalty);
    KOVA_BIND(reportPenalty);
    KOVA_BIND(prepareScore);
    KOVA_BIND(reportScore);
    KOVA_BIND(GetADResult);
    KOVA_BIND(Create_Server_Session);
    KOVA_BIND(Send_Data_To_Lobby);
#undef KOVA_BIND
    // When an entry point is missing, the module stays held and the slots found stay bound, so
    // IsQORApiLoaded does not prove a full table; this result does.
    return complete;
}

void FreeQORApi() {
    TheModule().Unload();
    // Pointers into an unloaded library must not remain callable, so every slot goes back to null.
    QORApi() = QORApiTable{};
}

bool IsQORApiLoaded() { return TheModule().IsLoaded(); }

const char* QORApiError() { return TheError().c_str(); }
