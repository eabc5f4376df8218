#include "meta/events/lucky_board/LuckyBoardCompensationProvider.h"

#include "engine/reflect/Describe.h"
#include "meta/events/CompensationPayload.h"
#include "meta/events/lucky_board/LuckyBoardComponent.h"

namespace game {

DESCRIBE(LuckyBoardCompensationProvider::Data) {
    FIELD(AttemptsRewards).Optional();
    FIELD(ChestRewards).Optional();
    FIELD(ChestMainRewardIndex).Optional();
}

DESCRIBE(LuckyBoardCompensationProvider, MailboxConfig::IRewardsProvider) {}

std::string LuckyBoardCompensationProvider::Data::ToJsonFrom(const std::vector<std::int32_t>& attempts,
                                                             const std::vector<std::int32_t>& chests,
                                                             std::int32_t mainIndex) {
    Data data;
    data.AttemptsRewards = attempts;
    data.ChestRewards = chests;
    data.ChestMainRewardIndex = mainIndex;
    return CompensationPayload::Write(data);
}

std::optional<LuckyBoardCompensationProvider::Data>
LuckyBoardCompensationProvider::Data::FromJson(const std::string& text) {
    return CompensationPayload::Read<Data>(text, "A lucky-board compensation");
}

RewardList LuckyBoardCompensationProvider::GetRewards(const std::string& payload, bool) {
    const std::optional<Data> data = Data::FromJson(payload);
    LuckyBoardComponent* event = LuckyBoardComponent::Current();
    if (!data || !event || !data->AttemptsRewards) {
        return {};
    }
    RewardList rewards;
    const std::vector<LuckyBoardConfig::AttemptsRewardData> milestones = event->GetAttemptsRewards();
    for (const std::int32_t index : *data->AttemptsRewards) {
        if (index >= 0 && index < static_cast<std::int32_t>(milestones.size()) && milestones[index].Reward) {
            rewards.push_back(milestones[static_cast<std::size_t>(index)].Reward);
        }
    }
    if (!data->ChestRewards) {
        return rewards;
    }
    for (const std::int32_t entry : *data->ChestRewards) {
        if (const Ref<IReward> reward = event->GetCompensationChestReward(entry, data->ChestMainRewardIndex)) {
            rewards.push_back(reward);
        }
    }
    return rewards;
}

}
