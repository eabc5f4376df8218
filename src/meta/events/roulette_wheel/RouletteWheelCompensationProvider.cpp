/*
 * Reads milestone indexes from the mail's payload and resolves them to rewards through the current
 * wheel event.
 */
#include "meta/events/roulette_wheel/RouletteWheelCompensationProvider.h"

#include "engine/reflect/Describe.h"
#include "meta/events/roulette/RouletteCompensationPayload.h"
#include "meta/events/roulette_wheel/RouletteWheelComponent.h"

namespace game {

DESCRIBE(RouletteWheelCompensationProvider, MailboxConfig::IRewardsProvider) {}

// The second argument is ignored, so the result does not depend on it.
RewardList RouletteWheelCompensationProvider::GetRewards(const std::string& payload, bool) {
    const auto data = RouletteWheelComponent::CompensationData::FromJson(payload);
    RouletteWheelComponent* event = RouletteWheelComponent::Current();
    // The payload holds only indexes, so without a current event there is nothing to look them up
    // in.
    if (!data || !event) {
        return {};
    }
    return RouletteCompensationPayload::Milestones(event->GetAttemptItems(), data->AttemptItemIndexes);
}

}
