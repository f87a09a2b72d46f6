// The resource manager: guild emblems, medals, character and clothing pictures and a named
// library of bitmaps, icons, cursors and strings, from resource modules found by base name
// and part number. Callers make an object around a use and destroy it; the modules stay
// open in a table shared by every object of the process.
//
// Bitmaps come back as new platform::Bitmap objects the caller owns and deletes (ready for
// platform::CopyBitmap / StretchBitmap), icons and cursors as QorIcon blocks the caller
// frees with QorIconFree. Text is Big5. Both method forms are offered: the current one with a game
// id, and the older one without (the game id is then none and the part 0).
#pragma once

#include "platform/Bitmap.h"
#include "platform/win_types.h"
#include "resource_library/QorBitmap.h"

namespace qorres {
class ResModule;
}

class CQorRes {
public:
    enum Category { GUILD = 0, MEDAL = 1, CHAR = 2, CHAR_SECOND = 3, CLOTH = 4, NAMED = 5 };
    static constexpr int CATEGORY_COUNT = 6;
    static constexpr int PART_COUNT = 10;
    // Room the list functions without a bound expect at `out`.
    static constexpr int MAX_LIST = 10000;

    CQorRes();
    CQorRes(const CQorRes& other);
    CQorRes& operator=(const CQorRes& other);
    ~CQorRes();

    // Paths of 256 characters or more are refused.
    void InitResPath(const char* path);
    void SetResPath(const char* path);
    // Switches this object to modules named by the caller (names of 256 characters or more
    // are refused).
    void SetResName(int category, const char* name);
    void FreeRes(int category);

    platform::Bitmap* GetGuildBmp(int index, const char* gameId);
    platform::Bitmap* GetBigGuildBmp(int index, const char* gameId);
    BOOL CheckGuildBmp(int index, const char* gameId);
    BOOL CheckBigGuildBmp(int index, const char* gameId);
    int GetGuildName(int index, char* buf, int max, const char* gameId);

    int GetMedalList(int* out, const char* gameId);
    int GetMedalList(int* out, int maxCount, const char* gameId);
    platform::Bitmap* GetMedalBmp(int index, const char* gameId);
    int GetMedalName(int index, char* buf, int max, const char* gameId);
    int GetMedalDesc(int index, char* buf, int max, const char* gameId);

    int GetCharList(int* out, int second);
    int GetCharList(int* out, int maxCount, int second);
    platform::Bitmap* GetCharBmp(int index, int sub, int second);
    BOOL CheckCharBmp(int index, int sub, int second);
    platform::Bitmap* LoadCharBmp(int index, int sub, int second);

    platform::Bitmap* GetClothBmp(int index, int sub, int ignored);
    BOOL CheckClothBmp(int index, int sub, int ignored);
    int GetClothName(int index, int sub, char* buf, int max);

    int GetRawResList(const char* modulePath, int* out);
    int GetRawResList(const char* modulePath, int* out, int maxCount);

    int GetFileText(const char* library, int id, char* buf, int max);
    platform::Bitmap* LoadFileBmp(const char* library, const char* name);
    platform::Bitmap* LoadFileBmp(const char* library, int id);
    QorIcon* LoadFileIcon(const char* library, const char* name);
    QorIcon* LoadFileCursor(const char* library, const char* name);
    // kind 0: a platform::Bitmap*, 1: an icon, 2: a cursor (both QorIcon*).
    void* LoadFileRes(const char* library, const char* name, int kind);

    // The older form.
    int GetGuildName(int index, char* buf, int max);
    int GetMedalName(int index, char* buf, int max);
    int GetMedalDesc(int index, char* buf, int max);
    platform::Bitmap* GetResBmp(int category, int index, int sub);
    int GetResName(int category, int index, int sub, char* buf, int max);
    int GetResDesc(int category, int index, int sub, char* buf, int max);

private:
    qorres::ResModule* LoadResDll(int category, int part, const char* gameId);
    void FreeResDll(int category);
    void FreeAll(int perGameOnly);
    void SwitchGame(const char* gameId);
    qorres::ResModule* OpenDefaultModule(int category, int part, const char* gameId);
    static unsigned GetResIndex(int category, int index, int sub);

    platform::Bitmap* GetResBmp(int category, int index, int sub, const char* gameId, int part);
    BOOL CheckResBmp(int category, int index, int sub, const char* gameId, int part);
    int GetResName(int category, int index, int sub, char* buf, int max, const char* gameId, int part);
    int GetResDesc(int category, int index, int sub, char* buf, int max, const char* gameId, int part);
    int GetResList(int category, int* out, int maxCount, const char* gameId);

    qorres::ResModule* OpenNamedLibrary(const char* library);
    void* LoadNamedRes(const char* library, unsigned id, const char* name, int kind);
    void CopyFrom(const CQorRes& other);
    void ReleaseOwn();

    int m_nCustomMode;
    qorres::ResModule* m_hOwnDll[CATEGORY_COUNT][PART_COUNT];
    char m_szCustomName[CATEGORY_COUNT][256];

    static qorres::ResModule* hResDll[CATEGORY_COUNT][PART_COUNT];
    static char m_DllPath[256];
    static int nRefCount;
    static int bInit;
    static char strCurGameID[20];
    // The game id the shared guild and medal modules were opened for ("" for none).
    static char strLoadedGameID[20];
    static char szDefaultName[CATEGORY_COUNT][20];
};
