/*
 * Turns the payload of a compensation mail back into the milestone rewards it stands for.
 */
#include "meta/events/roulette_shooting/RouletteShootingCompensationProvider.h"

#include "engine/reflect/Describe.h"
#include "meta/events/roulette/RouletteCompensationPayload.h"
#include "meta/events/roulette_shooting/RouletteShootingComponent.h"

namespace game {

DESCRIBE(RouletteShootingCompensationProvider, MailboxConfig::IRewardsProvider) {}

RewardList RouletteShootingCompensationProvider::GetRewards(const std::string& payload, bool) {
    const auto data = RouletteShootingComponent::CompensationData::FromJson(payload);
    RouletteShootingComponent* event = RouletteShootingComponent::Current();
    // An unreadable payload or a missing profile gives an empty list.
    if (!data || !event) {
        return {};
    }
    // The payload holds only indexes, so the rewards come from the milestone list as configured
    // when this runs.
    return RouletteCompensationPayload::Milestones(event->GetAttemptsRewards(), data->AttemptsRewardsIndexes);
}

}
