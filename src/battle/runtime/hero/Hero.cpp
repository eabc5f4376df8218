/*
 * Sets up a hero and passes changes on between its stats, health, movement, weapons and battle
 * counters. The Init that takes HeroStats must come first: it creates the hero's Stats and hooks
 * up the events, and the Init with the meta stats then works on that same object. From there a
 * changed stat flows through HandleStatChanged to whatever uses it, while health events feed
 * BattleStats. The drop methods go through the body's collector and do nothing without one.
 */
#include "battle/runtime/hero/Hero.h"

#include "battle/runtime/core/Battle.h"
#include "battle/runtime/core/BattleConfig.h"
#include "battle/runtime/core/BattleStats.h"
#include "battle/runtime/hero/BattleHeroConfig.h"
#include "battle/runtime/hero/HeroRigitbody.h"
#include "battle/runtime/hud/BattleUltimate.h"
#include "battle/runtime/spawning/EnemyPowerConfig.h"
#include "battle/units/UnitHealth.h"
#include "battle/units/UnitSpriteHighlighter.h"
#include "battle/units/UnitTransform.h"
#include "battle/units/effects/DropCollector.h"
#include "battle/units/effects/DropItemConfig.h"
#include "battle/units/unit/BonusesContainer.h"
#include "battle/units/unit/HeroStats.h"
#include "battle/units/unit/HeroStatsFromMeta.h"
#include "battle/units/unit/IUnitMove.h"
#include "battle/units/weapons/Weapon.h"
#include "core/random/IRandom.h"
#include "core/services/HapticService.h"

namespace game {

Hero::Hero(Ref<UnitTransform> transform) : Unit(std::move(transform)) {
    Ultimate = New<BattleUltimate>(*this);
    if (const auto highlighter = Cast<UnitSpriteHighlighter>(Highlight)) {
        highlighter->SetBlinkSettings(Battle::Config->Effects.HeroBlinkSettings);
    }
    BattleStatsReset();
}

void Hero::Init(const HeroStats& stats, Handle<game::HeroRigitbody> body) {
    if (body) {
        HeroRigitbody = body;
        body->Unit = this;
        Add(body);
    }
    // The handlers below belong to this copy, so a change to the caller's stats does not reach the
    // hero.
    Stats = stats.Copy();
    Stats->OnStatChanged.Add(this, &Hero::HandleStatChanged);

    ApplyStatsToHealth();
    Health->OnHealthChanged.Add(this, &Hero::HandleHealthChanged);
    Health->OnDamageReceived.Add(this, &Hero::HandleDamageReceived);
    Health->OnDeath.Add(this, &Hero::Death);
    // Captures a handle instead of a bare pointer, so that the check answers false once the hero
    // is gone.
    Health->Dodge = [hero = Handle(this)] { return hero && hero->CanDodge(); };
    Move->SetSpeed(Stats->Item(HeroStatType::Speed));
}

void Hero::Init(const HeroStatsFromMetaBase& stats, DamageAndDefenceBonusesFromMeta* bonuses) {
    if (bonuses) {
        // The bonuses must know their hero before they are handed to Stats->Init.
        bonuses->Hero = this;
    }
    Stats->Init(stats, bonuses);
    ApplyStatsToHealth();
    for (const Ref<IDamageBonus>& bonus : Stats->DamageBonuses) {
        Bonuses->AddDamageBonus(bonus);
    }
    for (const Ref<IDefenceBonus>& bonus : Stats->DefenceBonuses) {
        Bonuses->AddDefenceBonus(bonus);
    }
}

void Hero::BattleStatsReset() {
    // Makes a new object instead of zeroing the old one, so whoever still holds the earlier Ref
    // keeps its numbers.
    BattleStats = New<game::BattleStats>();
}

void Hero::Death(Hero*) {
    if (Transform) {
        Transform->Deactivate();
    }
}

void Hero::Revive(int earlierRevives) {
    // Undoes the Deactivate of Death, at the position where the hero fell.
    Transform->Activate(*this, Transform->Position);
    Health->Revive();
    if (Battle::Active) {
        Battle::Active->CheckPassableWalls(*this);
    }
    Battle::Config->Hero()->ApplyReviveAction(*this, earlierRevives);
}

bool Hero::CanDodge() const {
    if (!Battle::Active) {
        return false;
    }
    // Rounding lets a draw reach 100, which must not beat a certain dodge.
    const float dodge = Stats->Item(HeroStatType::Dodge);
    // With a Dodge of 25, a draw of 24.9 dodges and a draw of 25 does not.
    return Battle::Active->Random->NextPercent() < dodge || dodge >= 100.0f;
}

Handle<DropCollector> Hero::DropCollector() const {
    return HeroRigitbody ? HeroRigitbody->DropCollector : nullptr;
}

bool Hero::IsCollectingDrops() const {
    const auto collector = DropCollector();
    return collector && collector->IsCollecting();
}

void Hero::CollectDrop(Drop& drop, bool endWave) {
    if (const auto collector = DropCollector()) {
        collector->Collect(drop, endWave);
    }
}

void Hero::ForceCollectInFlightDrops() {
    if (const auto collector = DropCollector()) {
        collector->ForceCollectInFlightDrops();
    }
}

void Hero::AddDrop(const Ref<DropItemConfig>& item) {
    // The argument may be the field of a drop that the add action pools.
    if (const Ref<DropItemConfig> collected = item) {  // NOLINT(performance-unnecessary-copy-initialization)
        collected->Add(*this);
        // Raised after the item has been added, so listeners see the hero with its effect applied.
        OnDropCollected(*collected);
    }
}

void Hero::ApplyStatsToHealth() {
    Health->SetMaxHealth(Stats->Item(HeroStatType::Health));
    Health->SetBaseDefence(Stats->Item(HeroStatType::Defence));
    Health->SetDefenceMultiplier(Battle::Config->EnemyPower()->DefenceMultiply);
}

void Hero::HandleStatChanged(HeroStatType type, float) {
    // Reads the stat's present value and ignores the change that the event carries, so the setters
    // below get totals, not differences.
    const float value = Stats->Item(type);
    switch (type) {
    case HeroStatType::Speed:
        Move->SetSpeed(value);
        break;
    case HeroStatType::Defence:
        Health->SetBaseDefence(value);
        break;
    case HeroStatType::Health:
        Health->SetMaxHealth(value);
        break;
    default:
        // CurrentWeapons returns a snapshot, so the loop holds even if an update adds or removes a
        // weapon.
        for (const Ref<Weapon>& weapon : CurrentWeapons()) {
            weapon->UpdateHeroStat(type, value);
        }
    }
}

void Hero::HandleHealthChanged(float change) {
    if (change < 0.0f) {
        // The change is negative for damage, so subtracting it raises the total: -5 adds 5.
        BattleStats->HeroDamage -= change;
        HapticService::Haptic(Battle::Config->Meta->ReceiveDamageHaptic());
    }
    // Runs for healing too, unlike the damage count and the haptic above.
    BattleStats->CountHeroMinNormalizedHealth(Health->NormalizedHealth());
}

void Hero::HandleDamageReceived() {
    BattleStats->HeroReceivedHits += 1.0f;
}

}
