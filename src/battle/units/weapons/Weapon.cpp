/*
 * Holds the state and steps that weapon kinds share, while derived classes supply the animations
 * and the attack itself. After construction a kind's own Init calls the one here to connect view,
 * aim and animation events; Update then turns the aim until OnRemoved takes view and aim away.
 * Shot modifiers are stored by period, and the three ApplyShoot methods use an attack's index to
 * find those that are due. They pass their effects on through the init context or straight to the
 * projectile. Weapons in one desync group share the time of their last shot.
 */
#include "battle/units/weapons/Weapon.h"

#include "battle/behaviours/vocabulary/IProjectileAction.h"
#include "battle/behaviours/vocabulary/IUnitAction.h"
#include "battle/runtime/core/Battle.h"
#include "battle/runtime/core/ProfMarkers.h"
#include "battle/units/UnitTransform.h"
#include "battle/units/projectiles/ProjectileInitContext.h"
#include "battle/units/unit/BonusesContainer.h"
#include "battle/units/unit/HeroStats.h"
#include "battle/units/unit/Unit.h"
#include "battle/units/weapons/AttackAnimation.h"
#include "battle/units/weapons/IWeaponSkin.h"
#include "battle/units/weapons/WeaponAim.h"
#include "battle/units/weapons/WeaponAnimations.h"
#include "battle/units/weapons/WeaponConfig.h"
#include "battle/units/weapons/WeaponRangeView.h"
#include "battle/units/weapons/WeaponShootModifier.h"
#include "battle/units/weapons/WeaponSkinIcon.h"
#include "battle/units/weapons/WeaponView.h"
#include "presentation/animation/AnimationPlayer.h"

namespace game {

namespace {

using ModifiersByPeriod = OrderedMap<int, std::vector<Ref<WeaponShootModifier>>>;

// Shot 6 matches the periods 1, 2, 3 and 6, as far as they are present. Periods must be at least 1
// for the modulo, which AddShootModifier ensures.
void FindMatchingPeriods(const ModifiersByPeriod& modifiers, int shootIndex, std::vector<int>& periods) {
    periods.clear();
    for (const auto& [period, list] : modifiers) {
        if (shootIndex % period == 0) {
            periods.push_back(period);
        }
    }
}

/// By index, because what is done with a modifier may add or remove others.
template <class Visit>
void ForEachModifier(const ModifiersByPeriod& modifiers, const std::vector<int>& periods, Visit visit) {
    for (size_t i = 0; i < periods.size(); ++i) {
        const int period = periods[i];
        // The list is looked up again at each step, so its current size and storage are used even
        // if the visit changed it. A modifier appended to the same period is still visited in this
        // pass.
        for (size_t j = 0; j < modifiers.At(period).size(); ++j) {
            visit(*modifiers.At(period)[j]);
        }
    }
}

template <class T>
void Append(std::vector<T>& list, const std::vector<T>& more) {
    list.insert(list.end(), more.begin(), more.end());
}

}

Weapon::Weapon(WeaponView& view, WeaponConfig& config, Handle<game::Unit> unit, bool handsWeapon)
    : View(view),
      Config(config),
      Unit(unit),
      IsHandsWeapon(handsWeapon),
      BonusStats(New<HeroStats>()),
      Bonuses(New<BonusesContainer>()),
      _animationPlayer(view.GetComponent<AnimationPlayer>()) {
    // The aim reads the view's rotation through this weapon, so it can be made only after View is
    // set.
    Aim = New<WeaponAim>(*this);
    if (_animationPlayer) {
        _attackAnimationSequence = _animationPlayer->GetAnimation("Attack");
    }
}

void Weapon::Init() {
    if (View->AttackAnimation) {
        View->AttackAnimation->SetWeapon(this);
    }
    // Both calls lead to Animations(), which is pure virtual here, so this work can't be done in
    // the constructor.
    Aim->Init();
    Animations().Init();
}

void Weapon::Update(float) {
    // Once removed, a weapon has no aim, and an update that still arrives does nothing.
    if (Aim && !Config->DisableAiming) {
        const auto scope = Prof::Start(ProfMarkersWeapon::WeaponAimUpdate);
        Aim->Update();
    }
}

void Weapon::Dispose() {
    Animations().Dispose();
}

Handle<Transform> Weapon::ViewTransform() const {
    return View ? &View->GetTransform() : nullptr;
}

Ref<IProjectileWeaponAnimations> Weapon::ProjectileAnimations() const {
    return Animations();
}

// Appends without clearing, so what the buffer already holds is kept: the unit's bonuses come
// next, then the weapon's own.
void Weapon::FillDamageBonusesList(std::vector<Ref<IDamageBonus>>& buffer) const {
    if (Unit) {
        Append(buffer, Unit->GetDamageBonusesList());
    }
    Append(buffer, Bonuses->GetDamageBonusesList());
}

void Weapon::FillCritChanceBonusesList(std::vector<Ref<ICritChanceBonus>>& buffer) const {
    if (Unit) {
        Append(buffer, Unit->GetCritChanceBonusesList());
    }
    Append(buffer, Bonuses->GetCritChanceBonusesList());
}

bool Weapon::TryGetAttackPoint(Vector2& point) const {
    if (Aim) {
        return Aim->TryGetAttackPoint(point);
    }
    // Without an aim a point is still written, but false tells finders such as ToMoveDirection to
    // return no targets.
    point = Unit && Unit->Transform ? Unit->Transform->Position : Vector2::Zero;
    return false;
}

void Weapon::PlayFakeAttackAnimation(Handle<Transform> parent) {
    if (const Handle<AttackAnimation> animation = Animations().AttackAnimation()) {
        animation->PlayFake();
    }
    Animations().PlayAttackFx(parent);
}

void Weapon::UpdateHeroStat(HeroStatType type, float heroValue) {
    // A hero value of 10 and an own bonus of 3 reach the kind as 13.
    DoUpdateHeroStat(type, heroValue + BonusStats->Item(type));
}

void Weapon::AddShootModifier(const Ref<WeaponShootModifier>& modifier) {
    // A ToShoot of 0 or less counts as 1, so that modifier applies to every attack and no period
    // of 0 gets into the map.
    _shotModifiersMap[std::max(1, modifier->ToShoot)].push_back(modifier);
}

void Weapon::RemoveShootModifier(std::string_view id) {
    for (auto& [period, modifiers] : _shotModifiersMap) {
        // A period whose list becomes empty stays in the map; it still matches shots but has
        // nothing to visit.
        std::erase_if(modifiers, [id](const Ref<WeaponShootModifier>& modifier) { return modifier->Id == id; });
    }
}

void Weapon::ApplySkin(const Ref<IWeaponSkin>& skin) {
    Skin = skin;
    if (skin && View) {
        // Inactive icons are included so that they already wear the skin when they are shown
        // later.
        skin->SetTo(View->GetComponentsInChildren<WeaponSkinIcon>(Inactive::Include));
    }
}

void Weapon::OnRemoved() {
    // The flag is set before anything else, so a call that comes back here from the remove action
    // or StopAttack returns at once.
    if (std::exchange(_isRemoved, true)) {
        return;
    }
    // Runs while the view and aim still exist, so the action can find the weapon whole.
    if (Config->OnRemoveAction && Unit) {
        Config->OnRemoveAction->Apply(*Unit, {Unit});
    }
    if (View) {
        // The range circle lies beside the view, not below it.
        if (View->RangeView) {
            Destroy(View->RangeView->GetSceneObject());
        }
        Destroy(View->GetSceneObject());
    }
    View = {};
    Aim = {};
    // View and aim are already cleared here, so an override of StopAttack must manage without
    // them.
    StopAttack();
    FindTarget->OnRemoved();
    ProjectileInitActions.Clear();
    OnLaunchProjectileAction.Clear();
    Dispose();
}

bool Weapon::IsGroupShotIntervalPassed(float fireTime) const {
    if (!FireDesyncGroup || FireDesyncGroup->WeaponsCount <= 1 || !Battle::Active) {
        return true;
    }
    // A negative time means that a new battle has restarted the clock.
    const float elapsed = Battle::Active->Time - FireDesyncGroup->LastShotTime;
    // The fire time is shared out among the group: a FireDesync of 0.5, a fire time of 2 and 4
    // weapons put shots at least 0.25 apart. The first shot always passes, because LastShotTime
    // starts at minus infinity.
    const float interval = Config->FireDesync * fireTime / static_cast<float>(FireDesyncGroup->WeaponsCount);
    return elapsed < 0.0f || elapsed >= interval;
}

void Weapon::RegisterGroupShot() {
    if (FireDesyncGroup && Battle::Active) {
        // Counterpart of IsGroupShotIntervalPassed: the time goes into the shared group, so one
        // weapon's shot holds back the others too.
        FireDesyncGroup->LastShotTime = Battle::Active->Time;
    }
}

void Weapon::ApplyShootStatBonuses(int shootIndex, const ProjectileInitContext& context) {
    const auto scope = Prof::Start(ProfMarkersWeapon::ShootStatBonuses);
    FindMatchingPeriods(_shotModifiersMap, shootIndex, _cachedModifierIndexes);
    ForEachModifier(_shotModifiersMap, _cachedModifierIndexes, [&](const WeaponShootModifier& modifier) {
        for (const HeroStatBonus& bonus : modifier.StatBonuses) {
            // Goes into the stats of this shot's context, not into the weapon's lasting
            // BonusStats. Every due modifier contributes: on shot 6, those of period 2 and period
            // 3 both do.
            context.BonusStats->AddValue(bonus.Stat, bonus.Value);
        }
    });
}

void Weapon::ApplyShootProjectileOverrides(int shootIndex, const ProjectileInitContext& context) {
    const auto scope = Prof::Start(ProfMarkersWeapon::ShootOverrides);
    FindMatchingPeriods(_shotModifiersMap, shootIndex, _cachedModifierIndexes);
    // The rarest shot has the first say.
    std::ranges::sort(_cachedModifierIndexes, std::greater<>());
    ProjectileShootOverrides& overrides = *context.ShootOverrides;
    ForEachModifier(_shotModifiersMap, _cachedModifierIndexes, [&](const WeaponShootModifier& modifier) {
        // The first one found is kept. If periods 2 and 3 both name a projectile, shot 6 uses that
        // of period 3, but period 2 can still supply the config if period 3 has none.
        if (!overrides.Projectile) {
            overrides.Projectile = modifier.Projectile;
        }
        if (!overrides.ProjectileConfig) {
            overrides.ProjectileConfig = modifier.ProjectileConfig;
        }
        // Unlike the projectile and its config, create actions don't compete; those of all due
        // modifiers are collected.
        Append(overrides.AdditionalCreateActions, modifier.CreateActions);
    });
}

void Weapon::ApplyShootInitActions(int shootIndex, Projectile& projectile, const ProjectileInitContext& context) {
    const auto scope = Prof::Start(ProfMarkersWeapon::ShootInitActions);
    // Gathered anew in each of the three methods, because they share this list and the overrides
    // leave it in descending order.
    FindMatchingPeriods(_shotModifiersMap, shootIndex, _cachedModifierIndexes);
    ForEachModifier(_shotModifiersMap, _cachedModifierIndexes, [&](const WeaponShootModifier& modifier) {
        // A modifier may bring only stats or overrides, so the action is optional.
        if (modifier.InitAction) {
            modifier.InitAction->Apply(projectile, context);
        }
    });
}

}
