// The half of Hero that holds weapons and hands them its effects.
#include "battle/behaviours/vocabulary/EvaluationContext.h"
#include "battle/behaviours/vocabulary/IProjectileAction.h"
#include "battle/behaviours/vocabulary/IUnitAction.h"
#include "battle/runtime/core/Battle.h"
#include "battle/runtime/core/BattleConfig.h"
#include "battle/runtime/hero/BattleHeroConfig.h"
#include "battle/runtime/hero/Hero.h"
#include "battle/runtime/hero/HeroRigitbody.h"
#include "battle/runtime/hero/HeroWeaponsHolder.h"
#include "battle/units/projectiles/ProjectileInitContext.h"
#include "battle/units/unit/BonusesContainer.h"
#include "battle/units/unit/HeroStats.h"
#include "battle/units/weapons/DirectProjectileWeaponConfig.h"
#include "battle/units/weapons/IWeaponCondition.h"
#include "battle/units/weapons/IWeaponModificator.h"
#include "battle/units/weapons/Multishot.h"
#include "battle/units/weapons/NearestEnemy.h"
#include "battle/units/weapons/NearestEnemyMultishot.h"
#include "battle/units/weapons/RangedWeapon.h"
#include "battle/units/weapons/Weapon.h"
#include "battle/units/weapons/WeaponConfig.h"
#include "engine/reflect/Describe.h"

#include <algorithm>

namespace game {

namespace {

// The stats handed to a weapon as it joins the hero. A later bonus refreshes whichever stat it
// names, through AddWeaponBonus.
constexpr HeroStatType WeaponStats[] = {HeroStatType::Firerate, HeroStatType::AttackRange, HeroStatType::Knockback,
                                        HeroStatType::CritMultiplayer};

// An effect without a condition reaches every weapon.
bool Matches(const Ref<IWeaponCondition>& condition, Weapon& weapon) {
    return !condition || condition->IsMet(weapon);
}

/// A snapshot of the effects that reach the weapon.
template <class Effect>
std::vector<Effect> Reaching(Weapon& weapon, std::vector<Effect> effects, Ref<IWeaponCondition> Effect::* condition) {
    // The effects come in by value, so this trims a copy and leaves the hero's list whole. All
    // conditions in the list are judged before the first of its effects is applied.
    std::erase_if(effects, [&](const Effect& effect) { return !Matches(effect.*condition, weapon); });
    return effects;
}

/// False when the weapon has another kind of finder.
template <class Finder>
bool CopyProjectilesCount(Weapon& weapon, const DirectProjectileWeaponConfig& config) {
    // The count is overwritten, not added: a weapon at 3 merged with a config of 2 ends at 2. The
    // config's finder is expected to be of the same kind as the weapon's.
    const Ref<Finder> finder = Cast<Finder>(weapon.FindTarget);
    if (finder) {
        finder->ProjectilesCount = Cast<Finder>(config.FindTarget)->ProjectilesCount;
    }
    return static_cast<bool>(finder);
}

/// False when the weapon is of a kind that cannot take more projectiles. A ranged weapon with a finder of another kind
/// takes the merge and gains nothing.
bool MergeProjectiles(Weapon& weapon, WeaponConfig& config) {
    const auto* direct = Cast<DirectProjectileWeaponConfig>(&config);
    if (!direct || !Is<RangedWeapon>(weapon) || !weapon.FindTarget) {
        return false;
    }
    // A fan adds the counts up, so 3 merged with a config of 2 fires 5, whereas the nearest enemy
    // finders take over the config's count.
    if (const auto fan = Cast<Multishot>(weapon.FindTarget)) {
        fan->ProjectilesCount += Cast<Multishot>(direct->FindTarget)->ProjectilesCount;
    } else if (!CopyProjectilesCount<NearestEnemyMultishot>(weapon, *direct)) {
        CopyProjectilesCount<NearestEnemy>(weapon, *direct);
    }
    return true;
}

}

DESCRIBE_ENUM(WeaponMergeMode, AddProjectiles);

// Returns a reference, so a hero without a body needs a lasting empty list to refer to. The
// reference follows later changes to the holder; take CurrentWeapons for a copy.
const std::vector<Ref<Weapon>>& Hero::GetWeapons() const {
    static const std::vector<Ref<Weapon>> none;
    return HeroRigitbody ? HeroRigitbody->Weapons->Weapons : none;
}

// Without a body there is nowhere to put a weapon, so only the config's add action runs and the
// result is empty. With a body, the holder runs that action itself, inside Add. The config's
// context is made current first, so that it is in place for the action on both ways.
Ref<Weapon> Hero::AddWeapon(WeaponConfig& config, int index, bool handsWeapon) {
    EvaluationContext::SetCurrent(config.Context);
    if (!HeroRigitbody) {
        if (config.OnAddAction) {
            config.OnAddAction->Apply(*this, {this});
        }
        return {};
    }
    const float scale = Battle::Config->Hero()->WeaponScale;
    const Ref<Weapon> weapon = HeroRigitbody->Weapons->Add(config, *this, index, scale, handsWeapon);
    // The weapon receives the hero's earlier effects before OnAddWeapon tells of it.
    ApplyEffectsTo(*weapon);
    OnAddWeapon(*weapon);
    return weapon;
}

// Strengthens the held weapon made from this same config if it can, or else adds another one. A
// hero without a body holds nothing, so it falls through to AddWeapon, which then runs just the
// add action.
void Hero::MergeWeapon(WeaponConfig& config, WeaponMergeMode mode, int index) {
    const Ref<Weapon> held = HeroRigitbody ? HeroRigitbody->Weapons->Find(config) : nullptr;
    const bool merged = held && mode == WeaponMergeMode::AddProjectiles && MergeProjectiles(*held, config);
    if (!merged) {
        AddWeapon(config, index, false);
    }
}

void Hero::RemoveWeapon(WeaponConfig& config) {
    if (HeroRigitbody) {
        const Ref<Weapon> removed = HeroRigitbody->Weapons->Remove(config);
        // Told even when the holder had no such weapon; the argument is then null.
        OnRemoveWeapon(removed.Get());
    }
}

// An external weapon shares the hero's effects but does not enter the holder's list, so the body
// neither places nor updates it through that list. Adding it twice would list it twice and apply
// the effects twice.
void Hero::AddExernalWeapon(Weapon& weapon) {
    ExternalWeapons.emplace_back(weapon);
    ApplyEffectsTo(weapon);
}

// Keeps later effects from reaching the weapon. What it was already given stays on it. An unknown
// weapon is ignored.
void Hero::RemoveExernalWeapon(Weapon& weapon) {
    const auto found = std::find(ExternalWeapons.begin(), ExternalWeapons.end(), Ref<Weapon>(weapon));
    if (found != ExternalWeapons.end()) {
        ExternalWeapons.erase(found);
    }
}

// Like the other methods that add an effect to weapons, it works in two halves: the list serves
// weapons that join later, through ApplyEffectsTo, and the loop serves those the hero has now.
// Leaving out either half would make the result depend on which came first, the weapon or the
// bonus.
void Hero::AddWeaponBonus(const WeaponHeroBonus& bonus) {
    WeaponBonuses.push_back(bonus);
    for (const Ref<Weapon>& weapon : CurrentWeapons(bonus.ToWeapon)) {
        weapon->BonusStats->AddValue(bonus.Stat, bonus.Value);
        // The weapon's own bonus is added first, and then the hero's current value of that stat is
        // handed over again.
        weapon->UpdateHeroStat(bonus.Stat, Stats->Item(bonus.Stat));
    }
}

void Hero::AddWeaponDamageBonus(const WeaponDamageBonus& bonus) {
    WeaponDamageBonuses.push_back(bonus);
    for (const Ref<Weapon>& weapon : CurrentWeapons(bonus.ToWeapon)) {
        weapon->Bonuses->AddDamageBonus(bonus.Bonus);
    }
}

void Hero::AddWeaponCritChanceBonus(const WeaponCritChanceBonus& bonus) {
    WeaponCritChanceBonuses.push_back(bonus);
    for (const Ref<Weapon>& weapon : CurrentWeapons(bonus.ToWeapon)) {
        weapon->Bonuses->AddCritChanceBonus(bonus.Bonus);
    }
}

void Hero::AddWeaponModificator(const WeaponModificator& modificator) {
    WeaponModificators.push_back(modificator);
    // CurrentWeapons returns a copy, so a modificator that adds or removes weapons does not
    // disturb this loop.
    for (const Ref<Weapon>& weapon : CurrentWeapons(modificator.Condition)) {
        modificator.Modificator->ApplyTo(*weapon);
    }
}

void Hero::AddShootModifier(const Ref<WeaponShootModifier>& modifier) {
    ShootModifiers.push_back(modifier);
    for (const Ref<Weapon>& weapon : CurrentWeapons(modifier->ToWeapon)) {
        weapon->AddShootModifier(modifier);
    }
}

// Drops every modifier with that id, should several share it.
void Hero::RemoveShootModifier(std::string_view id) {
    const auto hasId = [&](const Ref<WeaponShootModifier>& modifier) { return modifier->Id == id; };
    if (std::erase_if(ShootModifiers, hasId) == 0) {
        return;
    }
    // Asks all weapons, whatever the modifier's condition says now, since it may have been met
    // when the modifier was added.
    for (const Ref<Weapon>& weapon : CurrentWeapons()) {
        weapon->RemoveShootModifier(id);
    }
}

void Hero::AddProjectileInitAction(const WeaponProjectileInitAction& action) {
    ProjectileInitActions.push_back(action);
    for (const Ref<Weapon>& weapon : CurrentWeapons(action.ToWeapon)) {
        AttachInitAction(*weapon, action.InitAction);
    }
}

// The shot's own context replaces whichever was current, and nothing here puts the former one
// back.
void Hero::ApplyProjectileInitAction(IProjectileInitAction& action, Projectile& projectile,
                                     const ProjectileInitContext& context) {
    EvaluationContext::SetCurrent(context.Context);
    action.Apply(projectile, context);
}

void Hero::AddExplosionAction(const Ref<IUnitAction>& action) {
    ExplosionActions.push_back(action);
}

void Hero::ApplyExplosionActions(Unit& target) {
    // The count is fixed up front, so an action added by another action waits for the next
    // explosion. Going by index keeps the loop valid if the list grows and moves in memory.
    const size_t count = ExplosionActions.size();
    for (size_t i = 0; i < count; ++i) {
        ExplosionActions[i]->Apply(target, {this});
    }
}

// Held weapons come first, then external ones. The result is a copy that holds references, so
// callers may change the hero's lists while they walk it.
std::vector<Ref<Weapon>> Hero::CurrentWeapons(const Ref<IWeaponCondition>& condition) const {
    std::vector<Ref<Weapon>> weapons = GetWeapons();
    weapons.insert(weapons.end(), ExternalWeapons.begin(), ExternalWeapons.end());
    std::erase_if(weapons, [&](const Ref<Weapon>& weapon) { return !Matches(condition, *weapon); });
    return weapons;
}

// Brings a weapon that has just joined up to date with the effects gathered so far. It must cover
// each list that the adding methods fill for weapons; a list left out here would reach only the
// weapons present when its effect was added.
void Hero::ApplyEffectsTo(Weapon& weapon) {
    for (const auto& bonus : Reaching(weapon, WeaponBonuses, &WeaponHeroBonus::ToWeapon)) {
        weapon.BonusStats->AddValue(bonus.Stat, bonus.Value);
    }
    for (const auto& bonus : Reaching(weapon, WeaponDamageBonuses, &WeaponDamageBonus::ToWeapon)) {
        weapon.Bonuses->AddDamageBonus(bonus.Bonus);
    }
    for (const auto& bonus : Reaching(weapon, WeaponCritChanceBonuses, &WeaponCritChanceBonus::ToWeapon)) {
        weapon.Bonuses->AddCritChanceBonus(bonus.Bonus);
    }
    for (const auto& change : Reaching(weapon, WeaponModificators, &WeaponModificator::Condition)) {
        change.Modificator->ApplyTo(weapon);
    }
    for (const auto& action : Reaching(weapon, ProjectileInitActions, &WeaponProjectileInitAction::ToWeapon)) {
        AttachInitAction(weapon, action.InitAction);
    }
    for (const Ref<WeaponShootModifier>& modifier : ShootModifiers) {
        if (Matches(modifier->ToWeapon, weapon)) {
            weapon.AddShootModifier(modifier);
        }
    }
    // Comes last, once the bonuses and modificators above are in place on the weapon.
    for (const HeroStatType stat : WeaponStats) {
        weapon.UpdateHeroStat(stat, Stats->Item(stat));
    }
}

void Hero::AttachInitAction(Weapon& weapon, const Ref<IProjectileInitAction>& action) {
    // The closure carries the action itself, so it does not depend on the place of the action in
    // the hero's list, which may move as the list grows.
    const auto apply = [hero = Handle(this), action](Projectile& projectile, const ProjectileInitContext& context) {
        hero->ApplyProjectileInitAction(*action, projectile, context);
    };
    weapon.ProjectileInitActions.Add(this, apply);
}

}
