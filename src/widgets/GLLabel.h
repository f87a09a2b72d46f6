// The text widget: Big5 text drawn once into a surface of its own (keyed with the raw pixel
// value 0xFF00) and copied colour-keyed onto the back buffer every frame.
#pragma once

#include <memory>
#include <string>

#include "widgets/GLObject.h"

namespace cdx {
class CDXSurface;
}

class GLLabel : public GLObject {
public:
    GLLabel(int baseId, GLScreen* screen, int left, int top, int right, int bottom,
            const char* text, COLORREF colour, int charWidth, int charHeight, const char* face,
            BOOL visible);
    GLLabel(int baseId, GLScreen* screen, RECT rc, const char* text, COLORREF colour,
            int charWidth, int charHeight, const char* face, BOOL visible)
        : GLLabel(baseId, screen, rc.left, rc.top, rc.right, rc.bottom, text, colour, charWidth,
                  charHeight, face, visible) {}
    GLLabel();
    ~GLLabel() override;

    BOOL Create(int baseId, GLScreen* screen, int left, int top, int right, int bottom,
                const char* text, COLORREF colour, int charWidth, int charHeight,
                const char* face, BOOL visible);

    void ChangeText(const char* text);
    void SetFont(const char* face, COLORREF colour, int charWidth, int charHeight);
    cdx::CDXSurface* GetSurface() const { return m_pSurface.get(); }
    const std::string& GetText() const { return m_strText; }
    COLORREF GetColor() const { return m_crColor; }
    int GetCharHeight() const { return m_nCharHeight; }

    void Draw() override;
    void Restore() override;

    // The label's own background and key: a raw pixel value, not the screen's key.
    static constexpr DWORD kLabelKey = 0xFF00;

private:
    void SetUp(int baseId, GLScreen* screen, int left, int top, int right, int bottom,
               const char* text, COLORREF colour, int charWidth, int charHeight,
               const char* face, BOOL visible);
    void Render();

    std::unique_ptr<cdx::CDXSurface> m_pSurface;
    std::string m_strText;
    std::string m_strFace;
    int m_nCharWidth = 0;
    int m_nCharHeight = 0;
    int m_nRowOverlap = 2;
    COLORREF m_crColor = 0;
    int m_nBytesPerRow = 256;
};
