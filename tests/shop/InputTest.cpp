// The mouse and the keys over the menu and the popups, as the screen hands them to the
// widgets and the frame's key commands run: what is sent and what stays on screen.
#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "ShopFixture.h"
#include "shop/ShopTexts.h"

using Strings = std::vector<std::string>;

namespace {

const std::map<std::string, int> kButtons = {
    {"SLOT1", shop::ID_SLOT1_BUY}, {"SLOT2", shop::ID_SLOT2_BUY}, {"SLOT3", shop::ID_SLOT3_BUY},
    {"CANCEL", shop::ID_MENU_CANCEL}, {"OK", shop::ID_CONF_OK}, {"NO", shop::ID_CONF_CANCEL},
    {"FAIL", shop::ID_BUY_FAIL}};

struct Row {
    const char* items;  // the item list's fields
    std::vector<std::string> steps;
    Strings sent;
    std::string shown;  // "menu", "conf<state>", "fail", in that order
    std::string focus;  // the button with the screen's keyboard focus
};

void PrintTo(const Row& row, std::ostream* os) {
    for (const std::string& step : row.steps) *os << step << ' ';
}

const char* const kThree = "0 3 3 紅水晶 11 2 100 藍水晶 12 3 200 紫水晶 13 4 300";
const char* const kTwo = "0 3 2 紅水晶 11 2 100 藍水晶 12 3 200";

// One press of a key: its key-down reaches the focused widget, the frame's poll runs its
// command, then the key-up reaches the focused widget.
const Strings kTab = {"down:9", "tab", "up:9"};
const Strings kEscape = {"down:27", "esc", "up:27"};

Strings Join(std::initializer_list<Strings> parts) {
    Strings all;
    for (const Strings& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

}  // namespace

class ShopInput : public ShopTest, public ::testing::WithParamInterface<Row> {
protected:
    void Step(const std::string& step) {
        const size_t colon = step.find(':');
        const std::string verb = step.substr(0, colon), arg = colon == std::string::npos ? "" : step.substr(colon + 1);
        const POINT at = kButtons.count(arg) ? ButtonCentre(kButtons.at(arg)) : POINT{2, 2};
        if (verb == "click") Click(at.x, at.y);
        if (verb == "press") Press(at.x, at.y);
        if (verb == "release") Release(at.x, at.y);
        if (verb == "down") KeyDown(UINT(std::stoi(arg)));
        if (verb == "up") KeyUp(UINT(std::stoi(arg)));
        if (verb == "esc") frame->PressEscape();
        if (verb == "tab") frame->PressTab();
        if (verb == "refuse") frame->ConfirmItem(0);
    }
    std::string ShownNow() {
        std::ostringstream o;
        if (frame->m_TokenMenu.IsActive()) o << "menu ";
        if (frame->m_BuyConf.IsVisible()) o << "conf" << frame->m_BuyConf.m_nState << ' ';
        if (frame->m_BuyFail.IsVisible()) o << "fail ";
        std::string s = o.str();
        return s.empty() ? s : s.substr(0, s.size() - 1);
    }
    std::string FocusNow() {
        GLObject* focus = frame->m_pScreen->GetFocusObject();
        for (const auto& [name, id] : kButtons)
            if (focus && focus->m_nBaseID == id) return name;
        return "";
    }
};

TEST_P(ShopInput, SendsAndShows) {
    const Row& row = GetParam();
    ItemList(row.items);
    Offer();
    for (const std::string& step : row.steps) Step(step);
    EXPECT_EQ(Sent(), row.sent);
    EXPECT_EQ(ShownNow(), row.shown);
    EXPECT_EQ(FocusNow(), row.focus);
}

INSTANTIATE_TEST_SUITE_P(
    Shop, ShopInput,
    ::testing::Values(
        Row{kThree, {"click:SLOT1"}, {}, "menu conf2", "SLOT1"},
        Row{kThree, {"click:SLOT3"}, {}, "menu conf4", "SLOT3"},
        Row{kThree, {"click:SLOT1", "click:OK"}, {"145 11", "146"}, "menu", "OK"},
        Row{kThree, {"click:SLOT2", "click:NO"}, {}, "menu", "NO"},
        Row{kTwo, {"click:SLOT3"}, {}, "menu", "SLOT3"},  // an empty slot: nothing
        Row{kThree, {"click:CANCEL"}, {"146"}, "", "CANCEL"},
        Row{kThree, {"click:SLOT1", "click:CANCEL"}, {"146"}, "", "CANCEL"},  // the confirmation goes too
        // Escape hides the confirmation; its key-up on the focused buy button opens nothing.
        Row{kThree, Join({{"click:SLOT1"}, kEscape}), {}, "menu", "SLOT1"},
        Row{kThree, Join({{"click:SLOT1"}, kEscape, kEscape}), {}, "", "SLOT1"},
        Row{kThree, {"tab"}, {}, "menu", ""},  // no press yet: Tab moves nothing
        // A press gives the focus; each Tab moves it one button on, and a Tab key-up on
        // CANCEL ends nothing.
        Row{kThree, Join({{"press:SLOT1", "release:"}, kTab}), {}, "menu", "SLOT2"},
        Row{kThree, Join({{"press:SLOT1", "release:"}, kTab, kTab, kTab}), {}, "menu", "CANCEL"},
        Row{kThree, Join({{"press:SLOT1", "release:"}, kTab, kTab, kTab, kTab}), {}, "menu", "SLOT1"},
        Row{kThree, Join({{"press:SLOT1", "release:", "down:13", "up:13"}}), {}, "menu conf2", "SLOT1"},
        Row{kThree, Join({{"press:SLOT1", "release:"}, kTab, kTab, kTab, {"down:13", "up:13"}}), {"146"}, "", "CANCEL"},
        // Enter that went down on one button and comes up on another does nothing.
        Row{kThree, {"press:SLOT1", "release:", "down:13", "press:SLOT2", "release:", "up:13"}, {}, "menu", "SLOT2"},
        Row{kThree, {"click:SLOT1", "down:13", "up:13", "click:OK"}, {"145 11", "146"}, "menu", "OK"},
        // The refusal: Escape closes the menu first, then the popup's focus, then the popup.
        Row{kThree, Join({{"refuse", "click:FAIL"}, kEscape}), {}, "fail", "FAIL"},
        Row{kThree, Join({{"refuse", "click:FAIL"}, kEscape, kEscape}), {}, "fail", "FAIL"},
        Row{kThree, Join({{"refuse", "click:FAIL"}, kEscape, kEscape, kEscape}), {}, "", "FAIL"},
        Row{kThree, Join({{"refuse", "click:FAIL", "down:13", "up:13"}}), {}, "menu fail", "FAIL"}));
