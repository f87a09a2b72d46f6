/*
 * Works out which claims and wins the rule's own seat can be offered, from the hand state it is
 * given and without changing it. The four situation methods first apply the limits of their
 * moment, then let CheckWin count the fans and compare the tai with the minimum. The checker and
 * the fan values are held by reference and must outlive the OfferRules object.
 */
#include "table_server/Offers.h"

namespace table {

// Two of an item valued 3 add 6; items 73 and 74 add nothing here, whatever their count.
int Tai(const FanResult& fans, const FanValues& values) {
    int tai = 0;
    for (int i = 1; i <= FAN_ITEMS; ++i)
        if (i != 73 && i != 74) tai += fans[i] * values.value[i];
    return tai;
}

std::string FanCountText(const FanResult& fans) {
    std::string text = "-";
    for (int i = 1; i <= FAN_ITEMS; ++i) text += std::to_string(fans[i]);
    return text;
}

WinCheck OfferRules::CheckWin(const TEVORule& rule, TileCode extra, bool needComplete) const {
    WinCheck w;
    const int seat = rule.GetMySeat();
    TileCode hand[MAX_HAND_TILES + 1];
    const int n = rule.CopyHand(seat, hand, MAX_HAND_TILES + 1, extra);
    if (needComplete) {
        // An incomplete hand returns at once with no fans and no offer. Without `needComplete`
        // this test is skipped and `complete` stays false even if the win is offered.
        if (n < 0 || !checker_.CanWin(n, hand)) return w;
        w.complete = true;
    }
    // The check's own answer is not consulted: a hand it refuses counts no fan.
    checker_.CheckHu(rule, values_.value, w.fans, seat, extra);
    w.tai = Tai(w.fans, values_);
    w.offered = w.tai >= minimum_;
    return w;
}

Offers OfferRules::OwnTurn(const TEVORule& rule, TileCode tested) const {
    Offers o;
    const int seat = rule.GetMySeat();
    const std::vector<TileCode>& hand = rule.GetHand(seat);
    const bool kongsOpen = !rule.IsWallEnd() && !rule.IsJustClaimed();
    if (kongsOpen) {
        // Once GetTing is non-zero, a concealed kong must use the tile just drawn; with no drawn
        // tile there is none.
        if (rule.GetTing(seat) == 0)
            o.anGang = checker_.FindAnGang(hand, nullptr);
        else
            o.anGang = rule.GetLastDrawn() != 0 && checker_.HasAnGang(rule.GetLastDrawn(), hand);
        o.buGang = checker_.FindBuGang(tested, rule.GetMelds(seat), nullptr);
    }
    o.win = CheckWin(rule, 0);
    o.ziMo = o.win.offered;
    return o;
}

Offers OfferRules::OnDiscard(const TEVORule& rule, TileCode tile) const {
    Offers o;
    const int seat = rule.GetMySeat();
    const std::vector<TileCode>& hand = rule.GetHand(seat);
    if (rule.GetTing(seat) == 0) {
        // A run can be claimed only from the seat before: for seat 0 that is (0 + 3) & 3 = 3.
        o.chi = rule.GetCurrentSeat() == ((seat + 3) & 3) && checker_.FindChi(tile, hand, nullptr);
        o.peng = !rule.IsPassedPeng(seat, tile) && checker_.FindPeng(tile, hand, nullptr);
        o.mingGang = checker_.FindMingGang(tile, hand, nullptr) && !rule.IsWallEnd();
    }
    // When the pass-over rule applies, no check runs and `win` stays empty, so the caller can tell
    // this from a win below the minimum.
    if (!rule.MustGuoShui(seat, tile)) {
        o.win = CheckWin(rule, tile);
        o.hu = o.win.offered;
    }
    return o;
}

Offers OfferRules::OnKong(const TEVORule& rule, TileCode tile, bool concealed) const {
    Offers o;
    if (rule.MustGuoShui(rule.GetMySeat(), tile)) return o;
    o.win = CheckWin(rule, tile);
    // On a concealed kong, reaching the minimum isn't enough: item 52 must be among the fans too.
    o.hu = o.win.offered && (!concealed || o.win.fans[52] > 0);
    return o;
}

Offers OfferRules::OnFlower(const TEVORule& rule) const {
    Offers o;
    if (rule.GetFlowers(rule.GetMySeat()).size() != 7) return o;
    o.win = CheckWin(rule, 0, false);
    o.hu = o.win.offered;
    return o;
}

}  // namespace table
