// The item shop: the item list, each seat's active token and the purchases after the sort.
#include "table_server/MessageText.h"
#include "table_server/TableEngine.h"

namespace table {

namespace {

constexpr int kMoneyToBuy = 1000;  // the client offers nothing below this

}  // namespace

std::string TableEngine::ItemList() const {
    Out o(SC_ITEMLIST);
    o << 0 << config_.itemLimit << static_cast<int>(config_.items.size());
    for (const ShopItem& it : config_.items) o << it.name << it.id << it.rate << it.cost;
    return o.str();
}

// Each seat writes the same five fields, so a reader can find a seat by position. An empty seat
// writes "-" and zeros; a token of 0 or one not in the item list leaves the three item fields at
// 0.
std::string TableEngine::ShowToken() const {
    Out o(SC_SHOWTOKEN);
    for (int s = 0; s < kSeats; ++s) {
        const Player* p = seats_[s].player;
        const ShopItem* item = nullptr;
        for (const ShopItem& it : config_.items)
            if (p && it.id == p->token) item = &it;
        o << (p ? p->uid : std::string("-")) << (item ? item->id : 0) << (item ? item->rate : 0)
          << (item ? item->cost : 0) << (p ? config_.itemLimit - p->purchases : 0);
    }
    return o.str();
}

void TableEngine::OnBuy(Player& p, const Message& m) {
    int id = 0;
    const ShopItem* item = nullptr;
    if (m.count == 1 && ToInt(m.fields[0], id))
        for (const ShopItem& it : config_.items)
            if (it.id == id) item = &it;
    // This refusal also goes through Refuse, while a purchase that merely fails the test below is
    // answered with a plain 0 confirm.
    if (stage_ != Stage::HandStart || p.seat < 0 || p.itemDone || !item) {
        Refuse(&p, m.rest, "purchase outside the item offer or of an unknown item");
        SendTo(p, Out(SC_CONFIRM) << CS_BUYITEM << 0 << 0);
        return;
    }
    // The floor applies to what is left after paying: with 1500, an item at 500 passes and one at
    // 501 fails. A seat that already has an active token cannot buy another.
    const bool ok = p.purchases < config_.itemLimit && p.record.money - item->cost >= kMoneyToBuy && p.token == 0;
    SendTo(p, Out(SC_CONFIRM) << CS_BUYITEM << 0 << (ok ? 1 : 0));
    if (!ok) return;
    p.record.money -= item->cost;
    ++p.purchases;
    p.token = item->id;
    p.tokenRate = item->rate;
    SendTo(p, Out(SC_UPDATETOKEN) << p.purchases);
    // Must come last, since ShowToken reads the token and the purchase count just changed.
    Broadcast(ShowToken());
}

}  // namespace table
