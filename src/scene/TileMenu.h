// The tile-choice menu: every possible chow (two tiles a choice, at most three choices) or
// kong (one tile a choice, at most four) shown as tile pictures in boxes over a shaded frame,
// with a title and a highlight on the selected box.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/win_types.h"

class GLImage;
class GLResource;
class GLScreen;
class GLTileImage;

class t_TileMenu {
public:
    enum Mode { CHI = 0, GANG = 1 };
    static constexpr int PICTURES = 6;

    t_TileMenu();
    ~t_TileMenu();
    t_TileMenu(const t_TileMenu&) = delete;
    t_TileMenu& operator=(const t_TileMenu&) = delete;

    bool Build(GLScreen* screen, GLResource* archive, const char* text, int x, int y, std::string* error);
    bool IsBuilt() const { return m_pShade[0] != nullptr; }

    // Opens the menu for n choices (chow 2 or 3, kong 2 to 4) with their codes and pictures
    // (two per chow choice, one per kong choice): layout, highlight on choice 0, everything
    // shown on top. False (nothing changed) for a count the menu has no boxes for.
    bool Open(int mode, int n, const int* codes, std::vector<std::unique_ptr<GLTileImage>> pictures);
    // Puts the pictures into the boxes of the shown choices (replacing the held ones).
    void Show(std::vector<std::unique_ptr<GLTileImage>> pictures);
    void Hide();
    void Release();
    // Moves the selection and the highlight to choice c.
    void Select(int c);
    // The first shown box that holds the point, or -1.
    int ChoiceAt(int x, int y) const;
    // Every widget of the open menu brought to the top again in its order.
    void BringShownToTop();

    GLScreen* m_pScreen = nullptr;
    GLImage* m_pShade[2] = {};  // two choices, three choices (alpha 127)
    GLImage* m_pFrame[2] = {};
    GLImage* m_pChiHighlight = nullptr;
    GLImage* m_pGangHighlight = nullptr;
    GLImage* m_pChiTitle = nullptr;
    GLImage* m_pGangTitle = nullptr;
    GLImage* m_pBoxes[14] = {};  // chow 2, chow 3, kong 2, kong 3, kong 4
    std::unique_ptr<GLTileImage> m_pTiles[PICTURES];
    int m_nX = 0, m_nY = 0;
    int m_nTitle2X = 0, m_nTitle2Y = 0, m_nTitle3X = 0, m_nTitle3Y = 0;
    int m_nHighlightX = 0, m_nHighlightY = 0;
    int m_nTileX = 0, m_nTileY = 0, m_nChiDX = 0;
    int m_nCodes[4] = {};
    int m_nSelected = 0;
    int m_nMode = CHI;
    int m_nCount = 0;
    GLImage* m_pCurShade = nullptr;
    GLImage* m_pCurFrame = nullptr;
    GLImage* m_pCurTitle = nullptr;
    GLImage** m_pCurBoxes = nullptr;
    GLImage* m_pCurHighlight = nullptr;
    int m_bShown = 0;
    bool m_bOpenedOnce = false;

private:
    std::unique_ptr<GLImage> m_pStrip;
};
