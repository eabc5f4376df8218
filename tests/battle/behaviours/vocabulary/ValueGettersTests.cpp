/*
 * Parses value kinds from JSON inside a running battle and compares the number each returns with
 * one worked out by hand. The first test prepares config, hero stats, battle variables and an
 * evaluation context, then runs a table of cases against that shared state, so changing one setup
 * line can shift the expected numbers of several rows. The second covers input that has no proper
 * answer, where a fallback number and a logged error are both expected. The last counts the hero's
 * weapons.
 */
#include "battle/behaviours/vocabulary/VocabularyTest.h"

#include "battle/runtime/arena/ActiveArenaFeatures.h"
#include "battle/runtime/arena/Arena.h"
#include "battle/units/weapons/Weapon.h"
#include "battle/units/weapons/WeaponConfig.h"
#include "core/values/IValueGetter.h"
#include "core/values/VariablesScope.h"

namespace game {

namespace {

using ValueGettersTest = VocabularyTest;

TEST_F(ValueGettersTest, GiveTheirValues) {
    Battle::Config->Variables = {{"Rage", 4.0f}};
    Settings->Drop = {.GoldPerHour = 5, .GoldRush = 4, .Blueprints = 9, .Energy = 20, .Eggs = 30, .Bones = 40};
    // The fixture's constructor has already started a battle, so the config and drop settings are
    // changed first and a second battle is started with them. The changes below act on that new
    // battle and its hero.
    StartBattle();
    // Adds to the configured 4, so BattleVariable reads 4 + 3 = 7 while BattleVariableBase still
    // reads 4.
    Apply("BattleProxy::AddBattleVariable", R"("Name": "Rage", "Value": 3)", TheHero());
    Apply("BattleProxy::AddBattleBonus", R"("Variable": "EquipAddDropChance", "Value": 7)", TheHero());
    Apply("BattleProxy::SkipDrop", R"("Drop": "Tests/Battle/Coin")", TheHero());
    // Attack is 20 after this, so HeroStat with Percent 50 gives 10, and HeroStatPercent reads 100
    // + 100 = 200.
    TheHero().Stats->AddPercent(HeroStatType::Attack, 100);
    // ValueByWave gives 1 + 2 * 3 = 7 with this index.
    TheStats().WaveIndex = 3;
    // The rows below ask about 2.9 rerolls, which is cut to 2. "Less" then fails, as 2 is not
    // below 2, and FalseValue 5 comes back; the row that names no operation takes TrueValue.
    TheStats().CurrentRerollsCount = 2;
    EvaluationContext::SetCurrent(New<EvaluationContext>());
    EvaluationContext::Current()->Scope->SetValue("Power", Constant(6.0f));

    constexpr float largest = std::numeric_limits<float>::max();
    // Reciprocal of 0 is 0 rather than infinity, and an empty Sum and Mult give their neutral 0
    // and 1. The nested pair [4, 4] in Sum counts as a single 4. The gold rush and blueprint
    // rewards come out whole, 4 * 0.1 = 0.4 giving 1 and 9 * 0.5 = 4.5 giving 5, but the patrol
    // reward keeps its fraction: 0.5 * 5 = 2.5.
    const struct {
        const char* Kind;
        const char* Fields;
        float Expected;
    } cases[] = {
        {"RandomValue", R"("Min": 2, "Max": 2)", 2},
        {"Percent", R"("Value": 40)", 40},
        {"Infinite", "", largest},
        {"Negative", R"("Value": 3)", -3},
        {"Reciprocal", R"("Value": 4)", 0.25f},
        {"Reciprocal", R"("Value": 0)", 0},
        {"InversePercentBonus", R"("Value": 100)", -50},
        {"Sum", "", 0},
        {"Sum", R"("Getters": [1, 2, [4, 4]])", 7},
        {"Mult", "", 1},
        {"Mult", R"("Getters": [2, 3])", 6},
        {"Division", R"("Getters": [5])", 5},
        {"Max", "", -largest},
        {"Max", R"("Values": [1, 3, 2])", 3},
        {"Min", "", largest},
        {"Min", R"("Values": [2, 1, 3])", 1},
        {"CeilToInt", R"("Value": 1.2)", 2},
        {"Clamp", R"("Min": 1, "Max": 2, "Value": 5)", 2},
        {"HeroStat", R"("Type": "Attack", "Percent": 50)", 10},
        {"HeroStatPercent", R"("Type": "Attack")", 200},
        {"BattleVariable", R"("Name": "Rage")", 7},
        {"BattleVariableBase", R"("Name": "Rage")", 4},
        {"BattleBonusVariable", R"("Variable": "EquipAddDropChance")", 7},
        {"ArenaFeatureVariable", R"("Variable": "EquipAddDropChance")", 7},
        {"ByArenaFeatureBool", R"("Variable": "EnergyFree", "TrueValue": 1, "FalseValue": 2)", 2},
        {"BySkipDrops", R"("Drop": "Tests/Battle/Coin", "TrueValue": 1, "FalseValue": 2)", 1},
        {"ContextVariable", R"("Name": "Power")", 6},
        {"ContextVariable", R"("Name": "Missing")", 0},
        {"TableVariable", R"("Table": {"Variables": [["Reach", 8]]}, "Name": "Reach")", 8},
        {"TableVariable", R"("Name": "Reach")", 0},
        {"ValueByWave", R"("Value": 1, "ByWave": 2)", 7},
        {"ValueOnRerollsCount", R"("RerollsCount": 2.9, "OperationType": "Less", "FalseValue": 5)", 5},
        {"ValueOnRerollsCount", R"("RerollsCount": 2.9, "TrueValue": 1)", 1},
        {"EnemyDamage", R"("ConfigDirect": {"View": "Tests/Battle/UnitView", "Stats": {"Health": 1, "Damage": 12}})",
         12},
        {"FromConfigWithEnemyScale", R"("Config": {"Damage": 9})", 9},
        {"WeaponDamage", R"("Config": "Tests/Battle/Pistol", "Percent": 50)", 10},
        {"PatrolGoldReward", R"("Hours": 0.5)", 2.5f},
        {"GoldRushModeReward", R"("Part": 0.1)", 1},
        {"BlueprintModeReward", R"("Part": 0.5)", 5},
        {"EnergyModeReward", R"("Part": 0.5)", 10},
        {"EggModeReward", R"("Part": 0.5)", 15},
        {"BonesModeReward", R"("Part": 0.5)", 20},
    };
    for (const auto& [kind, fields, expected] : cases) {
        const std::string json = Kind(std::string("ValueGetters::") + kind, fields);
        // Allows for float rounding, and prints the JSON because several rows share a kind.
        EXPECT_FLOAT_EQ(Parse<IValueGetter>(json)->Get(), expected) << json;
    }

    // The same sources are read through IFloatValue, whose kinds are named without the
    // ValueGetters prefix.
    EXPECT_EQ(Parse<IFloatValue>(Kind("HeroMaxHealth"))->Get(), 100);
    EXPECT_EQ(Parse<IFloatValue>(Kind("HeroStat", R"("Type": "Attack")"))->Get(), 20);
    EXPECT_EQ(Parse<IFloatValue>(Kind("BattleVariable", R"("Name": "Rage")"))->Get(), 7);
    EXPECT_EQ(Parse<IFloatValue>(Kind("ArenaFeatureVariable", R"("Variable": "EquipAddDropChance")"))->Get(), 7);
    EXPECT_EQ(Parse<IFloatValue>(Kind("BattleBonusVariable", R"("Variable": "EquipAddDropChance")"))->Get(), 7);
    EXPECT_EQ(Parse<IFloatValue>(Kind("FloatContextVariable", R"("Name": "Power")"))->Get(), 6);
    EXPECT_TRUE(WasLogged("Current context when getting [Power]"));
}

TEST_F(ValueGettersTest, LogWhatTheyCannotWorkOut) {
    // Division skips the zero divisor and carries on, so 12 / 3 = 4. A null Getters list makes
    // Mult give 0 with an error, unlike an omitted list, which gives 1.
    const struct {
        const char* Kind;
        const char* Fields;
        float Expected;
        const char* Error;
    } cases[] = {
        {"Division", R"("Getters": [12, 0, 3])", 4, "Division by zero"},
        {"Division", "", 0, "Invalid usage of Division Getters"},
        {"Mult", R"("Getters": null)", 0, "Invalid usage of Mult Getters"},
        {"BattleVariable", R"("Name": "Lost")", 0, "Variable with name Lost not found in battle"},
        {"BattleVariableBase", R"("Name": "Lost")", 0, "Base value for variable with name Lost"},
        {"ItemVariable", R"("Name": "Lost")", 0, "(tried access variable [Lost])"},
    };
    for (const auto& [kind, fields, expected, error] : cases) {
        EXPECT_EQ(Parse<IValueGetter>(Kind(std::string("ValueGetters::") + kind, fields))->Get(), expected) << kind;
        EXPECT_TRUE(TakeError(error)) << error;
    }
}

TEST_F(ValueGettersTest, CountWeaponsAndTheirKinds) {
    // The Config of the first pistol is used again for a second weapon, so those two share one
    // config object. The next GivePistol makes three weapons: 3 * 10 = 30 by count, but 2 * 10 =
    // 20 by kind.
    TheHero().AddWeapon(*GivePistol().Config);
    GivePistol();
    const char* owned = R"("Value": 10, "Condition": {"$type": "WeaponConditions::IsHeroWeapon"})";
    EXPECT_EQ(Parse<IValueGetter>(Kind("ValueGetters::ValueByWeapons", owned))->Get(), 30);
    EXPECT_EQ(Parse<IValueGetter>(Kind("ValueGetters::ValueByUniqueWeapons", R"("Value": 10)"))->Get(), 20);
}

}

}
