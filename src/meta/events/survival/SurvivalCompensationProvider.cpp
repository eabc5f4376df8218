#include "meta/events/survival/SurvivalCompensationProvider.h"

#include "engine/reflect/Describe.h"
#include "meta/events/CompensationPayload.h"
#include "meta/events/survival/SurvivalComponent.h"
#include "meta/rewards/kinds/GemsReward.h"

namespace game {

DESCRIBE(SurvivalCompensationProvider::Data) {
    FIELD(Gems);
    FIELD(Completed);
    FIELD(Collected);
}

DESCRIBE(SurvivalCompensationProvider, MailboxConfig::IRewardsProvider) {}

std::string SurvivalCompensationProvider::Data::ToJsonFrom(std::int32_t gems, std::int32_t completed,
                                                           std::int32_t collected) {
    Data data;
    data.Gems = gems;
    data.Completed = completed;
    data.Collected = collected;
    return CompensationPayload::Write(data);
}

SurvivalCompensationProvider::Data SurvivalCompensationProvider::Data::FromJson(const std::string& text) {
    return CompensationPayload::Parse<Data>(text);
}

RewardList SurvivalCompensationProvider::GetRewards(const std::string& payload, bool) {
    const std::optional<Data> read = CompensationPayload::Read(payload, "A survival compensation", &Data::FromJson);
    if (!read) {
        return {};
    }
    const Data& data = *read;
    RewardList rewards;
    if (data.Gems > 0) {
        rewards.push_back(New<GemsReward>(data.Gems));
    }
    if (const SurvivalComponent* event = SurvivalComponent::Current()) {
        const RewardList stage = event->GetRewards(data.Completed, data.Collected);
        rewards.insert(rewards.end(), stage.begin(), stage.end());
    }
    return rewards;
}

}
