#include "meta/events/lucky_board/LuckyBoardChancesUI.h"

#include "engine/reflect/Describe.h"
#include "meta/events/lucky_board/LuckyBoardChancesItemUI.h"
#include "meta/events/lucky_board/LuckyBoardComponent.h"
#include "meta/profile/PlayerProfile.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/localisation/Text.h"

#include <cmath>

namespace game {

DESCRIBE(LuckyBoardChancesUI, Component) {
    FIELD(GuaranteeText);
    FIELD(LimitedContainer);
    FIELD(GeneralContainer);
    FIELD(MainChanceText);
    FIELD(GeneralChanceText);
    FIELD(ChanceKey).Optional();
    FIELD(GuaranteeKey).Optional();
}

std::int32_t LuckyBoardChancesUI::MainChancePercent(float mainWeight, const std::vector<std::int32_t>& chestWeights) {
    double total = mainWeight;
    for (const std::int32_t weight : chestWeights) {
        total += weight;
    }
    if (total <= 0) {
        return 0;
    }
    return static_cast<std::int32_t>(std::nearbyint(mainWeight / total * 100.0));
}

void LuckyBoardChancesUI::WhenCreated() {
    LimitedItems.Init(LimitedContainer);
    GeneralItems.Init(GeneralContainer);
}

void LuckyBoardChancesUI::WhenStarted() {
    const LuckyBoardComponent& event = Profile().LuckyBoard();
    const Ref<LuckyBoardConfig>& config = event.Config();
    if (!config) {
        return;
    }
    const LuckyBoardConfig::MainRewardData& main = config->Chest.MainReward;
    GuaranteeText->SetText(Localized(GuaranteeKey, main.MaxAttempts));
    const std::vector<LuckyBoardConfig::ChestRewardData> rewards = event.GetChestRewards();
    std::vector<std::int32_t> weights;
    for (const LuckyBoardConfig::ChestRewardData& reward : rewards) {
        weights.push_back(reward.Weight);
    }
    const std::int32_t mainChance = MainChancePercent(main.Weight, weights);
    MainChanceText->SetText(Localized(ChanceKey, mainChance));
    GeneralChanceText->SetText(Localized(ChanceKey, 100 - mainChance));
    LimitedItems.Get(0)->SetTo(event.GetMainReward(), main.Limit, event.GetMainRewardRemainLimit());
    LimitedItems.DisableStartsWith(1);
    for (std::int32_t index = 0; index < static_cast<std::int32_t>(rewards.size()); ++index) {
        const LuckyBoardConfig::ChestRewardData& reward = rewards[static_cast<std::size_t>(index)];
        GeneralItems.Get(index)->SetTo(reward.Reward, reward.Limit, event.GetChestRewardRemainLimit(index));
    }
    GeneralItems.DisableStartsWith(static_cast<std::int32_t>(rewards.size()));
}

}
