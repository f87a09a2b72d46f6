// A scrolling list of text lines: a fixed number of label rows, up to 30 appended lines each
// with its own colour and font, one page shown, scrolled by pages; clicks report the row.
#pragma once

#include <string>
#include <vector>

#include "widgets/GLObject.h"

class GLLabel;

// The rows are made once in the constructor, while lines come and go; m_nFirst links the two. Line
// indexes and row indexes are therefore different numbers as soon as the list is scrolled or
// reversed.
class GLListBox : public GLObject {
public:
    // Holds everything needed to set up a row again, because one label shows different lines as
    // the list scrolls.
    struct Line {
        std::string text;
        std::string face;
        COLORREF colour;
        int charWidth;
        int charHeight;
    };

    GLListBox(int baseId, GLScreen* screen, int left, int top, int right, int bottom,
              COLORREF colour, int charWidth, int charHeight, const char* face, BOOL order,
              BOOL visible);
    GLListBox(int baseId, GLScreen* screen, RECT rc, COLORREF colour, int charWidth,
              int charHeight, const char* face, BOOL order, BOOL visible)
        : GLListBox(baseId, screen, rc.left, rc.top, rc.right, rc.bottom, colour, charWidth,
                    charHeight, face, order, visible) {}
    ~GLListBox() override;

    // A negative index appends. Appending returns the new line count; inserting before an existing
    // line returns that line's index.
    int AddString(const char* text, int index);
    int AddString(const char* text, COLORREF colour, int index);
    void ScrollUp();
    void ScrollDown();
    void ScrollToEnd();

    int GetRowsPerPage() const { return m_nRowsPerPage; }
    int GetFirstVisible() const { return m_nFirst; }
    int GetLineCount() const { return int(m_vLines.size()); }
    // Null outside the list. The pointer goes into m_vLines, so the next AddString can invalidate
    // it.
    const Line* GetLine(int i) const;
    GLLabel* GetRow(int r) const;

    void MoveTo(int x, int y) override;
    void SetRect(int left, int top, int right, int bottom) override;
    void Active() override;
    void DeActive() override;
    void OnLButtonDown(WPARAM wParam, LPARAM lParam) override;
    void Draw() override;
    void Restore() override;

    // Enforced when AddString is given a negative index.
    static constexpr int kMaxLines = 30;

private:
    void Relayout();
    void PlaceRows();
    void ShowLine(GLLabel* row, const Line& line);

    int m_nRowsPerPage = 0;
    int m_nFirst = 0;
    int m_nMaxLines = kMaxLines;
    // TRUE puts the page's highest line index in the top row; the stored order does not change.
    BOOL m_bOrder = FALSE;
    // Owned: the destructor deletes them.
    std::vector<GLLabel*> m_vRows;
    std::vector<Line> m_vLines;
    int m_nCharWidth = 0;
    int m_nCharHeight = 0;
    std::string m_strFace;
};
