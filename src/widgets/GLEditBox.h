// One-line text input: keeps the Big5 bytes typed into it, shows them through an inner label
// with a caret while focused, and hands its text to the frame on Enter.
#pragma once

#include <deque>
#include <string>

#include "widgets/GLEditText.h"
#include "widgets/GLObject.h"

class GLLabel;

class GLEditBox : public GLObject {
public:
    GLEditBox(int baseId, GLScreen* screen, int left, int top, int right, int bottom,
              COLORREF colour, BOOL masked, int charWidth, int charHeight, const char* face,
              BOOL visible);
    GLEditBox(int baseId, GLScreen* screen, RECT rc, COLORREF colour, BOOL masked, int charWidth,
              int charHeight, const char* face, BOOL visible)
        : GLEditBox(baseId, screen, rc.left, rc.top, rc.right, rc.bottom, colour, masked,
                    charWidth, charHeight, face, visible) {}
    ~GLEditBox() override;

    void ClearText();
    const std::string& GetText() const { return m_Text.Text(); }
    const std::string& GetShownText() const { return m_strShown; }
    GLLabel* GetLabel() const { return m_pLabel; }

    void MoveTo(int x, int y) override;
    void SetRect(int left, int top, int right, int bottom) override;
    void DeActive() override;
    void Draw() override;
    void OnChar(WPARAM wParam, LPARAM lParam) override;
    void SetFocus(WPARAM wParam, LPARAM lParam) override;
    void KillFocus(WPARAM wParam, LPARAM lParam) override;

    static constexpr int kMaxLength = 60;
    // Texts handed out on Enter stay readable until this many later Enters.
    static constexpr size_t kKeptEntries = 16;

private:
    bool HasFocus() const;
    void Show();

    GLEditText m_Text{kMaxLength};
    GLLabel* m_pLabel = nullptr;
    BOOL m_bMasked = FALSE;
    std::string m_strShown;
    std::deque<std::string> m_Entered;
};
