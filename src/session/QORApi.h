// The session library's entry points, bound by name from "QORAPI.DLL" once per process.
// Window handles are window identities (platform::WindowId); a session is an int handle.
#pragma once

#include <cstdint>

extern "C" {
using QORInitFn = int (*)(const char* gameId);
using QORInitDLLFn = int (*)(const char* gameId, const char* lobbyClass, const char* lobbyTitle);
using GET_QORINFOFn = void (*)(char* userId80, char* nickname80, char* kind80);
using QORExitFn = void (*)();
using EntrySessionFn = int (*)(uintptr_t frame);
using Create_Server_SessionFn = int (*)(uintptr_t frame, const char* note);
using ExitSessionFn = void (*)(int session);
// 0 when the bytes were handed over, -1 when they could not be.
using Send_Data_To_ServerFn = int (*)(int session, const char* data, int length);
// Fills at most 1024 bytes and their count; the result is the event code (100 to 111).
using Receive_Session_DataFn = int (*)(int session, uintptr_t wParam, intptr_t lParam, char* buffer1024,
                                       int* length);
using GetADResultFn = void (*)(void* block1104);
using UnusedFn = void (*)();
}

struct QORApiTable {
    QORInitFn QORInit;
    QORInitDLLFn QORInitDLL;
    GET_QORINFOFn GET_QORINFO;
    UnusedFn SET_QORINFO;
    QORExitFn QORExit;
    UnusedFn Create_Session;
    UnusedFn Create_Session_with_Kibtz;
    EntrySessionFn EntrySession;
    ExitSessionFn ExitSession;
    UnusedFn Kick_Session;
    UnusedFn Update_Session_Note;
    UnusedFn activateZone;
    Send_Data_To_ServerFn Send_Data_To_Server;
    UnusedFn Send_Data_To_Client;
    UnusedFn Send_Data_To_Client1;
    UnusedFn Send_Data_To_Kibtz;
    Receive_Session_DataFn Receive_Session_Data;
    UnusedFn setPenalty;
    UnusedFn reportPenalty;
    UnusedFn prepareScore;
    UnusedFn reportScore;
    GetADResultFn GetADResult;
    Create_Server_SessionFn Create_Server_Session;
    UnusedFn Send_Data_To_Lobby;
};

// The process-wide table; every pointer null until bound.
QORApiTable& QORApi();

// Binds once per process: FALSE when a module is held already, when the library cannot be
// loaded, or when a required entry point (all but Update_Session_Note) is missing. The name
// of what failed is kept for the log.
bool LoadQORApi();
// The module LoadQORApi loads: "QORAPI.DLL" unless the composition root (or a test) names
// another file of the same form ("folder\QORAPI.DLL").
void SetQORApiLibraryName(const char* dllName);
void FreeQORApi();
bool IsQORApiLoaded();
const char* QORApiError();

// The entry-point names, in table order.
constexpr int QORAPI_ENTRY_POINTS = 24;
extern const char* const kQORApiNames[QORAPI_ENTRY_POINTS];
