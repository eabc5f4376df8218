#pragma once

#include "meta/events/EventWithRewardsActiveByTimeConfig.h"
#include "meta/profile/ProfileComponentBase.h"

#include <cstdint>
#include <functional>

namespace game {

/// Shows an event's rarest rewards when the player first sees one of its launches running, and again each time a
/// whole day less is left; closing the offer opens the event. What was shown is kept in the device's preferences,
/// one number a launch: the whole days that were left then.
class EventStartRewardsOfferComponent final : public ProfileComponentBase {
public:
    void ReturnAfterLongPause() override;

    /// Offers every event that has something to offer, in their fixed order: the maze, the archer, the survival event,
    /// the idle miner, the tower-defence event and the virus lab.
    void TryShowPopups();
    /// TryShowPopups one frame later; the main menu calls it with its own popups.
    void ShowPendingPopups();
    /// Queues the offer of one event; false when there is nothing to show.
    bool TryShowForEvent(const Ref<EventWithRewardsActiveByTimeConfig>& config, bool isActive, std::int32_t remainTime,
                         std::function<void()> onOpen);
    /// The same for the timed event of the mode in that slot.
    bool TryShowForMode(ProfileSlot slot, std::function<void()> onOpen);

    /// The preference of an event's launch.
    static std::string PrefsKey(const EventWithRewardsActiveByTimeConfig& config, std::int32_t num);
};

}
