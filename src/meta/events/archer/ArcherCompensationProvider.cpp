#include "meta/events/archer/ArcherCompensationProvider.h"

#include "engine/format/Format.h"
#include "engine/object/Log.h"
#include "engine/reflect/Describe.h"
#include "engine/reflect/Serializer.h"
#include "meta/events/archer/ArcherComponent.h"
#include "meta/rewards/kinds/GemsReward.h"

namespace game {

DESCRIBE(ArcherCompensationProvider::Data) {
    FIELD(Gems);
    FIELD(Stage);
    FIELD(Completed);
    FIELD(Collected);
}

DESCRIBE(ArcherCompensationProvider, MailboxConfig::IRewardsProvider) {}

std::string ArcherCompensationProvider::Data::ToJsonFrom(std::int32_t gems, std::int32_t stage, std::int32_t completed,
                                                         std::int32_t collected) {
    Data data;
    data.Gems = gems;
    data.Stage = stage;
    data.Completed = completed;
    data.Collected = collected;
    return engine::Serializer::Write(data).Dump();
}

ArcherCompensationProvider::Data ArcherCompensationProvider::Data::FromJson(const std::string& text) {
    Data data;
    engine::Serializer::Read(data, Json::Parse(text));
    return data;
}

RewardList ArcherCompensationProvider::GetRewards(const std::string& payload, bool) {
    Data data;
    try {
        data = Data::FromJson(payload);
    } catch (const std::exception& error) {
        Log::Error(engine::Format("An archer compensation that does not read: {0}", error.what()));
        return {};
    }
    RewardList rewards;
    if (data.Gems >= 1) {
        rewards.push_back(New<GemsReward>(data.Gems));
    }
    ArcherComponent* archer = ArcherComponent::Current();
    if (data.Collected < data.Completed && archer) {
        const RewardList stage = archer->GetStageRewards(data.Stage);
        for (const Ref<IReward>& reward : ArcherComponent::GetRewardsToCollect(stage, data.Completed, data.Collected)) {
            if (reward) {
                rewards.push_back(reward);
            }
        }
    }
    return rewards;
}

}
