/*
 * Answers lookups on the raid content and checks that content. Indexes out of range are treated by
 * kind: table rows and boss stages are clamped, raid indexes wrap round, and reward columns
 * outside the table are skipped. Lookups that return pointers point into this asset's own vectors,
 * so the pointers hold only while those vectors stay unchanged.
 */
#include "meta/clans/clan/ClanRaidConfig.h"

#include "engine/format/Format.h"
#include "engine/object/Error.h"
#include "engine/reflect/Describe.h"
#include "meta/shop/IPrice.h"

#include <algorithm>

namespace game {

DESCRIBE(ClanRaidConfig::Stage) {
    FIELD(Boss);
}

DESCRIBE(ClanRaidConfig::Raid) {
    FIELD(Stages);
}

DESCRIBE(ClanRaidConfig::RewardOnPath) {
    FIELD(Level);
    FIELD(Reward);
}

DESCRIBE(ClanRaidConfig, SpreadsheetConfigAsset) {
    FIELD(Attemps);
    FIELD(PaidAttempPrice);
    FIELD(BossUnlockLevels);
    FIELD(Raids);
    FIELD(HpCoeff);
    FIELD(AttackCoeff);
    FIELD(Levels);
    FIELD(LevelsScoreMulitplayer);
    FIELD(BossScoreMulitplayer);
    FIELD(RaidBossDisabledColor);
    FIELD(RaidRewardDisabledColor);
    FIELD(PathRewards);
    FIELD(LoseRewards);
    FIELD(BossPercentRewards);
    FIELD(BossChestReward);
    FIELD(LastBossChestReward);
    FIELD(KillBossMailRewards);
    FIELD(SheetRange);
    FIELD(Table);
}

namespace {

/// The cell at the row, clamped into the column; 0 for an empty column.
std::int32_t ClampedCell(const std::vector<std::int32_t>& column, std::int32_t row) {
    // This must come first: for an empty column the last index would be -1, and std::clamp is
    // undefined when its upper bound lies below its lower one.
    if (column.empty()) {
        return 0;
    }
    const std::int32_t last = static_cast<std::int32_t>(column.size()) - 1;
    return column[static_cast<size_t>(std::clamp(row, 0, last))];
}

}

// Power grows linearly with the stage: a row holding 10 and 3 gives 10 for stage 0 and 16 for
// stage 2. Only the row is clamped, not the stage.
std::int32_t ClanRaidConfig::GetPower(std::int32_t level, std::int32_t stage) const {
    return ClampedCell(Table.Column(0), level) + stage * ClampedCell(Table.Column(1), level);
}

RewardList ClanRaidConfig::GetBossReward(std::int32_t percent) const {
    RewardList rewards;
    for (const Ref<IReward>& reward : BossPercentRewards) {
        if (reward) {
            // Amounts are whole units per percent, so a reward of 2 at 45 percent becomes 90.
            rewards.push_back(reward->WithAmount(reward->Amount() * percent));
        }
    }
    return rewards;
}

void ClanRaidConfig::GetBossChestRewards(std::int32_t level, std::int32_t index, const RewardList& rewards,
                                         RewardList& result) const {
    for (size_t k = 0; k < rewards.size(); ++k) {
        // The column follows the position in the list, and an empty slot still uses up its column.
        // With index 2 the third reward reads column 4, whether or not the second is set.
        const std::int32_t column = index + static_cast<std::int32_t>(k);
        if (!rewards[k] || column < 0 || column >= Table.ColumnsCount()) {
            continue;
        }
        const std::int32_t amount = ClampedCell(Table.Column(column), level);
        if (amount >= 1) {
            result.push_back(rewards[k]->WithAmount(amount));
        }
    }
}

const ClanRaidConfig::Raid* ClanRaidConfig::GetRaid(std::int32_t index) const {
    if (Raids.empty()) {
        return nullptr;
    }
    const std::int32_t count = static_cast<std::int32_t>(Raids.size());
    // The remainder of a negative number is negative in C++, hence the second step. With three
    // raids, index -1 gives -1, then 2, and index 7 gives 1.
    const std::int32_t wrapped = ((index % count) + count) % count;
    return &Raids[static_cast<size_t>(wrapped)];
}

const LevelPreset* ClanRaidConfig::GetBoss(std::int32_t raidIndex, std::int32_t stage) const {
    const Raid* raid = GetRaid(raidIndex);
    if (!raid || raid->Stages.empty()) {
        return nullptr;
    }
    const std::int32_t last = static_cast<std::int32_t>(raid->Stages.size()) - 1;
    return &raid->Stages[static_cast<size_t>(std::clamp(stage, 0, last))].Boss;
}

bool ClanRaidConfig::IsLastStage(std::int32_t raidIndex, std::int32_t stage) const {
    const Raid* raid = GetRaid(raidIndex);
    // Unlike GetBoss, the stage is not clamped here, so a stage past the end does not count as the
    // last.
    return raid && stage == static_cast<std::int32_t>(raid->Stages.size()) - 1;
}

const ClanRaidConfig::RewardOnPath* ClanRaidConfig::FindPathReward(std::int32_t level) const {
    // The first match wins if two rewards share a level, which CheckContent allows.
    const auto found = std::ranges::find(PathRewards, level, &RewardOnPath::Level);
    return found != PathRewards.end() ? &*found : nullptr;
}

void ClanRaidConfig::OnPreprocessBuild() {
    for (size_t raid = 0; raid < Raids.size(); ++raid) {
        for (size_t stage = 0; stage < Raids[raid].Stages.size(); ++stage) {
            const std::string context = Format("{0} raid {1} stage {2}", std::string(AssetName()),
                                               static_cast<int>(raid), static_cast<int>(stage));
            Raids[raid].Stages[stage].Boss.OnPreprocessBuild(context);
        }
    }
}

void ClanRaidConfig::CheckContent() const {
    for (const Raid& raid : Raids) {
        if (raid.Stages.empty()) {
            Throw("Every raid needs at least one stage");
        }
    }
    // Starting at 1 gives each entry a predecessor to compare with, so lists of none or one pass.
    for (size_t index = 1; index < PathRewards.size(); ++index) {
        if (PathRewards[index].Level < PathRewards[index - 1].Level) {
            Throw("PathRewards must be in ascending Level");
        }
    }
}

}
