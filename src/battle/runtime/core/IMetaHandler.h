#pragma once

#include "battle/runtime/arena/BattleType.h"
#include "battle/units/UnitConfigRef.h"
#include "core/assets/Cells.h"
#include "core/services/HapticTypes.h"
#include "engine/reflect/TypeInfo.h"

#include <string>
#include <vector>

namespace engine {
class Transform;
}

namespace game {

class ArcherBattleSkillConfig;
class Battle;
class BattleStats;
class DropItemConfig;
class IDroppedReward;
class IUnitDeath;

/// The battle's only way to the meta-game. The defaults are those of a battle that has none around it.
class IMetaHandler : public virtual Object {
public:
    /// The player's level in the main campaign.
    virtual int MainChainLevel() { return 0; }
    /// The drop items that together give the reward.
    virtual std::vector<Ref<DropItemConfig>> CreateFromRewardSplit(IDroppedReward& reward) { return {}; }
    /// Gives the battle's heroes the player's equipment and stats.
    virtual void ApplyProfileTo(Battle& battle) {}
    /// Called by the meta-game's own starters, before they build an ArenaConfig.
    virtual void OnBeforeArenaMakeConfig(BattleType type) {}
    /// The heroes and arenas exist: the moment to equip them and to subscribe to the battle's events.
    virtual void OnBattleStarted(Battle& battle) {}
    /// The first wave waits until the cell holds true. With none it does not wait.
    virtual Ref<Cells::Ref<bool>> OnArenaStarted(Battle& battle) { return {}; }
    /// After the clean-up of the last wave. The death is that of the last boss, if there was one.
    virtual void OnWaveCompleted(Battle& battle, bool win, IUnitDeath* lastBossDeath) {}
    /// True: the meta-game has taken the reward, and the battle does not list it.
    virtual bool AddReward(BattleStats& stats, IDroppedReward& reward) { return false; }
    /// The enemies that this level of the campaign introduces.
    virtual std::vector<UnitConfigRef> GetLevelUnlockEnemies(int level) { return {}; }
    /// The rewards to spread over the regular enemies of that level.
    virtual std::vector<Ref<IDroppedReward>> GetRewardsForRegularEnemiesDrop(int level) { return {}; }
    virtual HapticTypes ReceiveDamageHaptic() { return HapticTypes::None; }
    virtual void OpenMainMenu() {}
    /// True: the battle decides the loss itself. False: the mode handles the death.
    virtual bool OnHeroDeath() { return true; }
    /// False forbids the win.
    virtual bool Win() { return true; }
    virtual std::string GetPlayerName() { return {}; }
    virtual int GetRollbackChainLevel() { return 0; }
    virtual int GetRollbackChainLevelsCount() { return 0; }
    virtual std::vector<Ref<ArcherBattleSkillConfig>> GetArcherBattleSkills() { return {}; }
    /// The skill that multiplies experience.
    virtual Ref<ArcherBattleSkillConfig> GetArcherExperienceBattleSkill() { return {}; }
    /// Fills the container with the views of the archer's skill slots.
    virtual void SetToSlotSkills(Transform& container) {}
};

}
