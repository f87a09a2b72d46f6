/*
 * Owns the tile pictures in one flat array, four blocks of 256, so view 2 of kind 17 is entry 529.
 * MakeFace gives the caller a new image built on a pool entry, which stays in the pool.
 */
#include "scene/IconPool.h"

#include "widgets/GLTileImage.h"

t_IconPool::~t_IconPool() { Clear(); }

void t_IconPool::Clear() {
    for (GLTileImage*& icon : m_pIcons) {
        delete icon;
        icon = nullptr;
    }
}

void t_IconPool::SetIcon(int index, GLTileImage* icon) {
    if (index < 0 || index >= SIZE) {
        // Ownership has already passed, so a refused picture is deleted here rather than leaked.
        delete icon;
        return;
    }
    // Setting the same picture again must not delete it.
    if (m_pIcons[index] != icon) delete m_pIcons[index];
    m_pIcons[index] = icon;
}

bool t_IconPool::HasKind(int kind) const {
    if (kind < 0 || kind >= 256) return false;
    for (int view = 0; view < 4; ++view)
        if (!m_pIcons[view * 256 + kind]) return false;
    return true;
}

std::unique_ptr<GLTileImage> t_IconPool::MakeFace(int view, int kind, int baseId) const {
    if (view < 0 || view > 3 || kind < 0 || kind >= 256) return nullptr;
    GLTileImage* parent = m_pIcons[view * 256 + kind];
    if (!parent) return nullptr;
    RECT rc = parent->GetHomeRect();
    return std::make_unique<GLTileImage>(baseId, parent->GetScreen(), rc, parent, 0, FALSE);
}
