// Each route bound by detection: a generic lambda whose return type names the call, so that a
// method the panels have not declared (yet) leaves the slot empty instead of failing the build.
#include <type_traits>

#include "frame/CMainFrame.h"

namespace {

template <class Slot, class Fn>
void Bind(Slot& slot, Fn fn) {
    if constexpr (std::is_invocable_v<Fn, CMainFrame&, int, GLObject*, int, int, int>) slot = fn;
}

}  // namespace

ShopRoutes BindShopRoutes() {
    ShopRoutes r;
    Bind(r.SetTokenIcon, [](auto& f, int pos, GLObject* icon, int id, int rate, int cost)
                             -> decltype(f.m_StatusMenu[pos].SetTokenIcon(icon, id, rate, cost)) {
        return f.m_StatusMenu[pos].SetTokenIcon(icon, id, rate, cost);
    });
    return r;
}
