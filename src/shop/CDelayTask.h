// The offer's countdown: on every scheduler pass it shows the seconds left on the token menu;
// once the delay has passed it moves on from its run, and the tasks chained behind it (close
// the menu, send the end of the selection) run once. Ended before that, it ends the chained
// tasks unrun.
#pragma once

#include "shop/ShopTask.h"
#include "platform/win_types.h"

class TokenMenu;

class CDelayTask : public CShopTask {
public:
    // Throws a text for a starting tick of 0, a delay of 0 or a null menu.
    CDelayTask(DWORD startingTick, DWORD delayTick, TokenMenu* menu);

protected:
    void OnRun() override;
    void OnEnd() override;

private:
    DWORD m_dwStartingTick;
    DWORD m_dwDelayTick;
    TokenMenu* m_pTokenMenu;
};
