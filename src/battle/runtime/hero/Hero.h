#pragma once

#include "battle/runtime/hero/IHeroRigitbodyHolder.h"
#include "battle/units/unit/Unit.h"
#include "battle/units/unit/WeaponBonuses.h"
#include "battle/units/weapons/WeaponShootModifier.h"
#include "engine/object/Event.h"
#include "engine/reflect/TypeInfo.h"

#include <string>
#include <string_view>
#include <vector>

namespace game {

class BattleStats;
class BattleUltimate;
class DamageAndDefenceBonusesFromMeta;
class Drop;
class DropCollector;
class DropItemConfig;
class Hero;
class HeroRigitbody;
class HeroStats;
class HeroStatsFromMetaBase;
class IProjectileInitAction;
class IUnitAction;
class Projectile;
class UnitTransform;
class Weapon;
class WeaponConfig;
struct ProjectileInitContext;

/// Equips a hero from the meta-game: from the player's profile, or from an opponent's.
class IHeroData : public virtual Object {
public:
    virtual void ApplyToHero(Hero& hero, bool applyTraits, bool applyPets) = 0;
};

/// What getting a weapon again does.
enum class WeaponMergeMode { AddProjectiles };

/// The unit that the player or a bot drives. It keeps the effects that reach every weapon it has or gets.
/// It may outlive its battle, and must work between two.
class Hero final : public Unit, public IHeroRigitbodyHolder {
public:
    using IData = IHeroData;

    std::string PlayerId;
    Ref<HeroStats> Stats;  ///< Its own copy; none before Init.
    Ref<BattleUltimate> Ultimate;
    Ref<game::BattleStats> BattleStats;
    Event<Weapon&> OnAddWeapon;
    Event<Weapon*> OnRemoveWeapon;  ///< With none when it held no such weapon.
    Event<DropItemConfig&> OnDropCollected;
    std::vector<WeaponHeroBonus> WeaponBonuses;
    std::vector<WeaponDamageBonus> WeaponDamageBonuses;
    std::vector<WeaponCritChanceBonus> WeaponCritChanceBonuses;
    std::vector<WeaponModificator> WeaponModificators;
    std::vector<Ref<WeaponShootModifier>> ShootModifiers;
    std::vector<WeaponProjectileInitAction> ProjectileInitActions;
    std::vector<Ref<IUnitAction>> ExplosionActions;  ///< Applied to the units that its explosions hit.
    Handle<game::HeroRigitbody> HeroRigitbody;       ///< None for a hero that is only there to calculate stats.
    std::vector<Ref<Weapon>> ExternalWeapons;        ///< Held by its turrets and the like; they get the effects too.

    /// Without a transform it is the placeholder of a fake battle.
    explicit Hero(Ref<UnitTransform> transform = {});

    /// Takes a copy of the stats. The body may be none.
    void Init(const HeroStats& stats, Handle<game::HeroRigitbody> body);
    void Init(const HeroStatsFromMetaBase& stats, DamageAndDefenceBonusesFromMeta* bonuses);
    void BattleStatsReset();
    Handle<game::HeroRigitbody> Rigitbody() const override { return HeroRigitbody; }

    /// Hides its body.
    void Death(Hero* killer);
    void Revive(int earlierRevives);
    /// Rolls against its Dodge stat.
    bool CanDodge() const;

    /// None without a body.
    Handle<game::DropCollector> DropCollector() const;
    bool IsCollectingDrops() const;
    /// Starts the drop's flight to the hero.
    void CollectDrop(Drop& drop, bool endWave);
    void ForceCollectInFlightDrops();
    /// Credits the item now. Does nothing for none.
    void AddDrop(const Ref<DropItemConfig>& item);

    /// The ones it holds, in slot order. Walk a copy if weapons may come or go.
    const std::vector<Ref<Weapon>>& GetWeapons() const;
    /// An index of -1 appends. Without a body it only runs the add action, and gives none.
    Ref<Weapon> AddWeapon(WeaponConfig& config, int index = -1, bool handsWeapon = false);
    /// Gives a held weapon of that kind more projectiles, or else adds one.
    void MergeWeapon(WeaponConfig& config, WeaponMergeMode mode, int index = -1);
    void RemoveWeapon(WeaponConfig& config);
    void AddExernalWeapon(Weapon& weapon);
    void RemoveExernalWeapon(Weapon& weapon);

    void AddWeaponBonus(const WeaponHeroBonus& bonus);
    void AddWeaponDamageBonus(const WeaponDamageBonus& bonus);
    void AddWeaponCritChanceBonus(const WeaponCritChanceBonus& bonus);
    void AddWeaponModificator(const WeaponModificator& modificator);
    void AddShootModifier(const Ref<WeaponShootModifier>& modifier);
    void RemoveShootModifier(std::string_view id);
    void AddProjectileInitAction(const WeaponProjectileInitAction& action);
    /// Applies it in the evaluation context of the launch.
    void ApplyProjectileInitAction(IProjectileInitAction& action, Projectile& projectile,
                                   const ProjectileInitContext& context);
    void AddExplosionAction(const Ref<IUnitAction>& action);
    void ApplyExplosionActions(Unit& target);

private:
    void ApplyStatsToHealth();
    void HandleStatChanged(HeroStatType type, float change);
    void HandleHealthChanged(float change);
    void HandleDamageReceived();

    /// A snapshot of the held weapons, then the external ones, that meet the condition if there is one.
    std::vector<Ref<Weapon>> CurrentWeapons(const Ref<IWeaponCondition>& condition = {}) const;
    void ApplyEffectsTo(Weapon& weapon);
    void AttachInitAction(Weapon& weapon, const Ref<IProjectileInitAction>& action);
};

}
