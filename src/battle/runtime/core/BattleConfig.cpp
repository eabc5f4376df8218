/*
 * Turns the battle's settings into live objects and choices. Init fills a new battle with its
 * variables and modules, while Hero and LayersConfig::EnemyMask look at the active battle on every
 * call, so their answers can change once it has an arena. EnemyPower follows the latest
 * SelectEnemyPower. The reward and ultimate items of DropConfig both start from
 * InstantiateObjectWithList, which returns a copy of an item together with the action list that
 * the caller may extend.
 */
#include "battle/runtime/core/BattleConfig.h"

#include "battle/behaviours/vocabulary/UnitActionList.h"
#include "battle/runtime/arena/Arena.h"
#include "battle/runtime/arena/ArenaConfig.h"
#include "battle/runtime/core/Battle.h"
#include "battle/runtime/core/IBattleModule.h"
#include "battle/runtime/core/IMetaHandler.h"
#include "battle/runtime/hud/UltimatesConfig.h"
#include "battle/runtime/spawning/EnemyPowerConfig.h"
#include "battle/units/effects/Drop.h"
#include "battle/units/effects/DropItemConfig.h"
#include "core/extensions/CollectionExtensions.h"
#include "core/pools/PoolUtils.h"
#include "core/pools/SceneObjectPool.h"
#include "core/values/FloatValue.h"
#include "engine/reflect/Reflection.h"

namespace game {

namespace {

Ref<FloatValue> NewCell(float value) {
    const Ref<FloatValue> cell = New<FloatValue>();
    cell->SetValue(value);
    return cell;
}

}

BattleConfig::BattleConfig() : Meta(New<IMetaHandler>()) {}

const Ref<BattleHeroConfig>& BattleConfig::Hero() const {
    // Without a battle, or before it has an arena, the type is None and the default BattleHero is
    // returned.
    switch (Battle::Active ? Battle::Active->Type() : BattleType::None) {
    case BattleType::VirusLab:
        return VirusLabHero;
    case BattleType::Archer:
        return ArcherHero;
    default:
        return BattleHero;
    }
}

// Falls back to the default both before any selection and when the selected config is itself none.
const Ref<EnemyPowerConfig>& BattleConfig::EnemyPower() const {
    return EnemyPowerConfig ? EnemyPowerConfig : EnemyPowerDefault;
}

// The match is exact: "A" and "B" pick the two test configs, and anything else, such as "a" or an
// empty name, picks the default.
void BattleConfig::SelectEnemyPower(std::string_view levelsDailyVariant) {
    if (levelsDailyVariant == "A") {
        EnemyPowerConfig = EnemyPowerTestA;
    } else if (levelsDailyVariant == "B") {
        EnemyPowerConfig = EnemyPowerTest;
    } else {
        EnemyPowerConfig = EnemyPowerDefault;
    }
}

void BattleConfig::Init(Battle& battle) const {
    // Variables are set before the modules are created, so a creator that looks them up finds
    // them.
    InitBattleVariables(battle);
    for (const Ref<IBattleModuleCreator>& creator : Modules) {
        battle.Modules.push_back(creator->Create());
    }
}

void BattleConfig::InitBattleVariables(Battle& battle) const {
    for (const Variable& variable : Variables) {
        // Each name gets two separate cells. A variable "Speed" of 5 yields "Speed" and
        // "Base_Speed", both 5; setting "Speed" to 8 later leaves "Base_Speed" at 5 as the value
        // to compare with or return to.
        battle.AddOrSet<FloatValue>(NewCell(variable.Value), variable.Name);
        battle.AddOrSet<FloatValue>(NewCell(variable.Value), "Base_" + variable.Name);
    }
}

void BattleConfig::CheckContent() const {
    if (Stats.KnockbackTime <= 0.0f) {
        Throw("Stats.KnockbackTime must be above 0, or a push never ends");
    }
    if (Optimizations.DamageEffectsCount <= 0) {
        Throw("Optimizations.DamageEffectsCount must be above 0, or no hit shows");
    }
}

LayerMask BattleConfig::LayersConfig::EnemyMask() const {
    // An arena's own mask replaces the two default layers entirely and is not added to them.
    if (Battle::Active && Battle::Active->Arena) {
        return Battle::Active->Arena->Config->EnemyMask;
    }
    return LayerMask::Only(Enemy) | LayerMask::Only(EnemyNoCollision);
}

void BattleConfig::PoolConfig::Fill(SceneObjectPool& pool, Handle<Transform> parent) const {
    // This position is shared by all users of PoolUtils, so the latest Fill decides it.
    PoolUtils::OffscreenPosition = OffscreenPosition;
    for (const Prealocated& entry : Templates) {
        pool.Register(entry.Template, entry.Count, parent);
    }
}

bool BattleConfig::PoolConfig::IsDirectProjectilePoolsEnabledFor(BattleType type) const {
    const std::vector<BattleType>& excluded = DirectProjectilePools.Exclude;
    // With Enabled on and only Archer in Exclude, Archer gives false and VirusLab gives true. With
    // Enabled off the list does not matter.
    return DirectProjectilePools.Enabled && !CollectionExtensions::Contains(excluded, type);
}

Ref<DropItemConfig> BattleConfig::DropConfig::InstantiateObjectWithList(const DropItemConfig& original,
                                                                        Ref<UnitActions::List>& actions) const {
    // The item is cloned so that the fields set here and by the callers do not change the
    // configured original.
    const Ref<DropItemConfig> item = Clone(original);
    // An OnAddAction that is already a list is handed out directly; a single action becomes the
    // first entry of a new list, ahead of what the caller appends; with no action the new list
    // starts empty.
    actions = Cast<UnitActions::List>(item->OnAddAction);
    if (!actions) {
        actions = New<UnitActions::List>();
        // A list fails on an empty entry, which would keep the caller's actions from running.
        if (item->OnAddAction) {
            actions->Actions.push_back(item->OnAddAction);
        }
        item->OnAddAction = actions;
    }
    return item;
}

Ref<DropItemConfig> BattleConfig::DropConfig::InstantiateRewardObject(const IDroppedReward& reward,
                                                                      Ref<UnitActions::List>& actions) const {
    const Ref<DropItemConfig> item = InstantiateObjectWithList(*Reward, actions);
    item->SetAssetPath(std::string(Reward->AssetName()));
    item->Icon = reward.IconDrop();
    // A scale of 0 or less means that the reward has none of its own, and the one from the Reward
    // item stays.
    if (reward.DropScale() > 0.0f) {
        item->DropScale = reward.DropScale();
    }
    if (const Handle<DropBase> own = reward.Template()) {
        item->Drop = Cast<game::Drop>(own);
    }
    return item;
}

Ref<DropItemConfig> BattleConfig::DropConfig::InstantiateUltimateBonusObject(game::UltimateBonus& bonus,
                                                                             bool collectable,
                                                                             Ref<UnitActions::List>& actions) const {
    const DropItemConfig& original = collectable ? *UltimateBonusColletable : *UltimateBonus;
    const Ref<DropItemConfig> item = InstantiateObjectWithList(original, actions);
    item->SetAssetPath(std::string(bonus.AssetName()));
    item->Icon = bonus.Icon;
    // Only this kind of item can carry the bonus. Any other still gets its name and icon.
    if (const auto ultimateItem = Cast<UltimateDropItemConfig>(item)) {
        ultimateItem->Ultimate = bonus;
    }
    return item;
}

}
