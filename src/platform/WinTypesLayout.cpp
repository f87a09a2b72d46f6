// The value types cross process boundaries (WM_COPYDATA records, bitmap headers), so their
// layout is fixed.
#include "platform/win_macros.h"

static_assert(sizeof(POINT) == 8, "POINT is two 32-bit values");
static_assert(sizeof(SIZE) == 8, "SIZE is two 32-bit values");
static_assert(sizeof(RECT) == 16, "RECT is four 32-bit values");
static_assert(sizeof(WPARAM) == sizeof(void*), "message parameters are pointer-sized");
static_assert(sizeof(LPARAM) == sizeof(void*), "message parameters are pointer-sized");
static_assert(WM_QOR_SESSION == 0x464 && WM_QOR_ADRESULT == 0x5F4, "session messages");
static_assert(RGB(1, 2, 3) == 0x030201, "COLORREF is 0x00BBGGRR");
