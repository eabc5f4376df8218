/*
 * Keeps stat bonuses in step with health, hits taken and coins by listening to events. The health
 * and hit actions each hold a StatShare that remembers what they added, so they move the stat by a
 * difference and leave other bonuses alone. The coin action keeps its total in the battle under
 * one key instead, so its applications replace the same figure.
 */
#include "battle/behaviours/vocabulary/hero/StatConversions.h"

#include "battle/behaviours/vocabulary/IUnitAction.h"
#include "battle/behaviours/vocabulary/getters/BattleReadings.h"
#include "battle/runtime/arena/Arena.h"
#include "battle/runtime/core/Battle.h"
#include "battle/runtime/core/BattleStats.h"
#include "battle/runtime/hero/Hero.h"
#include "battle/units/UnitHealth.h"
#include "battle/units/unit/HeroStats.h"
#include "engine/math/Math.h"
#include "engine/reflect/Describe.h"

namespace game {

namespace {

constexpr std::string_view kCoinBonusId = "HeroStatsBonusForCoinsCollected";

/// What one application has added to a stat, so that it can change that again.
class StatShare final : public virtual Object {
public:
    StatShare(Hero& hero, HeroStatType type) : _hero(hero), _type(type) {}

    void Add(float amount) {
        _added += amount;
        _hero->Stats->AddValue(_type, amount);
    }

    // The exchange stores the new total and returns the old one, so just the difference is
    // applied: going from 10 to 25 adds 15, and Set(0) then takes 25 away.
    void Set(float total) { _hero->Stats->AddValue(_type, total - std::exchange(_added, total)); }

private:
    Handle<Hero> _hero;
    HeroStatType _type;
    float _added = 0.0f;
};

}

DESCRIBE(HeroActions::HealthToStatBonusInverseConversion, HeroAction) {
    FIELD(HealthPercent);
    FIELD(Type);
    FIELD(Bonus);
}

void HeroActions::HealthToStatBonusInverseConversion::Apply(Hero& hero, const UnitActionContext& context) {
    const auto refresh = [action = Ref<HealthToStatBonusInverseConversion>(this), health = Handle(hero.Health),
                          share = New<StatShare>(hero, Type)] { share->Set(action->BonusAt(*health)); };
    // Run once right away, so that the bonus fits the present health before the first change
    // arrives.
    refresh();
    hero.Health->OnHealthChanged.Add(refresh);
}

float HeroActions::HealthToStatBonusInverseConversion::BonusAt(const UnitHealth& health) const {
    // Without a positive maximum the health reads as 0 percent, which avoids a division by zero.
    const float percent = health.MaxHealth() > 0.0f ? health.Health * 100.0f / health.MaxHealth() : 0.0f;
    if (percent > HealthPercent.Max) {
        return 0.0f;
    }
    // With HealthPercent 20 to 60 and Bonus 10 to 50, health at 30 percent gives 10 + 0.75 * 40 =
    // 40. At 60 percent it gives 10, and just above that the bonus drops to 0.
    return Bonus.Min + (1.0f - Math::InverseLerp(HealthPercent.Min, HealthPercent.Max, percent)) * Bonus.Range();
}

DESCRIBE(HeroActions::AddHeroStatByHitAndResetAtWaveAnd, HeroAction) {
    FIELD(Type);
    FIELD(Add);
}

void HeroActions::AddHeroStatByHitAndResetAtWaveAnd::Apply(Hero& hero, const UnitActionContext& context) {
    const auto share = New<StatShare>(hero, Type);
    Battle::Active->Hero->Health->OnHealthChanged.Add(hero, [share, step = Add](float change) {
        // Heals are ignored, and a loss of any size adds one whole step.
        if (change < 0.0f) {
            share->Add(step);
        }
    });
    // Takes back what the hits of this application added: after three hits with a step of 2, that
    // is 6.
    Battle::Active->Arena->OnWaveCompleted.Add(hero, [share] { share->Set(0.0f); });
}

DESCRIBE(HeroActions::HeroStatsBonusForCoinsCollected, HeroAction) {
    FIELD(Type);
    FIELD(ConversionRate);
}

void HeroActions::HeroStatsBonusForCoinsCollected::Apply(Hero& hero, const UnitActionContext& context) {
    hero.BattleStats->OnCoinsCollected.AddOwned(this, &HeroStatsBonusForCoinsCollected::HandleCoins);
}

void HeroActions::HeroStatsBonusForCoinsCollected::HandleCoins(int coins) const {
    Battle& battle = *Battle::Active;
    const int previous = battle.Get<int>(kCoinBonusId);
    const int weaponKinds = BattleReadings::CountUniqueWeapons(*battle.Hero);
    // The fraction is dropped: a rate of 0.5, 3 kinds and 11 coins make 16.5, so 16. If 12 was
    // stored before, the stat rises by 4.
    const int bonus = Math::ToInt(ConversionRate * static_cast<float>(weaponKinds) * static_cast<float>(coins));
    battle.AddOrSet<int>(bonus, kCoinBonusId);
    battle.Hero->Stats->AddValue(Type, static_cast<float>(bonus - previous));
}

}
