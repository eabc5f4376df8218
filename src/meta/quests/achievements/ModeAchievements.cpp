/*
 * Counts progress in stage modes, the tower, the rollback chain, the Lava King and mining. A
 * feature reports a record, and GetChange answers 0 for a record of a class it does not count.
 * Types that add return a step, while those whose Change is Max return the absolute stage or
 * level. IsVisible looks at the current state of the game and plays no part in GetChange. Several
 * classes are both type and record, so the same fields hold the target in one role and the event
 * in the other.
 */
#include "meta/quests/achievements/ModeAchievements.h"

#include "engine/reflect/Describe.h"
#include "meta/campaign/stage_modes/ChallengesComponent.h"
#include "meta/campaign/stage_modes/GoldRushComponent.h"
#include "meta/campaign/stage_modes/ShoppingComponent.h"
#include "meta/campaign/stage_modes/StageModeBaseConfig.h"
#include "meta/campaign/stage_modes/TowerComponent.h"
#include "meta/campaign/stage_modes/ZooComponent.h"
#include "meta/campaign/stage_modes/metro/MetroComponent.h"
#include "meta/events/lava_king/LavaKingComponent.h"
#include "meta/gates/FeatureConfig.h"
#include "meta/modes/rollback/RollbackChainBonusConfig.h"
#include "meta/modes/rollback/RollbackChainComponent.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/quests/achievements/Achievement.h"
#include "meta/quests/achievements/AchievementRecordCast.h"
#include "meta/statistics/IMiningLevel.h"

namespace game {

DESCRIBE(Achievements::LevelCompleted, IAchievementData) {
    FIELD(Type);
    FIELD(Win);
}
DESCRIBE(Achievements::StageModeCompleted, IAchievementData) {
    FIELD(Type);
    FIELD(Stage);
}
DESCRIBE(Achievements::CompleteStageMode, IAchievementType) {
    FIELD(Config).Optional();
}
DESCRIBE(Achievements::TowerFloorCompleted, IAchievementType, IAchievementData) {
    FIELD(Stage);
    FIELD(Floor);
}
DESCRIBE(Achievements::RollbackChainComplete, IAchievementType, IAchievementData) {}
DESCRIBE(Achievements::RollbackChainCollectBonus::Data, IAchievementData) {
    FIELD(Id);
}
DESCRIBE(Achievements::RollbackChainCollectBonus, IAchievementType) {
    FIELD(Bonus).Optional();
}
DESCRIBE(Achievements::GoldRushPlayLevel, IAchievementType, IAchievementData) {}
DESCRIBE(Achievements::ZooPlayLevel, IAchievementType, IAchievementData) {}
DESCRIBE(Achievements::ShoppingPlayLevel, IAchievementType, IAchievementData) {}
DESCRIBE(Achievements::TowerPlayLevel, IAchievementType, IAchievementData) {}
DESCRIBE(Achievements::ChallengePlayLevel, IAchievementType, IAchievementData) {}
DESCRIBE(Achievements::GoldRushCompleteLevel, IAchievementType, IAchievementData) {}
DESCRIBE(Achievements::ZooCompleteLevel, IAchievementType, IAchievementData) {}
DESCRIBE(Achievements::MetroCompleteLevel, IAchievementType, IAchievementData) {}
DESCRIBE(Achievements::ShoppingCompleteLevel, IAchievementType, IAchievementData) {}
DESCRIBE(Achievements::TowerCompleteLevel, IAchievementType, IAchievementData) {}
DESCRIBE(Achievements::ChallengeCompleteLevel, IAchievementType, IAchievementData) {}
DESCRIBE(Achievements::RollbackChainCompleteLevel, IAchievementType, IAchievementData) {}
DESCRIBE(Achievements::LavaKingCompleted, IAchievementData) {
    FIELD(Win);
    FIELD(Stage);
}
DESCRIBE(Achievements::CompleteLavaKing, IAchievementType) {}
DESCRIBE_ENUM(Achievements::MiningToolType, Shovel, Drill, Tnt);
DESCRIBE(Achievements::MiningLevelChanged, IAchievementData) {
    FIELD(CurrentLevel);
    FIELD(AddLevels);
}
DESCRIBE(Achievements::UseMiningTool, IAchievementType, IAchievementData) {
    FIELD(Type);
}
DESCRIBE(Achievements::MiningLevel, IAchievementType) {}
DESCRIBE(Achievements::AddMiningLevel, IAchievementType) {}
DESCRIBE(Achievements::MiningLevelValue, IAchievementValue) {
    FIELD(Delta);
}

namespace Achievements {

namespace {

// The configuration is checked before the unlock state, so a chain without one counts as locked.
bool RollbackChainUnlocked() {
    const Ref<PlayerProfile>& profile = IGetCurrentPlayer::Profile();
    return profile && profile->RollbackChain().Config() && profile->RollbackChain().Unlocked();
}

bool MiningUnlocked() {
    const Ref<PlayerProfile>& profile = IGetCurrentPlayer::Profile();
    return profile && profile->SlotAs<IMiningLevel>(ProfileSlot::Mining).Unlocked();
}

}

// The pointer leads to the profile's own component and passes no ownership. A ticket mode needs a
// case here to become visible, because IsModeUnlocked reads the null of the default branch as
// locked.
IStageModeComponent* ConfiguredStageMode(PlayerProfile& profile, BattleType mode) {
    switch (mode) {
    case BattleType::GoldRush:
        return profile.GoldRush().Config() ? &profile.GoldRush() : nullptr;
    case BattleType::Shopping:
        return profile.Shopping().Config() ? &profile.Shopping() : nullptr;
    case BattleType::Zoo:
        return profile.Zoo().Config() ? &profile.Zoo() : nullptr;
    case BattleType::Tower:
        return profile.Tower().Config() ? &profile.Tower() : nullptr;
    case BattleType::Metro:
        return profile.Metro().Config() ? &profile.Metro() : nullptr;
    case BattleType::Challenge:
        return profile.Challenges().Config() ? &profile.Challenges() : nullptr;
    default:
        return nullptr;
    }
}

bool IsModeUnlocked(BattleType mode) {
    // The chain has to be answered before the lookup below: ConfiguredStageMode has no case for
    // it, and RollbackChainCompleteLevel would otherwise never be visible.
    if (mode == BattleType::Chain) {
        return RollbackChainUnlocked();
    }
    PlayerProfile* profile = IGetCurrentPlayer::Profile().Get();
    const IStageModeComponent* stageMode = profile ? ConfiguredStageMode(*profile, mode) : nullptr;
    return stageMode && stageMode->Unlocked();
}

bool CompleteStageMode::IsVisible() const {
    return Config && Config->Feature && Config->Feature->IsUnlocked();
}

// Types that are equal share one group, whose own type answers for all of them. Config decides
// what GetChange returns, so it must be compared here too, or achievements for different modes
// would be counted together.
bool CompleteStageMode::IsEqual(const IAchievementType* other) const {
    const auto* same = SameClass<CompleteStageMode>(other);
    return same && same->Config == Config;
}

float CompleteStageMode::GetChange(const IAchievementData& record) const {
    const auto* completed = RecordAs<StageModeCompleted>(record);
    if (!completed || !Config || completed->Type != Config->BattleType) {
        return 0.0f;
    }
    // The stage number itself rather than 1, because Change is Max: completing stage 7 reports 7,
    // and replaying stage 5 afterwards cannot lower the value.
    return static_cast<float>(completed->Stage);
}

bool TowerFloorCompleted::IsVisible() const {
    return IsModeUnlocked(BattleType::Tower);
}

bool TowerFloorCompleted::IsEqual(const IAchievementType* other) const {
    const auto* same = SameClass<TowerFloorCompleted>(other);
    return same && same->Stage == Stage && same->Floor == Floor;
}

float TowerFloorCompleted::GetChange(const IAchievementData& record) const {
    const auto* reached = RecordAs<TowerFloorCompleted>(record);
    if (!reached) {
        return 0.0f;
    }
    // The floor matters only within the same stage. For a target of stage 3, floor 5, a record of
    // stage 4, floor 1 counts, while stage 3, floor 4 and stage 2, floor 9 do not.
    const bool beyond = reached->Stage > Stage || (reached->Stage == Stage && reached->Floor >= Floor);
    return beyond ? 1.0f : 0.0f;
}

bool RollbackChainComplete::IsVisible() const {
    return RollbackChainUnlocked();
}

bool RollbackChainCollectBonus::IsVisible() const {
    return RollbackChainUnlocked();
}

// An unset Bonus equals only another unset one, which keeps the achievements for any bonus apart
// from those for a particular one.
bool RollbackChainCollectBonus::IsEqual(const IAchievementType* other) const {
    const auto* same = SameClass<RollbackChainCollectBonus>(other);
    return same && same->Bonus == Bonus;
}

float RollbackChainCollectBonus::GetChange(const IAchievementData& record) const {
    const auto* collected = RecordAs<Data>(record);
    if (!collected) {
        return 0.0f;
    }
    // The whole "or" is the condition of the choice, so an unset Bonus gives 1 for any collected
    // Id and is never dereferenced.
    return !Bonus || Bonus->Id == collected->Id ? 1.0f : 0.0f;
}

float RollbackChainComplete::GetChange(const IAchievementData& record) const {
    return OneFor<RollbackChainComplete>(record);
}

// Win is left unread, so a lost level counts as well. A won Zoo level therefore moves both
// ZooPlayLevel and ZooCompleteLevel. Mode comes from the concrete class, which is why the default
// IsEqual is enough to tell the modes apart.
float PlayLevelBase::GetChange(const IAchievementData& record) const {
    const auto* level = RecordAs<LevelCompleted>(record);
    return level && level->Type == Mode() ? 1.0f : 0.0f;
}

float CompleteLevelBase::GetChange(const IAchievementData& record) const {
    const auto* level = RecordAs<LevelCompleted>(record);
    return level && level->Type == Mode() && level->Win ? 1.0f : 0.0f;
}

/// While the current stage is not yet cleared.
bool CompleteLavaKing::IsVisible() const {
    const Ref<PlayerProfile>& profile = IGetCurrentPlayer::Profile();
    return profile && !profile->LavaKing().ActiveStageCompleted();
}

// Each win adds 1 whatever its Stage; a loss changes nothing.
float CompleteLavaKing::GetChange(const IAchievementData& record) const {
    const auto* ended = RecordAs<LavaKingCompleted>(record);
    return ended && ended->Win ? 1.0f : 0.0f;
}

bool UseMiningTool::IsVisible() const {
    return MiningUnlocked();
}

// Keeps the tools in separate groups, since GetChange counts just the tool named by Type.
bool UseMiningTool::IsEqual(const IAchievementType* other) const {
    const auto* same = SameClass<UseMiningTool>(other);
    return same && same->Type == Type;
}

float UseMiningTool::GetChange(const IAchievementData& record) const {
    const auto* used = RecordAs<UseMiningTool>(record);
    return used && used->Type == Type ? 1.0f : 0.0f;
}

bool MiningLevel::IsVisible() const {
    return MiningUnlocked();
}

// Returns the level reached, not the gain, to suit Change being Max. AddMiningLevel takes the gain
// from the same record.
float MiningLevel::GetChange(const IAchievementData& record) const {
    const auto* changed = RecordAs<MiningLevelChanged>(record);
    return changed ? static_cast<float>(changed->CurrentLevel) : 0.0f;
}

// Starts a new achievement at the level the player already has; from 0, it would show no progress
// until the next level change was reported.
void MiningLevel::Initialize(Achievement& achievement, PlayerProfile& profile) const {
    achievement.Value = static_cast<float>(profile.SlotAs<IMiningLevel>(ProfileSlot::Mining).Level());
}

// At level 12 with Delta 3 the required amount is 15.
float MiningLevelValue::Get(PlayerProfile& profile) const {
    return static_cast<float>(profile.SlotAs<IMiningLevel>(ProfileSlot::Mining).Level() + Delta);
}

// Works back from the stored requirement instead of asking the profile, whose level may have risen
// since: 15 with Delta 3 gives 12, so progress runs from 12 to 15. RequiredAmount must therefore
// be set first.
float MiningLevelValue::GetFromValue(PlayerProfile&, const Achievement& achievement) const {
    return achievement.RequiredAmount - static_cast<float>(Delta);
}

bool AddMiningLevel::IsVisible() const {
    return MiningUnlocked();
}

float AddMiningLevel::GetChange(const IAchievementData& record) const {
    const auto* changed = RecordAs<MiningLevelChanged>(record);
    // A zero or negative AddLevels gives 0, so a drop in level never takes away levels already
    // counted.
    return changed && changed->AddLevels > 0 ? static_cast<float>(changed->AddLevels) : 0.0f;
}

}

}
