/* The resource library's plain C functions, over one instance of the resource manager that
 * lives as long as the library. Bitmaps and icons returned belong to the caller
 * (QorBitmapFree / QorIconFree). The list functions write up to 10000 ints to `out`. Game
 * ids are at most 19 characters, paths and library names at most 255 (the named
 * library's name at most 19 until resSetResName is used); longer ones fail. */
#ifndef QORRES_QORRESAPI_H
#define QORRES_QORRESAPI_H

#include "resource_library/QorBitmap.h"

#ifdef __cplusplus
extern "C" {
#endif

void resInitResPath(const char* path);
void resSetResPath(const char* path);
void resSetResName(int category, const char* name);
int resGetRawResList(const char* modulePath, int* out);

int resGetMedalList(int* out, const char* gameId);
QorBitmap* resGetMedalBmp(int index, const char* gameId);
int resGetMedalName(int index, char* buf, int max, const char* gameId);
int resGetMedalDesc(int index, char* buf, int max, const char* gameId);

QorBitmap* resGetGuildBmp(int index, const char* gameId);
QorBitmap* resGetBigGuildBmp(int index, const char* gameId);
int resCheckGuildBmp(int index, const char* gameId);
int resCheckBigGuildBmp(int index, const char* gameId);
int resGetGuildName(int index, char* buf, int max, const char* gameId);

int resGetCharList(int* out, int second);
QorBitmap* resGetCharBmp(int index, int sub, int second);
int resCheckCharBmp(int index, int sub, int second);
QorBitmap* resLoadCharBmp(int index, int sub, int second);

QorBitmap* resGetClothBmp(int index, int sub);
int resCheckClothBmp(int index, int sub);
int resGetClothName(int index, int sub, char* buf, int max);

int resGetFileText(const char* library, int id, char* buf, int max);
QorBitmap* resLoadFileBmp(const char* library, const char* name);
QorBitmap* resLoadFileBmpN(const char* library, int id);
QorIcon* resLoadFileIcon(const char* library, const char* name);
QorIcon* resLoadFileCursor(const char* library, const char* name);

#ifdef __cplusplus
}
#endif

#endif
