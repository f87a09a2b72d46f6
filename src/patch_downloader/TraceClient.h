// The trace client: text records sent to the trace viewer window, when there is one.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "patch_downloader/TraceLink.h"

namespace vandrel {

// Record kinds (dwData).
enum TraceKind : uint32_t { kTraceHello = 0, kTraceText = 1, kTraceName = 2, kTraceBye = 3 };

constexpr size_t kTraceTextMax = 4095;
extern const char kTraceVersion[];
extern const char kTraceViewerClass[];
extern const char kTraceViewerTitle[];

class CTraceClient {
public:
    explicit CTraceClient(std::unique_ptr<TraceLink> link);
    ~CTraceClient();
    CTraceClient(const CTraceClient&) = delete;
    CTraceClient& operator=(const CTraceClient&) = delete;

    // Finds the viewer anew; none drops the record. The hello goes first, once.
    bool Send(uint32_t kind, const std::string& text);
    void SendHello();
    void SendText(const std::string& line);
    void SetClientName(const std::string& name);
    void SendBye();
    const std::string& ClientName() const { return clientName_; }

private:
    std::unique_ptr<TraceLink> link_;
    std::string clientName_ = "-NONE-";
    uintptr_t viewer_ = 0;
    int helloSent_ = 0;
};

bool TraceOpen();
void TraceClose();
void TraceSetName(const char* name);
void TracePrintf(const char* format, ...) __attribute__((format(printf, 1, 2)));
// A finished line, sent unchanged ("%" included).
void TraceRaw(const std::string& line);

}  // namespace vandrel
