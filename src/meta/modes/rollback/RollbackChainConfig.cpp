/*
 * Describes the fields of the rollback chain's settings to the reflection layer and looks up
 * arenas and rewards in them by stage or chain level. The lookups all go through FirstAtLeast, so
 * they share one rule for gaps and for values past the end. A level's reward takes two steps:
 * GetRewardsForStage picks the stage entry, then GetRewardsForLevel searches inside it.
 * CheckContent throws at the first broken rule it meets and alters no setting.
 */
#include "meta/modes/rollback/RollbackChainConfig.h"

#include "battle/units/effects/IUnitDrop.h"
#include "engine/format/Format.h"
#include "engine/object/Error.h"
#include "engine/reflect/Describe.h"
#include "meta/gates/FeatureConfig.h"
#include "meta/rewards/resources/MetaResourceKinds.h"
#include "meta/shop/IPrice.h"
#include "presentation/localisation/LocalizationExtensions.h"

#include <set>

namespace game {

DESCRIBE(RollbackChainConfig::PowerSettings) {
    FIELD(HpScaleBase);
    FIELD(HpScaleStep);
    FIELD(DamageScaleBase);
    FIELD(DamageScaleStep);
    FIELD(BossHpScale);
    FIELD(BossDamageScale);
}

DESCRIBE(RollbackChainConfig::LevelsStage) {
    FIELD(Stage);
    FIELD(LandscapeNames);
    FIELD(SpawnNames);
    FIELD(SpawnLevels).Optional();
    FIELD(FeatureIds).Optional();
}

DESCRIBE(RollbackChainConfig::RewardsByChainLevel) {
    FIELD(Level);
    FIELD(Rewards);
}

DESCRIBE(RollbackChainConfig::BossChestRewards) {
    FIELD(Rewards);
}

DESCRIBE(RollbackChainConfig::RewardsByStage) {
    FIELD(Stage);
    FIELD(VisualRewards).Optional();
    FIELD(Stages);
    FIELD(BossChests).Optional();
}

DESCRIBE(RollbackChainConfig::BuildType) {
    FIELD(IsDisabled).Optional();
    FIELD(Name);
    FIELD(Icon).Optional();
    FIELD(StartBonus);
    FIELD(Bonuses).Optional();
}

DESCRIBE(RollbackChainConfig, Asset) {
    FIELD(Feature);
    FIELD(FreeAttemps);
    FIELD(Ticket).Optional();
    FIELD(PowerStart);
    FIELD(PowerStep);
    FIELD(PowerUIStep).Optional();
    FIELD(LevelsInChain);
    FIELD(BossDrop).Optional();
    FIELD(LevelsPower);
    FIELD(LevelCaptionText).Optional();
    FIELD(Levels);
    FIELD(BossLevels);
    FIELD(Rewards);
    FIELD(MaxActiveBonuses).Optional();
    FIELD(BuildPanelsCount).Optional();
    FIELD(BonusPanelsCount).Optional();
    FIELD(RerollBuildsPrice).Optional();
    FIELD(RerollBonusesPrice).Optional();
    FIELD(CommonBonuses).Optional();
    FIELD(BuildTypes);
    FIELD(AllBonuses);
}

namespace {

/// The first entry whose key is at least the wanted one, else the last; none for an empty list.
template <class Entry, class Key>
const Entry* FirstAtLeast(const std::vector<Entry>& entries, int wanted, Key key) {
    if (entries.empty()) {
        return nullptr;
    }
    for (const Entry& entry : entries) {
        // An entry's key is the highest value it serves. With keys 1, 5 and 10, a wanted 3 gives
        // the entry keyed 5. The scan stops at the first match and does not sort, so the lists
        // must be written in ascending order.
        if (key(entry) >= wanted) {
            return &entry;
        }
    }
    // Past the last key the last entry keeps serving: with keys 1, 5 and 10, a wanted 12 gives the
    // entry keyed 10. The result points into the config's own vector, so it must not outlive that
    // list.
    return &entries.back();
}

}

std::vector<std::string> RollbackChainConfig::LevelsStage::GetSpawns(int mainChainLevel) const {
    int last = -1;
    for (int index = 0; index < static_cast<int>(SpawnLevels.size()); ++index) {
        // Keeps the last index that qualifies instead of stopping at the first failure, so an open
        // spawn also opens those listed before it.
        if (SpawnLevels[index] <= mainChainLevel) {
            last = index;
        }
    }
    // Turns the index into a count, at least one and no more than the names there are. With
    // SpawnLevels 1, 5, 10 and campaign level 7, last is 1 and two spawns are returned. With
    // SpawnLevels left empty, last stays -1 and only the first spawn is returned.
    const size_t count = std::min(SpawnNames.size(), static_cast<size_t>(std::max(last + 1, 1)));
    return {SpawnNames.begin(), SpawnNames.begin() + static_cast<std::ptrdiff_t>(count)};
}

const RollbackChainConfig::RewardsByChainLevel*
RollbackChainConfig::RewardsByStage::GetRewardsForLevel(int level) const {
    return FirstAtLeast(Stages, level, [](const RewardsByChainLevel& entry) { return entry.Level; });
}

// Name is part of the localisation key, so renaming a build in the content also needs its title
// and description texts renamed.
std::string RollbackChainConfig::BuildType::Title() const {
    return Localized("rollback.build." + Name + ".title");
}

std::string RollbackChainConfig::BuildType::Description() const {
    return Localized("rollback.build." + Name + ".description");
}

const RollbackChainConfig::LevelsStage* RollbackChainConfig::GetLevelsForStage(int stage, bool boss) const {
    return FirstAtLeast(boss ? BossLevels : Levels, stage, [](const LevelsStage& entry) { return entry.Stage; });
}

const RollbackChainConfig::RewardsByStage* RollbackChainConfig::GetRewardsForStage(int stage) const {
    return FirstAtLeast(Rewards, stage, [](const RewardsByStage& entry) { return entry.Stage; });
}

void RollbackChainConfig::OnPreprocessBuild() const {
    const std::string name(AssetName());
    for (const LevelsStage& stage : Levels) {
        if (stage.SpawnNames.empty()) {
            Throw(name + " levels: a stage without spawns");
        }
    }
    for (const LevelsStage& stage : BossLevels) {
        if (stage.SpawnNames.empty()) {
            Throw(name + " boss levels: a stage without spawns");
        }
    }
}

void RollbackChainConfig::CheckContent() const {
    OnPreprocessBuild();
    if (LevelsInChain < 1 || Levels.empty() || BossLevels.empty() || Rewards.empty() || BuildTypes.empty()) {
        Throw("The rollback chain needs a level, ordinary and boss levels, rewards and a build");
    }
    // Filled completely before the builds are checked, because each start bonus is looked up in
    // it.
    std::set<int> ids;
    for (const Ref<RollbackChainBonusConfig>& bonus : AllBonuses) {
        // insert reports false in second when the id is already present, so one test rejects both
        // an empty reference and a duplicate.
        if (!bonus || !ids.insert(bonus->Id).second) {
            Throw("The rollback chain's bonuses need unique ids");
        }
    }
    for (const BuildType& build : BuildTypes) {
        // The match is by id, not by reference.
        if (!build.StartBonus || !ids.contains(build.StartBonus->Id)) {
            Throw("The rollback chain's build " + build.Name + " needs a start bonus among AllBonuses");
        }
    }
}

}
