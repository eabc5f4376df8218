/*
 * Checks the arithmetic of hero and enemy stats without starting a battle. Stats are built in code
 * or parsed from JSON, changed through their methods, and read back as totals, reported changes or
 * text. The damage rule shared by two tests has fixed answers for its conditions, so its sums
 * depend on the damage type alone.
 */
#include "battle/fixture/BattleTest.h"
#include "battle/units/unit/BonusesContainer.h"
#include "battle/units/unit/EnemyStats.h"
#include "battle/units/unit/HeorStatsStringExtensions.h"
#include "battle/units/unit/HeroStats.h"
#include "battle/units/unit/HeroStatsFromMeta.h"

namespace game {
namespace {

using StatsTest = EngineTest;

class FixedAnswer final : public IDamageBonusCondition {
public:
    explicit FixedAnswer(bool answer) : _answer(answer) {}
    bool IsMet(DamageType damageType, Unit* receiver, Unit* dealer, Vector2 attackPoint) override { return _answer; }

private:
    bool _answer;
};

// The values are powers of two, so a sum tells which of them took part. Freeze answers no, which
// keeps its 16 out.
Ref<DamageAndDefenceBonusesFromMeta> BonusesAgainstABurningBoss() {
    const auto rule = New<DamageAndDefenceBonusesFromMeta>();
    rule->Stats = New<HeroStatsFromMeta>();
    rule->Stats->DamageRange = 1;
    rule->Stats->DamageMelee = 2;
    rule->Stats->DamageBoss = 4;
    rule->Stats->DamageBurn = 8;
    rule->Stats->DamageFreeze = 16;
    rule->BossCondition = New<FixedAnswer>(true);
    rule->BurnCondition = New<FixedAnswer>(true);
    rule->FreezeCondition = New<FixedAnswer>(false);
    return rule;
}

TEST_F(StatsTest, ValuesAndPercentsCombineAndReportTheirChange) {
    const auto stats = Assets::Parse<HeroStats>(R"({"Attack": 10, "CritMultiplayer": 3, "UltDamageMultiplier": 7})");
    std::vector<float> changes;
    stats->OnStatChanged.Add([&](HeroStatType, float change) { changes.push_back(change); });

    // Percents apply to the value as it stands when read: 10 becomes 15, and after adding 2 it is
    // (10 + 2) * 1.5 = 18. The event still reports the plain 2 for that addition.
    stats->AddPercent(HeroStatType::Attack, 50);
    stats->AddValue(HeroStatType::Attack, 2);
    EXPECT_EQ(stats->Item(HeroStatType::Attack), 18);
    // The copy takes the value of 12 without the 50 percent.
    EXPECT_EQ(stats->Copy()->Item(HeroStatType::Attack), 12);
    stats->AddPercent(HeroStatType::Attack, -50);
    // Adding to None reports nothing, so the last recorded change comes from the critical damage.
    stats->AddValue(HeroStatType::None, 1);
    stats->AddPercentToCriticalDamage(50);
    EXPECT_EQ(changes, std::vector<float>({5, 2, -6, 1}));
    // The percentage counts on the part above one: half of 2 is added to 3.
    EXPECT_EQ(stats->CritMultiplayer, 4);
    EXPECT_EQ(stats->Item(HeroStatType::Count), 0);
    EXPECT_TRUE(stats->ToString().find("UltDamageMultiplier: 7\n") != std::string::npos);

    stats->AddValue(HeroStatType::Speed, 1);
    // The addition is reported as an error but still takes effect.
    EXPECT_TRUE(TakeError("HeroStatType.Speed invalid add"));
    EXPECT_EQ(stats->Speed, 1);
}

TEST_F(StatsTest, RulesAreSummedUntilRemovedById) {
    const auto rule = BonusesAgainstABurningBoss();
    BonusesContainer bonuses;
    bonuses.AddDamageBonus(rule);
    bonuses.AddDamageBonus(rule);
    const auto sum = [&](DamageType type) { return bonuses.GetDamageBonuses(type, nullptr, nullptr, {}); };
    // Ranged is 1 + 4 + 8 = 13 and melee 2 + 4 + 8 = 14. The rule was added twice, which doubles
    // both.
    EXPECT_EQ(sum(DamageType::Ranged), 26);
    EXPECT_EQ(sum(DamageType::Melee), 28);

    bonuses.RemoveDamageBonus("");
    EXPECT_EQ(sum(DamageType::Elemental), 24);
    // One call with the id takes out both copies of the rule.
    bonuses.RemoveDamageBonus("DamageAndDefenceBonusesFromMeta");
    EXPECT_EQ(sum(DamageType::Ranged), 0);
}

TEST_F(StatsTest, TheMetaGamesStatsReplaceTheRulesAndLeaveTheRest) {
    const auto rule = BonusesAgainstABurningBoss();
    rule->Stats->Health = 250;
    HeroStats stats;
    stats.Speed = 5;
    stats.Init(*rule->Stats, rule.Get());
    // The second call must replace the rules of the first, so the lists below still hold one
    // entry.
    stats.Init(*rule->Stats, rule.Get());
    EXPECT_EQ(stats.Health, 250);
    EXPECT_EQ(stats.Speed, 5);
    EXPECT_EQ(stats.DamageBonuses.size(), 1u);
    EXPECT_EQ(stats.DefenceBonuses.size(), 1u);
}

TEST_F(StatsTest, AnOverrideTakesOnlyWhatItSets) {
    const auto stats = Assets::Parse<EnemyStats>(R"({"Health": 10, "Speed": 2, "Size": 1, "ColliderOffset": [1, 1]})");
    stats->ApplyOverride(*Assets::Parse<EnemyStats>(
        R"({"Health": 20, "Size": -1, "ColliderOffset": [0, 0.5], "HitTriggerSize": [2, 3], "HealthAsHits": true})"));
    EXPECT_EQ(stats->Health, 20);
    EXPECT_EQ(stats->Speed, 2);
    EXPECT_EQ(stats->Size, 0);
    // An offset with a zero in it does not count as set, so the old one stays, while the full
    // HitTriggerSize is taken over.
    EXPECT_EQ(stats->ColliderOffset, Vector2(1, 1));
    EXPECT_EQ(stats->HitTriggerSize, Vector2(2, 3));
    EXPECT_FALSE(stats->HealthAsHits);
    // The touch size keeps a small floor when Size is 0.
    EXPECT_EQ(stats->TouchSize(), 0.05f);
}

TEST_F(StatsTest, PowerIsShortenedFromTenThousand) {
    const std::pair<int, std::string> cases[] = {{9999, "9999"}, {12340, "12.34K"}, {-5, "-5"}, {-10'000'001, "2B"}};
    for (const auto& [power, text] : cases) {
        EXPECT_EQ(HeorStatsStringExtensions::ToPowerString(power), text);
    }
}

}
}
