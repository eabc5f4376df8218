/*
 * Checks actions that change the hero: stats, currencies and charge, rewards, weapons, rescues and
 * crit rules. Tests apply an action to the hero and read its stats, weapons or the battle's
 * statistics, or let a pistol fire until enough hits have landed. The hero starts with 100 health
 * and 10 Attack, and a plain pistol shot deals 10. StartBattle brings back that starting state, so
 * rows that don't call it build on each other.
 */
#include "battle/behaviours/vocabulary/VocabularyTest.h"

#include "battle/behaviours/vocabulary/hero/WeaponActions.h"
#include "battle/fixture/TokenReward.h"
#include "battle/runtime/hero/ArcherBattleLevelUps.h"
#include "battle/runtime/hero/BattleRollbackChainLevelUps.h"
#include "battle/runtime/hud/BattleUltimate.h"
#include "battle/units/unit/HeroView.h"
#include "battle/units/weapons/IWeaponAction.h"
#include "battle/units/weapons/NearestEnemy.h"
#include "battle/units/weapons/Weapon.h"
#include "battle/units/weapons/WeaponConfig.h"
#include "battle/units/weapons/WeaponView.h"
#include "engine/reflect/Describe.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

// Makes Amount readable from JSON, so that the rewards below can be written with a "$type" of
// TokenReward.
DESCRIBE(TokenReward, IDroppedReward) {
    FIELD(Amount);
}

namespace {

using HeroActionsTest = VocabularyTest;

TEST_F(HeroActionsTest, ChangeStats) {
    // The Attack rows add up on one hero: from 10 to 15, 20, 30 and 40. The two 50 percent bonuses
    // each add half of 20 instead of compounding, which would give 45.
    const struct {
        const char* Kind;
        const char* Fields;
        HeroStatType Type;
        float Expected;
    } cases[] = {
        {"AddHeroStat", R"("Type": "Attack", "Add": 5)", HeroStatType::Attack, 15},
        {"AddHeroStatFromVariable", R"("Type": "Attack", "Add": 5)", HeroStatType::Attack, 20},
        {"AddPercentToHeroStat", R"("Type": "Attack", "Percent": 50)", HeroStatType::Attack, 30},
        {"AddPercentToHeroStat2", R"("Type": "Attack", "Percent": 50)", HeroStatType::Attack, 40},
        {"AddPercentToCriticalDamage", R"("Percent": 50)", HeroStatType::CritMultiplayer, 2.5f},
    };
    for (const auto& [kind, fields, type, expected] : cases) {
        ApplyToHero(kind, fields);
        EXPECT_FLOAT_EQ(Stat(type), expected) << kind;
    }
}

TEST_F(HeroActionsTest, CountCoinsGoldAndCharge) {
    // Fractions are dropped: 8 and 2.9 make 10 coins, and 15 percent of 10 adds 1, for 11 in all.
    ApplyToHero("AddCoins", R"("Amount": 8)");
    ApplyToHero("AddCoinsValue", R"("Amount": 2.9)");
    ApplyToHero("AddCoinsPercent", R"("Percent": 15)");
    EXPECT_EQ(TheStats().CoinsCollected(), 11);

    ApplyToHero("AddGold", R"("Amount": 7.9, "StatisticsName": "Loot")");
    EXPECT_EQ(TheStats().GoldCollected(), 7);
    EXPECT_EQ(TheStats().Stats["Loot"], 7);

    // 2.5 counts as 2 of the 3 needed for a full charge, and once the wave is completed nothing
    // more is added.
    ApplyToHero("AddUltimate", R"("Amount": 2.5)");
    EXPECT_FLOAT_EQ(TheHero().Ultimate->CollectedProgress(), 2.0f / 3.0f);
    TheBattle().WaveCompleted = true;
    ApplyToHero("AddUltimate", R"("Amount": 1)");
    EXPECT_FLOAT_EQ(TheHero().Ultimate->CollectedProgress(), 2.0f / 3.0f);

    // In Archer battles the amount goes into experience, 2.5 counting as 2, and in Chain battles
    // into collected items, where 3.5 counts as 4. The ultimate stays empty in both.
    Settings->BattleType = BattleType::Archer;
    StartBattle();
    ApplyToHero("AddUltimate", R"("Amount": 2.5)");
    EXPECT_EQ(TheBattle().ArcherLevelUps->Experience, 2);
    EXPECT_EQ(TheHero().Ultimate->CollectedProgress(), 0);

    Settings->BattleType = BattleType::Chain;
    Battle::Config->RollbackLevelUps = Parse<RollbackLevelUpsConfig>(R"({"ItemsToCollect": [10]})");
    StartBattle();
    ApplyToHero("AddUltimate", R"("Amount": 3.5)");
    EXPECT_EQ(TheBattle().RollbackChainLevelUps->CollectedCount, 4);
    EXPECT_EQ(TheHero().Ultimate->CollectedProgress(), 0);
}

TEST_F(HeroActionsTest, GiveRewardsAndTheExperienceOfModes) {
    const std::string reward = R"("Reward": {"$type": "TokenReward", "Amount": 5})";
    ApplyToHero("AddReward", reward);
    ApplyToHero("AddRewardWithAmount", reward + R"(, "Amount": 2.2)");
    ApplyToHero("AddRewardWithAmount", reward + R"(, "Amount": 0)");
    // AddReward gives the configured 5. AddRewardWithAmount replaces it with its own amount, 2.2
    // rounded up to 3 and 0 raised to 1, and the three stack into one reward of 9.
    EXPECT_EQ(TheStats().GetRewards().at(0)->AmountDrop(), 5 + 3 + 1);

    Battle::Config->RollbackLevelUps = Parse<RollbackLevelUpsConfig>(R"({"ItemsToCollect": [10]})");
    for (const BattleType type : {BattleType::Main, BattleType::BattleInMainMenu}) {
        Settings->BattleType = type;
        StartBattle();
        ApplyToHero("AddArcherExperience", R"("Amount": 2.5)");
        ApplyToHero("AddRollbackChainExperience");
        ApplyToHero("ActivateUltimate", R"("Bonus": {"AddAction": "NoteA"})");
        const bool counts = type == BattleType::Main;
        EXPECT_EQ(TheBattle().ArcherLevelUps->Experience, counts ? 2 : 0);
        EXPECT_EQ(TheBattle().RollbackChainLevelUps->CollectedCount, counts ? 1 : 0);
        EXPECT_EQ(TakeTrace(), counts ? "a" : "");
    }
}

TEST_F(HeroActionsTest, ScaleHealsAndTintTheHero) {
    Hit(TheHero(), 50);
    ApplyToHero("AddHeroHealMultiplayer", R"("Value": 0.5)");
    // The bonus of 0.5 is added to a factor of 1, so a heal of 10 gives 15 and takes 50 to 65.
    TheHero().Health->Heal(10);
    EXPECT_EQ(TheHero().Health->Health, 65);

    const auto view = Cast<HeroView>(TheHero().Transform->View);
    view->GhostColor = Color::Blue;
    ApplyToHero("SetGhostView");
    EXPECT_EQ(view->SpriteRenderers.at(0)->Color, Color::Blue);
    ApplyToHero("SetOriginalView");
    EXPECT_EQ(view->SpriteRenderers.at(0)->Color, Color::White);
}

TEST_F(HeroActionsTest, MergeModifyAndRemoveAWeapon) {
    AddContent("configs/Fan.json",
               R"({"$base": "Tests/Battle/Pistol", "FindTarget": {"$type": "NearestEnemy", "ProjectilesCount": 2}})");
    // Merging the same weapon twice leaves one Fan, and the modificator brings its configured 2
    // projectiles to 3.
    ApplyToHero("MergeWeapon", R"("Weapon": "Fan")");
    ApplyToHero("MergeWeapon", R"("Weapon": "Fan")");
    ApplyToHero("AddWeaponModificator",
                R"("Modificator": {"$type": "HeroFavoriteWeaponTraits::AddProjectilesModificator"})");
    ASSERT_EQ(TheHero().GetWeapons().size(), 1u);
    const Ref<Weapon> fan = TheHero().GetWeapons().front();
    EXPECT_EQ(Cast<NearestEnemy>(fan->FindTarget)->ProjectilesCount, 3);

    const Vector3 scale = fan->View->GetTransform().LocalScale();
    ApplyToHero("WeaponAction", R"("Action": {"$type": "WeaponActions::Scale", "Value": 2})");
    EXPECT_EQ(fan->View->GetTransform().LocalScale(), scale * 2);
    ApplyToHero("RemoveWeapon", R"("Weapon": "Fan")");
    EXPECT_TRUE(TheHero().GetWeapons().empty());
}

TEST_F(HeroActionsTest, RescuesWorkOnceAWave) {
    const std::pair<const char*, float> cases[] = {{"RescueCancelDamage", 30}, {"RescueWith1Hp", 1}};
    for (const auto& [kind, health] : cases) {
        StartBattle();
        ApplyToHero(kind, R"("Action": "NoteA")");
        // 100 falls to 30, so each later hit of 50 would kill. The first of them is rescued, and
        // raising WaveIndex makes the rescue ready again. The last hit comes in the same wave as
        // the second rescue and kills.
        Hit(TheHero(), 70);
        Hit(TheHero(), 50);
        ++TheStats().WaveIndex;
        Hit(TheHero(), 50);
        EXPECT_EQ(TheHero().Health->Health, health) << kind;
        EXPECT_FALSE(TheHero().Health->IsDead) << kind;
        Hit(TheHero(), 50);
        EXPECT_TRUE(TheHero().Health->IsDead) << kind;
        EXPECT_EQ(TakeTrace(), "aa") << kind;
    }
}

TEST_F(HeroActionsTest, MissingHealthBecomesAStat) {
    // The bonus grows as health falls from 80 to 20 percent: at 50 it is halfway, 25, so Attack is
    // 35, and at 10 it stays at the full 50. A single HealthPercent works as a threshold, giving a
    // knockback of 2 at 50 and below.
    ApplyToHero("HealthToStatBonusInverseConversion",
                R"("HealthPercent": [20, 80], "Type": "Attack", "Bonus": [0, 50])");
    ApplyToHero("HealthToStatBonusInverseConversion", R"("HealthPercent": 50, "Type": "Knockback", "Bonus": [1, 2])");
    const struct {
        const char* Health;
        float Attack;
        float Knockback;
    } steps[] = {{"90", 10, 0}, {"50", 35, 2}, {"10", 60, 2}, {"90", 10, 0}};
    // The last row returns to 90 to show that the bonuses are withdrawn as health comes back.
    for (const auto& [health, attack, knockback] : steps) {
        Apply("SetHealth", std::string(R"("Value": )") + health, TheHero());
        EXPECT_FLOAT_EQ(Stat(HeroStatType::Attack), attack) << health;
        EXPECT_FLOAT_EQ(Stat(HeroStatType::Knockback), knockback) << health;
    }
}

TEST_F(HeroActionsTest, HitsRaiseAStatUntilTheWaveEnds) {
    ApplyToHero("AddHeroStatByHitAndResetAtWaveAnd", R"("Type": "Attack", "Add": 2)");
    Hit(TheHero(), 5);
    Hit(TheHero(), 5);
    // Healing changes health as well but must not raise the stat: the two hits alone give 10 + 4.
    TheHero().Health->Heal(5);
    EXPECT_EQ(Stat(HeroStatType::Attack), 14);
    TheBattle().CheatComplete();
    EXPECT_EQ(Stat(HeroStatType::Attack), 10);
}

TEST_F(HeroActionsTest, CoinsCountOnceForEachKindOfWeapon) {
    // The sums fit two kinds among these weapons, as the first two share one config. 7 coins at
    // 0.5 are 3.5 for each kind, 7 in all, so fractions must not be cut before the kinds are
    // summed.
    ApplyToHero("AddWeapon", R"("Weapon": "Tests/Battle/Pistol")");
    ApplyToHero("AddWeapon", R"("Weapon": "Tests/Battle/Pistol")");
    GivePistol();
    ApplyToHero("HeroStatsBonusForCoinsCollected", R"("Type": "Attack", "ConversionRate": 0.5)");
    TheStats().SetCoinsCollected(7);
    EXPECT_EQ(Stat(HeroStatType::Attack), 17);
    TheStats().SetCoinsCollected(8);
    EXPECT_EQ(Stat(HeroStatType::Attack), 18);

    ApplyToHero("RemoveAllWeapon");
    EXPECT_TRUE(TheHero().GetWeapons().empty());
}

TEST_F(HeroActionsTest, WeaponBonusesReachTheShots) {
    // Two plain shots deal 20. Crits double both, giving 40, and the damage bonus of 50 percent
    // gives 30. EveryShootNum 2.9 works as 2, so just one of the two shots crits: 10 + 20.
    const struct {
        const char* Kind;
        const char* Fields;
        float DealtByTwoShots;
    } cases[] = {
        {"AddHeroStatWeaponBonus", R"("Type": "CritChance", "Value": 100)", 40},
        {"AddHeroWeaponDamageBonus", R"("Bonus": {"Bonus": {"$type": "DamageBonuses::ConstantBonus", "Bonus": 50}})",
         30},
        {"AddProjectileInitAction", R"("Action": "SetGuaranteedCritsCount")", 40},
        {"AddShootModifier", R"("Weapon": null, "EveryShootNum": 2.9, "InitAction": "SetGuaranteedCritsCount")", 30},
    };
    for (const auto& [kind, fields, dealt] : cases) {
        StartBattle();
        ApplyToHero(kind, fields);
        GivePistol();
        Unit& enemy = SpawnEnemy({3, 0}, R"({"Stats": {"Health": 100}})");
        Apply("Events::OnDamageReceived", R"("ReceiverAction": "NoteA", "HealthPercent": "any")", enemy);
        ASSERT_TRUE(StepUntil([] { return Trace == "aa"; })) << kind;
        EXPECT_EQ(100 - enemy.Health->Health, dealt) << kind;
        TakeTrace();
    }
}

TEST_F(HeroActionsTest, ACritRuleScalesTheChanceOnlyAgainstItsReceivers) {
    // Built from the inside out: the condition goes into a rule of -100 on the crit chance, which
    // is then given either to weapons or to the hero.
    const std::string flyers = Kind("CritChanceBonuses::IsReceiverCondition", R"("Condition": "Flying")");
    const std::string never =
        Kind("CritChanceBonuses::ConstantBonus", R"("Id": "Rule", "Bonus": -100, "Condition": )" + flyers);
    const std::string onWeapon =
        Kind("HeroActions::AddHeroWeaponCritChanceBonus", R"("Bonus": {"Bonus": )" + never + "}");
    const std::string onHero = Kind("UnitActions::AddCritChanceBonus", R"("Bonus": )" + never);
    const std::string removal = Kind("UnitActions::RemoveCritChanceBonus", R"("Id": "Rule")");
    const struct {
        std::string Action;
        const char* Receiver;
        float Crit;
    } cases[] = {
        {onWeapon, "SetFlying", 0},
        {onWeapon, "Empty", 2},
        {onHero, "SetFlying", 0},
        {"[" + onHero + ", " + removal + "]", "SetFlying", 2},
    };
    for (const auto& [action, receiver, crit] : cases) {
        StartBattle();
        TheHero().Stats->CritChance = 100;
        // Applied before the pistol is given, so a rule for weapons must also reach those that
        // come later.
        ApplyAction(action, TheHero());
        GivePistol();
        Unit& enemy = SpawnEnemy({3, 0});
        Apply(receiver, "", enemy);
        ASSERT_TRUE(StepUntil([&] { return enemy.Health->Health < 30; }));
        EXPECT_EQ(enemy.Health->LastDamage.Crit, crit) << action << receiver;
    }
}

class CountingWeaponAction final : public IWeaponAction {
public:
    int Count = 0;

    void Apply(Weapon& weapon) override { ++Count; }
};

TEST_F(HeroActionsTest, AWeaponsViewIsChangedOnlyOnce) {
    const auto change = New<HeroActions::WeaponViewChangeAction>();
    const auto counter = New<CountingWeaponAction>();
    change->Action = counter;
    GivePistol();
    change->Apply(TheHero(), {});
    GivePistol();
    // The first pistol was changed already, so this call counts just the new one; a total of 3
    // would mean a second change.
    change->Apply(TheHero(), {});
    EXPECT_EQ(counter->Count, 2);
}

}

}
