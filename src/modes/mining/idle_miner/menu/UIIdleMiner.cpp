// The windows of the idle miner that the menu opens; the modes stand above the meta-game, so they define their own.
#include "meta/menu/UI.h"

#include "modes/mining/idle_miner/menu/IdleMinerPackDelegate.h"

namespace game {

void UI::OpenIdleMinerDiscount() {
    // Stateless: it answers from the current profile, so one serves every player and every scene.
    static const Ref<IdleMinerPackDelegate> delegate = New<IdleMinerPackDelegate>();
    delegate->OpenPackPopup();
}

}
