/*
 * Runs a sync of the war with input blocked and calls the given function only on success. The
 * blocker is hidden first on both outcomes, so a failure cannot leave input locked.
 */
#include "meta/clans/war/ClanWarMapSync.h"

#include "meta/clans/war/ClanWarComponent.h"
#include "meta/menu/UI.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "presentation/widgets/InputBlockerUI.h"

namespace game::ClanWarMapSync {

void ThenOpen(std::function<void()> open) {
    InputBlockerUI::Show();
    IGetCurrentPlayer::Profile()->ClanWar().Sync([open = std::move(open)](bool success) {
        InputBlockerUI::Hide();
        if (!success) {
            UI::ShowGlobalMessage("socket_network.connection.error");
            return;
        }
        open();
    });
}

}
