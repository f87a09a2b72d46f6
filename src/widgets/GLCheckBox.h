// Two-state picture: one bitmap holds the checked look (left half) and the unchecked look
// (right half); every left button down flips it.
#pragma once

#include <memory>

#include "widgets/GLObject.h"

namespace cdx {
class CDXSurface;
}
class GLResource;

class GLCheckBox : public GLObject {
public:
    GLCheckBox(int baseId, GLScreen* screen, int left, int top, int right, int bottom,
               GLResource* archive, const char* image, int stateWidth, int height,
               BOOL checked, BOOL visible);
    ~GLCheckBox() override;

    BOOL IsChecked() const { return m_bChecked; }
    void SetChecked(BOOL checked) { m_bChecked = checked; }
    cdx::CDXSurface* GetSurface() const { return m_pSurface.get(); }

    void OnLButtonDown(WPARAM wParam, LPARAM lParam) override;
    BOOL IsTransparentAt(WPARAM wParam, LPARAM lParam) override;
    void Draw() override;

private:
    int m_nStateWidth = 0;
    int m_nHeight = 0;
    BOOL m_bChecked = FALSE;
    std::unique_ptr<cdx::CDXSurface> m_pSurface;
};
