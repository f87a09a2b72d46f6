// The free send of the item shop's delayed request: through the application's main frame.
#pragma once

// `length` counts the NUL, as every request's does.
void SendToServer(const char* data, int length);
