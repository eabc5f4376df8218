/*
 * Links the flying points to the player's profile and the open kickoff window: the profile gives
 * the stored total, and each shown amount moves the window's bar and chests, or changes nothing
 * while no window is open.
 */
#include "meta/grand_kickoff/GrandKickoffPointsAmount.h"

#include "engine/reflect/Describe.h"
#include "meta/grand_kickoff/GrandKickoffComponent.h"
#include "meta/grand_kickoff/GrandKickoffUI.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"

namespace game {

DESCRIBE(GrandKickoffPointsAmount, ResourcesFlyRecieverUI::IGetAmount) {}

std::int64_t GrandKickoffPointsAmount::Amount() {
    const Ref<PlayerProfile>& profile = IGetCurrentPlayer::Profile();
    return profile ? profile->GrandKickoff().CollectedPoints() : 0;
}

void GrandKickoffPointsAmount::UpdateAmount(std::int64_t shown, bool) {
    if (const Handle<GrandKickoffUI> window = GrandKickoffUI::Open()) {
        window->RefreshChests(static_cast<int32_t>(shown));
    }
}

}
