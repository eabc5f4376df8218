// What scenarios ask of the events' start offers.
#include "engine/scene/Templates.h"
#include "engine/script/ScriptCommands.h"
#include "meta/events/ITimedEvent.h"
#include "meta/events/start_offer/EventStartRewardsOfferComponent.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"

namespace game {

/// Gives the tower-defence event the start offer of that template for this run, then offers every event as the main
/// menu does.
SCRIPT_COMMAND("event-start-offer", "TEMPLATE") {
    const std::string name = arguments.TakeText();
    const Ref<PlayerProfile>& profile = IGetCurrentPlayer::Profile();
    const Ref<EventWithRewardsActiveByTimeConfig> config =
        profile ? Cast<EventWithRewardsActiveByTimeConfig>(
                      profile->SlotAs<ITimedEvent>(ProfileSlot::Turrhold).EventConfig())
                : nullptr;
    if (!config) {
        Throw("There is no player with the tower-defence event yet");
    }
    config->StartOfferPopup = Templates::Require(name);
    profile->EventStartRewardsOffer().TryShowPopups();
    play.RunFrames();
}

}
