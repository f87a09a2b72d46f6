// One client's state of the hand, kept from the messages the client receives, exactly as the
// client's handlers change it: the rules state, the wall count the table scene keeps in it,
// the pass-over and declined-pung lists, the viewer switch and the offers the client showed
// after the last event. The server keeps one per seat (fed every message it sends to the
// seat); test clients keep one fed from the wire, so that both sides can be compared.
#pragma once

#include <string>
#include <string_view>

#include "rules/HandChecker.h"
#include "rules/TEVORule.h"
#include "table_server/MessageText.h"
#include "table_server/Offers.h"

namespace table {

class ClientMirror {
public:
    // What the client is waiting for its player to do after the last message.
    enum class Prompt {
        None,
        FlowerPhase,  // own turn in the opening flower phase: it declares a flower if it holds one
        MayDraw,      // own turn, 3n + 1 tiles: it asks to draw (at once unless in a ready hand)
        MustAct,      // own turn, 3n + 2 tiles: discard, kong or self-drawn win
        Claim,        // another seat's discard, kong or flower: claim or pass
    };

    explicit ClientMirror(std::string uid = std::string());

    void SetUid(const std::string& uid) { uid_ = uid; }
    const std::string& Uid() const { return uid_; }

    // Applies one server message as the client would (unknown codes change nothing).
    void Apply(std::string_view text);

    // The player answered the open claim prompt with request `code` (a claim, a win or a
    // pass): the declined win and pung are recorded as the action bar records them.
    void Answered(int code);

    const TEVORule& Rule() const { return rule_; }
    TEVORule& MutableRule() { return rule_; }
    Prompt GetPrompt() const { return prompt_; }
    const Offers& LastOffers() const { return offers_; }
    bool BarOpen() const { return barOpen_; }
    bool Viewer() const { return viewer_; }
    bool HandOver() const { return handOver_; }
    int PlayerType() const { return playerType_; }
    int Minimum() const { return minimum_; }
    const FanValues& Values() const { return values_; }
    const HandChecker& Checker() const { return checker_; }
    OfferRules Rules() const { return OfferRules(checker_, values_, minimum_); }
    int DiceTotal() const { return dice_[0] + dice_[1] + dice_[2]; }
    // The tile a win on another seat's tile is made on: the flower, the kong tile or the discard.
    TileCode ClaimTile() const;

private:
    void Dispatch(const Message& m);
    void TakeWall();
    void OnCurrentSeat(int seat, int reason);
    void OnDrawTile(const Message& m);
    void OnDropTile(TileCode tile);
    void OnRecruitTile(TileCode tile);
    void OnBuHua(TileCode tile);
    void OnClaim(int code, const Message& m);
    void OnAnGang(const Message& m);
    void OnBuGang(TileCode tile);
    void OnHuPai(const Message& m);
    void OnMelds(const Message& m);
    void OnRestore(const Message& m);
    void OnServerInfo(const Message& m);
    void OpenBar(const Offers& o, Prompt p);
    void CloseBar(bool cancelled);
    bool MyTurn() const { return rule_.IsMyTurn() && TEVORule::IsSeat(rule_.GetMySeat()); }

    std::string uid_;
    TEVORule rule_;
    HandChecker checker_;
    FanValues values_;
    int minimum_ = 1;
    int playerType_ = TYPE_GAMER;
    bool typeKnown_ = false;
    bool viewer_ = false;
    bool handOver_ = true;
    int dice_[6] = {};
    Prompt prompt_ = Prompt::None;
    Offers offers_;
    bool barOpen_ = false;
};

}  // namespace table
