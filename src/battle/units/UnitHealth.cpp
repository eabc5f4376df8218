/*
 * Keeps a unit's health: takes hits through dodge, defence, critical multiplier and limits, heals,
 * rescales when the maximum changes, and feeds the effects and the hero's statistics.
 * ReceiveDamage is the main path; it changes Health and LastDamage before it raises events,
 * because subscribers may heal, revive or hit the unit again from inside them. Death is therefore
 * decided only after the events, from the health that is left. Changes of the maximum go through
 * Heal and ReceiveDamage too, silently and without counting towards achievements.
 */
#include "battle/units/UnitHealth.h"

#include "battle/runtime/core/Battle.h"
#include "battle/runtime/core/BattleConfig.h"
#include "battle/runtime/core/BattleExtensions.h"
#include "battle/runtime/core/BattleStats.h"
#include "battle/runtime/core/ProfMarkers.h"
#include "battle/runtime/hero/Hero.h"
#include "battle/runtime/hud/BattleStatistics.h"
#include "battle/units/UnitHealthChangeFx.h"
#include "battle/units/UnitTransform.h"
#include "battle/units/effects/UnitStatusEffects.h"
#include "battle/units/projectiles/IUnitHighlight.h"
#include "core/extensions/PropertiesExtensions.h"
#include "core/pools/ReturnToSceneObjectPoolWithDelay.h"
#include "core/pools/SceneObjectPool.h"
#include "engine/math/Math.h"
#include "engine/object/Statics.h"

namespace game {

namespace {

/// An end that lies further off than the wait is long was set by the clock of an earlier battle.
bool IsWaitingFor(float end, float wait) {
    // With a wait of 0.5 and an end of 10.5, time 10.2 is waiting. At time 1 of a new battle the
    // same end lies beyond 1.5 and is ignored. A wait of 0 never holds.
    return BattleExtensions::BattleTime() < end && end <= BattleExtensions::BattleTime() + wait;
}

Hero* BattleHero() {
    return Battle::Active ? Battle::Active->Hero.Get() : nullptr;
}

// Damage from anything but a hero is credited to the battle's hero; outside a battle the result
// can be null.
Hero* CreditedHero(const Damage& damage) {
    Hero* dealer = Cast<Hero>(damage.Dealer.Get());
    return dealer ? dealer : BattleHero();
}

bool IsPvp() {
    return Battle::Active && Battle::Active->Type() == BattleType::Pvp;
}

bool IsCritical(const Damage& damage) {
    return damage.Crit > 1.0f;
}

/// None without a template or outside a battle.
template <class Effect>
Handle<Effect> TakeEffect(const Handle<Effect>& original) {
    if (!original || !Battle::Active || !Battle::Active->Pool) {
        return {};
    }
    return Battle::Active->Pool->Get(original);
}

}

ON_RESET {
    UnitHealth::DamageFxCount = 0;
}

UnitHealth::UnitHealth(game::Unit& unit) : Unit(unit) {}

// Maximum 100 and defence 25 give 100 / 125 = 0.8, the same share that ApplyDefence leaves. A sum
// of 0 or less lets everything through.
float UnitHealth::DefenceFactor() const {
    const float sum = Defence() + MaxHealth();
    return sum > 0.0f ? MaxHealth() / sum : 1.0f;
}

void UnitHealth::ReceiveDamage(Damage damage, bool silent, bool applyAchievementEvent,
                               std::string_view statisticsName) {
    const auto scope = Prof::Start(ProfMarkersUnit::ReceiveDamage);
    // Either the unit or the single hit can ask for the window; other hits neither respect it nor
    // open it here.
    const bool usesIgnoreWindow = AlwaysIgnoreDamageAfterHit || damage.UseIgnoreDamageAfterHit;
    if (IsDead || IgnoreDamage ||
        (usesIgnoreWindow && IsWaitingFor(_ignoreDamageAfterHitEnds, IgnoreDamageAfterHitTime))) {
        return;
    }
    // A hit that ignores defence skips the dodge as well, since both happen in ApplyDefence.
    if (!damage.IgnoreDefence && !ApplyDefence(damage, silent)) {
        return;
    }
    const float rawValue = damage.Value * DamageMultiplayer;
    // A negative value is dropped, but 0 goes on: it raises the hit events and becomes LastDamage,
    // yet shows nothing and opens no window.
    if (rawValue < 0.0f) {
        return;
    }
    // The limits come after the critical multiplier: 20 with a multiplier of 2 is 40, which a cap
    // of 30 percent of 100 cuts to 30.
    damage.Value = LimitDamage(IsCritical(damage) ? rawValue * damage.Crit : rawValue);

    const bool hurts = damage.Value > 0.0f;
    if (hurts && !InfiniteHealth) {
        // When health counts hits only 1 is taken, while the damage passed to events and
        // statistics keeps its full value.
        Health -= HealthAsHits ? 1.0f : damage.Value;
    }
    LastDamage = damage;
    if (hurts && !silent) {
        ShowDamageFx(damage);
    }
    // Opened before the events, so that a further hit which a subscriber deals at once already
    // meets the window.
    if (hurts && usesIgnoreWindow) {
        OpenIgnoreWindow();
    }
    RaiseHitEvents(damage);

    // Looked up before Die runs foreign code, and held as a handle so that the test below notices
    // if the hero has gone.
    const Handle<Hero> statisticsHero = StatisticsHero(damage);
    // A subscriber may have dealt the killing hit already.
    if (Health <= 0.0f && !IsDead) {
        Die(damage);
    }
    if (!statisticsHero || !statisticsHero->BattleStats) {
        return;
    }
    CountTotals(*statisticsHero, damage, rawValue);
    if (applyAchievementEvent) {
        statisticsHero->BattleStats->CountDamage(*Unit, damage, statisticsName);
    }
}

bool UnitHealth::ApplyDefence(Damage& damage, bool silent) {
    const auto scope = Prof::Start(ProfMarkersUnit::ReceiveDamageDefence);
    if (Dodge && Dodge()) {
        if (!silent && !damage.DontShowFXs) {
            ShowDodgeFx();
        }
        // A dodge opens the window even if this hit did not ask for one.
        OpenIgnoreWindow();
        return false;
    }
    // The two reductions multiply: 100 damage with a bonus of 0.1 is 90, and defence 25 against a
    // maximum of 100 leaves 90 * 0.8 = 72.
    damage.Value *= 1.0f - Unit->GetDefenceBonuses(damage, *Unit);
    const float sum = Defence() + MaxHealth();
    if (sum > 0.0f) {
        damage.Value *= 1.0f - Defence() / sum;
    }
    return true;
}

float UnitHealth::LimitDamage(float value) const {
    // At health 10 a hit of 15 becomes 9 and leaves 1. At health 1 it becomes 0 and no longer
    // hurts.
    if (CanNotDie && value >= Health) {
        value = Health - 1.0f;
    }
    if (MaxDamagePercent > 0.0f) {
        value = std::min(value, MaxDamagePercent / 100.0f * MaxHealth());
    }
    return value;
}

void UnitHealth::OpenIgnoreWindow() {
    _ignoreDamageAfterHitEnds = BattleExtensions::BattleTime() + IgnoreDamageAfterHitTime;
}

void UnitHealth::RaiseHitEvents(const Damage& damage) {
    const auto scope = Prof::Start(ProfMarkersUnit::ReceiveDamageEvents);
    if (!InfiniteHealth) {
        // Reports the whole hit, even beyond the health that was left: 50 against 10 is reported
        // as -50.
        OnHealthChanged(-damage.Value);
    }
    OnDamageReceived(damage);
    if (IsCritical(damage) && Battle::Active) {
        Battle::Active->OnCrit(damage, *Unit);
    }
}

void UnitHealth::MarkDead() {
    IsDead = true;
    ++Deaths;
}

// Marks the unit dead before the effects run, so that they see it dead and can revive it. OnDeath
// follows only if it is still dead afterwards.
void UnitHealth::Die(const Damage& damage) {
    MarkDead();
    Killer = Cast<Hero>(damage.Dealer);

    // A death action may revive the unit, and even kill it again.
    const int earlierDeaths = _deathsRaised;
    if (Unit->Effects) {
        Unit->Effects->OnDeath();
    }
    // If an effect revived the unit and a second hit killed it, the nested Die has raised the
    // event and the counter, say from 0 to 1, so the outer call stays quiet.
    if (IsDead && _deathsRaised == earlierDeaths) {
        ++_deathsRaised;
        OnDeath(CreditedHero(damage));
    }
}

// In PvP each hit goes to the statistics of the battle's hero, whoever dealt it.
Hero* UnitHealth::StatisticsHero(const Damage& damage) const {
    return IsPvp() ? BattleHero() : CreditedHero(damage);
}

void UnitHealth::CountTotals(Hero& hero, const Damage& damage, float rawValue) const {
    if (damage.CritDisabled || !(Unit->IsEnemy || IsPvp())) {
        return;
    }
    BattleStatistics& statistics = *hero.BattleStats->Statistics;
    // A critical hit is split: raw 20 with a multiplier of 2.5 adds 20 to the total and 30 to the
    // critical part, both before the limits. Other hits add their limited value.
    if (IsCritical(damage) && rawValue > 0.0f) {
        statistics.TotalDamage += rawValue;
        statistics.AdditionalCriticalDamage += rawValue * damage.Crit - rawValue;
    } else {
        statistics.TotalDamage += damage.Value;
    }
}

void UnitHealth::Heal(float amount, bool silent, bool applyAchievementEvent, std::string_view statisticsName) {
    if (IsDead || HealthAsHits) {
        return;
    }
    const float scaledAmount = amount * HealMultiplier;
    const float oldHealth = Health;
    Health = std::min(MaxHealth(), oldHealth + scaledAmount);
    // Subscribers get the scaled amount, not the gain: healing 30 at 90 of 100 reports 30 although
    // health rises by 10.
    OnHealthChanged(scaledAmount);

    // No number appears while the whole-number health stays the same, as from 40.2 to 40.3 or at
    // full health.
    if (!silent && HealFx && Math::ToInt(oldHealth) != Math::ToInt(Health)) {
        ShowHealFx(scaledAmount);
    }
    if (applyAchievementEvent) {
        CountHeal(scaledAmount, Health - oldHealth, statisticsName);
    }
}

// Counts only healing of the battle's own hero in a real battle. The full amount counts as
// received; only the part that raised health counts as real and goes to the named statistic.
void UnitHealth::CountHeal(float amount, float realAmount, std::string_view statisticsName) const {
    Hero* hero = BattleHero();
    if (!hero || Unit.Get() != hero || !Battle::Active->IsRealBattle()) {
        return;
    }
    BattleStats& stats = *hero->BattleStats;
    stats.CountReceivedHeal(*hero, amount, amount / MaxHealth() * 100.0f);
    if (realAmount <= 0.0f) {
        return;
    }
    stats.CountRealHeal(*hero, realAmount, realAmount / MaxHealth() * 100.0f);
    if (!statisticsName.empty()) {
        PropertiesExtensions::AddValue(*stats.Statistics, statisticsName, realAmount);
    }
}

void UnitHealth::SetMaxHealth(float maxHealth) {
    if (Math::Approximately(maxHealth, BaseMaxHealth)) {
        return;
    }
    // The first maximum fills the unit up; later ones rescale the health it has.
    const bool isFirstSet = BaseMaxHealth <= 0.0f;
    const float oldMaxHealth = MaxHealth();
    BaseMaxHealth = maxHealth;
    if (isFirstSet) {
        Health = MaxHealth();
    } else {
        KeepHealthRatio(oldMaxHealth);
    }
}

// The argument is added to the multiplier: 0.2 turns 1.0 into 1.2, and -0.2 takes it back.
void UnitHealth::AddHealthMultiplier(float addMultiplier) {
    if (HealthAsHits) {
        return;
    }
    const float oldMaxHealth = MaxHealth();
    HealthMultiplier += addMultiplier;
    KeepHealthRatio(oldMaxHealth);
}

// Health 50 of 100 with a new maximum of 200 gives a target of 100, so a heal of 50 is asked for.
// An old maximum of 0 has no ratio, and health stays.
void UnitHealth::KeepHealthRatio(float oldMaxHealth) {
    if (oldMaxHealth <= 0.0f) {
        return;
    }
    const float target = Health * (MaxHealth() / oldMaxHealth);
    if (Health < target) {
        Heal(target - Health, true, false);
    } else if (Health > target) {
        ReceiveDamage({.Value = Health - target, .IgnoreDefence = true}, true, false);
    }
}

void UnitHealth::Revive() {
    // Must come before Heal, which does nothing for a dead unit.
    IsDead = false;
    Killer = {};
    if (HealthAsHits) {
        // Such a unit cannot be healed.
        Health = MaxHealth();
        OnHealthChanged(Health);
        return;
    }
    Health = 0.0f;
    Heal(MaxHealth(), false, false);
}

// OnDeath is not raised: MarkDead only sets the flag and the shared counter, so going back to the
// pool is no kill.
void UnitHealth::ReturnToPool() {
    OnHealthChanged.Clear();
    OnDamageReceived.Clear();
    OnDeath.Clear();
    Killer = {};
    MarkDead();
}

void UnitHealth::ShowDamageFx(const Damage& damage) const {
    const auto scope = Prof::Start(ProfMarkersUnit::ShowDamageFx);
    // The order matters: a hit that wants no effects must not use up the shared budget. With a
    // budget of 3 the fourth hit brings it to -1 and shows nothing.
    if (damage.DontShowFXs || --DamageFxCount < 0) {
        return;
    }
    if (Unit->Highlight) {
        Unit->Highlight->Blink(true);
    }
    if (const auto number = TakeEffect(IsCritical(damage) ? Battle::Config->Effects.CriticalDamageFx : DamageFx)) {
        number->Init(*Unit, damage);
    }
}

void UnitHealth::ShowDodgeFx() const {
    if (const auto effect = TakeEffect(DodgeFx)) {
        effect->Init(Battle::Active->Pool);
        effect->GetTransform().SetPosition(Vector3(Unit->Transform->Position));
    }
}

void UnitHealth::ShowHealFx(float amount) {
    // Small heals gather until they reach 1 and the interval is over: three of 0.4 show as one
    // number of 1.2.
    _pendingHealFx += amount;
    if (IsWaitingFor(_nextHealFxTime, Battle::Config->Effects.HealFxInterval) || _pendingHealFx < 1.0f) {
        return;
    }
    if (const auto number = TakeEffect(HealFx)) {
        number->Init(*Unit, _pendingHealFx);
        _nextHealFxTime = BattleExtensions::BattleTime() + Battle::Config->Effects.HealFxInterval;
    }
    // Cleared even if no number could be taken, so that the amount does not turn up in a later
    // one.
    _pendingHealFx = 0.0f;
}

}
