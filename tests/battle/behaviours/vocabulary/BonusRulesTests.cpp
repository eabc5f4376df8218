/*
 * Checks the rules that turn a hit into a damage, defence or crit chance bonus. Each test walks a
 * table: a row's JSON fields are parsed into a rule, the rule is asked for its bonus on one of the
 * fixture's units, and the answer is compared with the expected fraction. The rows lean towards
 * edge cases such as absent conditions, null list entries, empty lists and hits without a dealer
 * or receiver.
 */
#include "battle/behaviours/vocabulary/VocabularyTest.h"

#include "battle/behaviours/vocabulary/ICritChanceBonus.h"
#include "battle/behaviours/vocabulary/IDamageBonus.h"
#include "battle/behaviours/vocabulary/IDefenceBonus.h"
#include "battle/units/Damage.h"
#include "battle/units/UnitHealth.h"

namespace game {

namespace {

/// A basic enemy two units right of the hero, with 100 health, and a boss beside it.
class BonusRulesTest : public VocabularyTest {
protected:
    Unit& Basic = SpawnEnemy({2, 0}, R"({"Stats": {"Health": 100}})");
    Unit& Boss = SpawnEnemy({-2, 0}, R"({"Type": "Boss"})");

    // Rule("Damage", fields) names the kind DamageBonuses::ConstantBonus; the other families
    // differ only in that prefix.
    static std::string Rule(std::string_view family, std::string_view fields) {
        return Kind(std::string(family) + "Bonuses::ConstantBonus", fields);
    }
};

}

TEST_F(BonusRulesTest, DamageRulesAnswerForTheirHits) {
    // Bonuses are written in percent, so 30 gives 0.3, and a rule without fields gives 1. A null
    // entry counts as a condition that holds: Any passes with it although the hit is not Melee,
    // while All still fails on the Melee entry. Without a receiver, asking for an "Enemy" fails,
    // but a receiver check with no inner condition passes.
    const struct {
        const char* Fields;
        bool HasReceiver;
        float Bonus;
    } cases[] = {
        {"", true, 1},
        {R"("Bonus": 30, "Condition": {"$type": "DamageBonuses::All"})", true, 0.3f},
        {R"("Condition": {"$type": "DamageBonuses::Any", "Conditions": [null,
            {"$type": "DamageBonuses::IsDamageType", "DamageType": "Melee"}]})",
         true, 1},
        {R"("Condition": {"$type": "DamageBonuses::All", "Conditions": [null,
            {"$type": "DamageBonuses::IsDamageType", "DamageType": "Melee"}]})",
         true, 0},
        {R"("Condition": {"$type": "DamageBonuses::Not", "Condition":
            {"$type": "DamageBonuses::IsReceiverEnemyType", "Type": "Basic"}})",
         true, 0},
        {R"("Condition": {"$type": "DamageBonuses::IsReceiverCondition", "Condition": "Enemy"})", false, 0},
        {R"("Condition": {"$type": "DamageBonuses::IsReceiverCondition"})", false, 1},
        {R"("Condition": {"$type": "DamageBonuses::IsDistance", "Distance": "< 2.5"})", true, 1},
    };
    for (const auto& [fields, hasReceiver, bonus] : cases) {
        const auto rule = Parse<IDamageBonus>(Rule("Damage", fields));
        Unit* receiver = hasReceiver ? &Basic : nullptr;
        // Every row is a ranged hit by the hero from 2 units away, which is why "< 2.5" holds.
        EXPECT_FLOAT_EQ(rule->GetBonus(DamageType::Ranged, receiver, &TheHero(), {}), bonus) << fields;
    }
}

TEST_F(BonusRulesTest, DefenceRulesAnswerForTheirHits) {
    // Builds a melee hit; the dealer may be null.
    const auto hitBy = [](Unit* dealer) {
        Damage damage;
        damage.Dealer = dealer;
        damage.DamageType = DamageType::Melee;
        return damage;
    };
    // A hit without a dealer counts as not coming from an enemy, just as one from the hero does.
    // The "> 1" distance check also passes without a dealer, and it alone carries the Any row,
    // since the hit is not Ranged.
    const struct {
        const char* Fields;
        Unit* Dealer;
        float Bonus;
    } cases[] = {
        {R"("Condition": {"$type": "DefenceBonuses::IsDealerNotEnemy"})", nullptr, 1},
        {R"("Condition": {"$type": "DefenceBonuses::IsDealerNotEnemy"})", &TheHero(), 1},
        {R"("Condition": {"$type": "DefenceBonuses::IsDealerNotEnemy"})", &Boss, 0},
        {R"("Condition": {"$type": "DefenceBonuses::IsDealerEnemyType", "Type": "Boss"})", &Boss, 1},
        {R"("Condition": {"$type": "DefenceBonuses::IsDealerEnemyType", "Type": "Boss"})", &TheHero(), 0},
        {R"("Condition": {"$type": "DefenceBonuses::Any", "Conditions": [
            {"$type": "DefenceBonuses::IsDamageType", "DamageType": "Ranged"},
            {"$type": "DefenceBonuses::IsDistance", "Distance": "> 1"}]})",
         nullptr, 1},
        {R"("Condition": {"$type": "DefenceBonuses::Not", "Condition":
            {"$type": "DefenceBonuses::IsDamageType", "DamageType": "Melee"}})",
         nullptr, 0},
    };
    for (const auto& [fields, dealer, bonus] : cases) {
        const auto rule = Parse<IDefenceBonus>(Rule("Defence", fields));
        EXPECT_FLOAT_EQ(rule->GetBonus(hitBy(dealer), Basic), bonus) << fields;
    }
}

TEST_F(BonusRulesTest, HealthRulesFollowTheReceiversHealth) {
    // The bonus grows as health falls from 50 to 10 and stays at its end values outside that band.
    // At 30 health it is halfway: (50 - 30) / (50 - 10) * 30 = 15 percent.
    const char* band = R"("MinBonusHealth": 50, "MaxBonusHealth": 10, "MaxBonus": 30)";
    // Both bounds are equal, so there is no span to interpolate over, and MinBonus applies above
    // and below 40 alike.
    const char* flat = R"("MinBonusHealth": 40, "MaxBonusHealth": 40, "MinBonus": 20)";
    const struct {
        const char* Fields;
        float Health;
        float Bonus;
    } cases[] = {
        {"", 40, 0.6f}, {band, 60, 0}, {band, 30, 0.15f}, {band, 5, 0.3f}, {flat, 90, 0.2f}, {flat, 10, 0.2f},
    };
    for (const auto& [fields, health, bonus] : cases) {
        // The unit has 100 health at full, so the numbers here are also percentages; with no
        // fields, 40 left gives 0.6, the share lost.
        Basic.Health->Health = health;
        const auto rule = Parse<IDefenceBonus>(Kind("DefenceBonuses::ReceiverHealthToBonus", fields));
        EXPECT_NEAR(rule->GetBonus(Damage(), Basic), bonus, 1e-5f) << fields << " at " << health;
    }
}

TEST_F(BonusRulesTest, CritChanceRulesAnswerForTheirReceivers) {
    // Any without conditions and Not without an inner condition both let the bonus through. In the
    // last row the empty inner All holds, Not turns that into a failure, and the outer All
    // therefore gives 0.
    const struct {
        const char* Fields;
        float Bonus;
    } cases[] = {
        {R"("Bonus": 50, "Condition": {"$type": "CritChanceBonuses::IsReceiverCondition"})", 0.5f},
        {R"("Condition": {"$type": "CritChanceBonuses::IsReceiverCondition", "Condition": "Hero"})", 0},
        {R"("Condition": {"$type": "CritChanceBonuses::Any"})", 1},
        {R"("Condition": {"$type": "CritChanceBonuses::Not"})", 1},
        {R"("Condition": {"$type": "CritChanceBonuses::All", "Conditions": [
            {"$type": "CritChanceBonuses::Not", "Condition": {"$type": "CritChanceBonuses::All"}}]})",
         0},
    };
    for (const auto& [fields, bonus] : cases) {
        EXPECT_FLOAT_EQ(Parse<ICritChanceBonus>(Rule("CritChance", fields))->GetBonus(Basic), bonus) << fields;
    }
}

}
