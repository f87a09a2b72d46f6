// The action bar: a background and seven buttons (chow, pung, kong, declaration 3 and 4, win,
// pass), each with a highlighted copy; only the offered buttons are shown, and the selected
// one is highlighted.
#pragma once

#include <memory>
#include <string>

#include "platform/win_types.h"

class GLImage;
class GLResource;
class GLScreen;

class t_ActionMenu {
public:
    enum Slot { CHI = 0, PENG = 1, GANG = 2, DECLARE3 = 3, DECLARE4 = 4, HU = 5, PASS = 6, SLOTS = 7 };

    t_ActionMenu();
    ~t_ActionMenu();
    t_ActionMenu(const t_ActionMenu&) = delete;
    t_ActionMenu& operator=(const t_ActionMenu&) = delete;

    // Builds the bar from the layout text at the origin (all hidden); false with the reason.
    bool Build(GLScreen* screen, GLResource* archive, const char* text, int x, int y, std::string* error);
    bool IsBuilt() const { return m_pBack != nullptr; }

    // Shows the background and the enabled buttons on top, with the selection highlighted.
    void AddToScreen();
    void Hide();
    void Release();
    // Moves the highlight to slot (-1: none).
    void Select(int slot);
    // The first enabled slot whose button holds the point, or -1.
    int SlotAt(int x, int y) const;

    GLImage* m_pBack = nullptr;
    GLImage* m_pButtons[SLOTS] = {};
    GLImage* m_pHighlights[SLOTS] = {};
    int m_nEnabled[SLOTS] = {};
    int m_nSelected = -1;
    GLScreen* m_pScreen = nullptr;

private:
    // The button strip: the buttons restore themselves from it.
    std::unique_ptr<GLImage> m_pStrip;
};
