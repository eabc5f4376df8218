/*
 * Carries unclaimed frontier rewards through a mail payload and rebuilds them as a reward list.
 * GetRewards reads the payload into Data, adds the gems, then lets one helper per kind look the
 * stored indices up in the current configuration. It changes no profile state, and the consume
 * flag makes no difference to the list.
 */
#include "meta/events/frontier/menu/FrontierCompensationProvider.h"

#include "engine/reflect/Describe.h"
#include "meta/events/CompensationPayload.h"
#include "meta/events/frontier/FrontierBattlePassConfig.h"
#include "meta/events/frontier/FrontierComponent.h"
#include "meta/rewards/kinds/GemsReward.h"

namespace game {

DESCRIBE(FrontierCompensationProvider::Data) {
    FIELD(Gems);
    FIELD(Treasury).Optional();
    FIELD(Competition).Optional();
    FIELD(BpFree).Optional();
    FIELD(BpPrem).Optional();
    FIELD(BpPrem2).Optional();
    FIELD(BpExtra).Optional();
}

DESCRIBE(FrontierCompensationProvider, MailboxConfig::IRewardsProvider) {}

std::string FrontierCompensationProvider::Data::ToJson() const {
    return CompensationPayload::Write(*this);
}

FrontierCompensationProvider::Data FrontierCompensationProvider::Data::FromJson(const std::string& text) {
    return CompensationPayload::Parse<Data>(text);
}

namespace {

void AddTreasury(const FrontierConfig& config, const std::vector<std::int32_t>& indices, RewardList& rewards) {
    for (const std::int32_t index : indices) {
        // Indices come from the payload and the list may since have become shorter, so one out of
        // range is skipped and the rest still count.
        if (index < 0 || index >= static_cast<std::int32_t>(config.TreasuryRewards.size())) {
            continue;
        }
        // One treasury entry can hold several rewards, all added flat to the list.
        if (const Ref<RewardsList>& entry = config.TreasuryRewards[static_cast<std::size_t>(index)]) {
            rewards.insert(rewards.end(), entry->Rewards.begin(), entry->Rewards.end());
        }
    }
}

void AddMilestones(const FrontierConfig& config, const std::vector<std::int32_t>& indices, RewardList& rewards) {
    for (const std::int32_t index : indices) {
        if (index < 0 || index >= static_cast<std::int32_t>(config.CompetitionMilestones.size())) {
            continue;
        }
        const Ref<FrontierMilestone>& milestone = config.CompetitionMilestones[static_cast<std::size_t>(index)];
        if (milestone && milestone->Reward) {
            rewards.push_back(milestone->Reward);
        }
    }
}

void AddPassTrack(const FrontierBattlePassConfig& pass, const std::vector<std::int32_t>& levels,
                  BattlePassRewardType type, RewardList& rewards) {
    for (const std::int32_t level : levels) {
        // Levels count from 1 while rows count from 0: level 3 reads Rows[2], and level 0 is
        // dropped.
        if (level < 1 || level > pass.LevelCount()) {
            continue;
        }
        const Ref<FrontierBattlePassConfig::LevelRewardsData>& row = pass.Rows[static_cast<std::size_t>(level - 1)];
        if (const Ref<IReward> reward = row ? row->Reward(type) : nullptr) {
            rewards.push_back(reward);
        }
    }
}

}

RewardList FrontierCompensationProvider::GetRewards(const std::string& payload, bool) {
    const std::optional<Data> read = CompensationPayload::Read(payload, "A frontier compensation", &Data::FromJson);
    // An unread payload yields no rewards at all, not even gems.
    if (!read) {
        return {};
    }
    const Data& data = *read;
    RewardList rewards;
    if (data.Gems >= 1) {
        rewards.push_back(New<GemsReward>(data.Gems));
    }
    FrontierComponent* frontier = FrontierComponent::Current();
    const FrontierConfig* config = frontier ? frontier->Config().Get() : nullptr;
    // Gems need no configuration, so they are still returned here; the index-based rewards cannot
    // be resolved and are left out.
    if (!config) {
        return rewards;
    }
    AddTreasury(*config, data.Treasury, rewards);
    AddMilestones(*config, data.Competition, rewards);
    if (const Ref<FrontierBattlePassConfig>& pass = config->BattlePass) {
        AddPassTrack(*pass, data.BpFree, BattlePassRewardType::Free, rewards);
        AddPassTrack(*pass, data.BpPrem, BattlePassRewardType::Premium, rewards);
        AddPassTrack(*pass, data.BpPrem2, BattlePassRewardType::Premium2, rewards);
        // The same reward object is added once per earned extra: BpExtra 3 gives three entries, 0
        // or less gives none. Without an ExtraReward the loop never starts.
        for (std::int32_t index = 0; pass->ExtraReward && index < data.BpExtra; ++index) {
            rewards.push_back(pass->ExtraReward);
        }
    }
    return rewards;
}

}
