// Resource-script parser: a line-oriented dialog description (DIALOG blocks with
// CAPTION, BEGIN and END, and GRAPHIC, PUSHBUTTON, STATIC, ANIMATION and TEXT control
// lines) read into a tree of items that the RC owns.
#pragma once

#include <cstddef>
#include <cstdint>
#include <stack>
#include <string>
#include <vector>

#include "platform/win_types.h"

class RC {
public:
    enum ITEM_TYPE : int32_t {
        DIALOG_ = 0,
        MENU_ = 1,
        ACCELERATORS_ = 2,
        ICON_ = 3,
        GRAPHIC_ = 4,
        PUSHBUTTON_ = 5,
        STATIC_ = 6,
        ANIMATION_ = 7,
        TEXT_ = 8
    };
    // Style flags of dwStyle.
    enum : uint32_t { IS_TABSTOP = 0x1, SS_SHOW = 0x100, SS_HIDE = 0x200 };
    // dwMask bit of an item that has a caption; the only bit the look-ups read.
    enum : uint32_t { MASK_CAPTION = 0x4 };

    struct ITEM {
        uint32_t dwMask = 0;
        ITEM_TYPE eType = DIALOG_;
        uint32_t dwStyle = 0;
        std::string strName;
        std::string strCaption;
        int32_t nCtrlID = 0;
        int32_t nX = 0;
        int32_t nY = 0;
        int32_t nWidth = 0;
        int32_t nHeight = 0;
        int32_t nFrames = 0;
        int32_t nButtonFrames = 0;
        std::string strFile;
        std::vector<ITEM*> vSubItems;
    };

    // Script text in memory: the bytes up to the first NUL, and never past nSize.
    struct Text {
        explicit Text(const char* szText);
        Text(const char* pBytes, size_t nBytes) : pData(pBytes), nSize(nBytes) {}
        const char* pData;
        size_t nSize;
    };

    RC();
    RC(const RC&) = delete;
    RC& operator=(const RC&) = delete;
    virtual ~RC();

    BOOL Open(const char* szPath);  // a script file
    BOOL Open(const Text& text);    // a script held in memory
    ITEM* GetItem(int i) const;
    ITEM* GetItemCaptionIs(const char* szCaption) const;
    void Clear();

    std::vector<ITEM*> m_vItems;  // the completed top-level items

private:
    BOOL Parse(const char* pData, size_t nSize);
    BOOL ProcessLine(const std::string& strLine);
    BOOL AddTypeItem(int nType, const std::vector<std::string>& vToken);
    BOOL SetCaption(const std::vector<std::string>& vToken);
    BOOL DoBlock(bool bBegin);
    void Attach(ITEM* pItem);
    bool HasOpenBlock() const;
    int TypeOfKeyword(const std::string& str) const;
    int IsCaptionKeyword(const std::string& str) const;
    int IsBlockKeyword(const std::string& str) const;
    static std::vector<std::string> SplitLine(const std::string& strLine);
    static std::string Unquote(const std::string& strField);
    static int32_t ToInt(const std::string& strField);
    static uint32_t ParseStyle(const std::string& strField);
    static void FreeItem(ITEM* pItem);

    std::vector<std::string> m_vTypeKeywords;
    std::vector<std::string> m_vCaptionKeywords;
    std::vector<std::string> m_vBlockKeywords;
    std::stack<std::string> m_stkBegin;
    std::stack<ITEM*> m_stkItem;
};
