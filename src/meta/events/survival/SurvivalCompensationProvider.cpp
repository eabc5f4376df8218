#include "meta/events/survival/SurvivalCompensationProvider.h"

#include "engine/format/Format.h"
#include "engine/object/Log.h"
#include "engine/reflect/Describe.h"
#include "engine/reflect/Serializer.h"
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
    return engine::Serializer::Write(data).Dump();
}

SurvivalCompensationProvider::Data SurvivalCompensationProvider::Data::FromJson(const std::string& text) {
    Data data;
    engine::Serializer::Read(data, Json::Parse(text));
    return data;
}

RewardList SurvivalCompensationProvider::GetRewards(const std::string& payload, bool) {
    Data data;
    try {
        data = Data::FromJson(payload);
    } catch (const std::exception& error) {
        Log::Error(engine::Format("A survival compensation that does not read: {0}", error.what()));
        return {};
    }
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
