// The tile faces in four views, index view * 256 + kind; view = the screen position the face
// is seen from (0 upright, 1 turned 270 degrees, 2 turned 180, 3 turned 90). A face drawn into
// a place is a short-lived tile image sharing a pool picture.
#pragma once

#include <memory>

class GLScreen;
class GLTileImage;

class t_IconPool {
public:
    static constexpr int SIZE = 1024;

    t_IconPool() = default;
    ~t_IconPool();
    t_IconPool(const t_IconPool&) = delete;
    t_IconPool& operator=(const t_IconPool&) = delete;

    GLTileImage* GetIcon(int index) const { return index >= 0 && index < SIZE ? m_pIcons[index] : nullptr; }
    // Takes ownership; a picture already there is deleted.
    void SetIcon(int index, GLTileImage* icon);
    // Whether the kind (tile code / 4) has its face in every view.
    bool HasKind(int kind) const;
    // A hidden face sharing the picture of view and kind, at the picture's rectangle; null when
    // the pool holds none.
    std::unique_ptr<GLTileImage> MakeFace(int view, int kind, int baseId) const;
    void Clear();

    GLTileImage* m_pIcons[SIZE] = {};
};
