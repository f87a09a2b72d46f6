// What the item shop calls of the seat status panels, bound as soon as the panels declare
// it (an empty slot is skipped, and the shop keeps nothing for it).
#pragma once

#include <functional>

class CMainFrame;
class GLObject;

struct ShopRoutes {
    // Position 0..3, the icon taken over (null: none), id, rate, cost.
    std::function<void(CMainFrame&, int, GLObject*, int, int, int)> SetTokenIcon;
};

ShopRoutes BindShopRoutes();
