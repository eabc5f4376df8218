#pragma once

#include "battle/units/Damage.h"
#include "core/pools/PooledMemory.h"
#include "engine/object/Event.h"
#include "engine/reflect/TypeInfo.h"

#include <algorithm>
#include <functional>
#include <string_view>

namespace game {

class Hero;
class ReturnToSceneObjectPoolWithDelay;
class Unit;
class UnitHealthChangeFx;

/// A unit's health, and the one way by which damage reaches it. It lasts for one use of its unit; the next use makes
/// a new one in the memory of a freed one, under an identity of its own, so handles to the last life test false.
/// A hit raises OnHealthChanged, OnDamageReceived, the battle's OnCrit and OnDeath, in this order.
class UnitHealth final : public virtual Object, public PooledMemory<UnitHealth> {
public:
    /// How many more hits may blink and show a number in this logic step, over all units.
    static inline int DamageFxCount = 0;
    /// Rises each time a unit's health comes to count as dead, so that the battle reads its units' health only then.
    static inline uint64_t Deaths = 0;

    Handle<game::Unit> Unit;
    Handle<UnitHealthChangeFx> DamageFx;  ///< Templates; each may be none.
    Handle<UnitHealthChangeFx> HealFx;
    Handle<ReturnToSceneObjectPoolWithDelay> DodgeFx;
    bool LockInstantKill = false;
    bool AlwaysIgnoreDamageAfterHit = false;  ///< Every hit respects and opens the ignore window.
    float IgnoreDamageAfterHitTime = 0.0f;    ///< Length of that window, in seconds.
    std::function<bool()> Dodge;              ///< Asked once a hit; true dodges it. May be empty.
    Event<float> OnHealthChanged;  ///< With the change asked for. A subscriber can undo a lethal hit by healing.
    Event<const Damage&> OnDamageReceived;
    Event<Hero*> OnDeath;  ///< Once; with the dealer if that is a hero, else the battle's hero, if there is one.
    bool IsDead = false;
    Handle<Hero> Killer;  ///< None unless a hero dealt the last hit.
    bool IgnoreDamage = false;
    bool InfiniteHealth = false;
    bool CanNotDie = false;     ///< A hit never takes the last point.
    bool HealthAsHits = false;  ///< Every hit takes exactly 1, and nothing heals.
    float BaseMaxHealth = 0.0f;
    float BaseDefence = 0.0f;
    float DefenceMultiplier = 1.0f;
    float Health = 0.0f;
    float HealthMultiplier = 1.0f;  ///< Scales the maximum.
    float HealMultiplier = 1.0f;
    float DamageMultiplayer = 1.0f;  ///< Scales the damage taken.
    float MaxDamagePercent = 0.0f;   ///< Above 0: no hit takes more than this percentage of the maximum.
    Damage LastDamage;               ///< With its final value.

    explicit UnitHealth(game::Unit& unit);

    float MaxHealth() const { return BaseMaxHealth * std::max(0.0f, HealthMultiplier); }
    float NormalizedHealth() const { return Health / MaxHealth(); }
    float Defence() const { return BaseDefence * DefenceMultiplier; }
    /// The share of a hit that defence lets through.
    float DefenceFactor() const;

    /// Silent shows no effects. With applyAchievementEvent the hero's statistics count it.
    void ReceiveDamage(Damage damage, bool silent = false, bool applyAchievementEvent = true,
                       std::string_view statisticsName = {});
    void Heal(float amount, bool silent = false, bool applyAchievementEvent = true,
              std::string_view statisticsName = {});

    /// Both keep the ratio of health to its maximum.
    void SetMaxHealth(float maxHealth);
    void AddHealthMultiplier(float addMultiplier);
    void SetBaseDefence(float defence) { BaseDefence = defence; }
    void SetDefenceMultiplier(float multiplier) { DefenceMultiplier = multiplier; }
    void SetHealthAsHits(bool healthAsHits) { HealthAsHits = healthAsHits; }

    void Revive();
    /// Drops all subscribers and counts as dead from then on.
    void ReturnToPool();

private:
    /// False when the hit is dodged.
    bool ApplyDefence(Damage& damage, bool silent);
    float LimitDamage(float value) const;
    void MarkDead();
    void OpenIgnoreWindow();
    void RaiseHitEvents(const Damage& damage);
    void Die(const Damage& damage);
    /// The hero in whose statistics the hit counts, or null.
    Hero* StatisticsHero(const Damage& damage) const;
    /// The raw value is the one before the critical multiplier and the limits.
    void CountTotals(Hero& hero, const Damage& damage, float rawValue) const;
    void CountHeal(float amount, float realAmount, std::string_view statisticsName) const;
    void KeepHealthRatio(float oldMaxHealth);
    void ShowDamageFx(const Damage& damage) const;
    void ShowDodgeFx() const;
    void ShowHealFx(float amount);

    int _deathsRaised = 0;
    float _ignoreDamageAfterHitEnds = 0.0f;  ///< Battle time, as is the next one.
    float _nextHealFxTime = 0.0f;
    float _pendingHealFx = 0.0f;
};

}
