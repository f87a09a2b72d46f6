/*
 * Builds an error text from a result code, shows it and, unless the user chooses to continue
 * without sound, asks this thread's message loop to end.
 */
#include "cdx/CDXErrorReport.h"

#include <string>

#include "cdx/CDXErrorNames.h"
#include "platform/MessageBox.h"
#include "platform/MessageQueue.h"

namespace cdx {

void ReportDDError(HRESULT hr, const platform::Window* owner, const char* file, int line) {
    // A null file is replaced because appending a null pointer to a string is undefined.
    std::string text = std::string("DirectDraw Error ") + DDErrorName(hr) + "\nFILE: " + (file ? file : "(null)") +
                       "\nLINE: " + std::to_string(line);
    platform::MessageBox(owner, text, "Error", MB_OK);
    platform::MessageQueue::ForThisThread().PostQuit(0);
}

BOOL ReportDSError(HRESULT hr, const platform::Window* owner) {
    std::string text = std::string("DirectSound Error '") + DSErrorName(hr) + ".'\nContinue with Sound turned off?";
    // Any answer other than Yes counts as No.
    if (platform::MessageBox(owner, text, "Error", MB_YESNO) == IDYES) return TRUE;
    platform::MessageQueue::ForThisThread().PostQuit(0);
    return FALSE;
}

}  // namespace cdx
