/*
 * Tests the rules behind ultimates without the HUD: how pieces charge them, which bonuses the
 * collect and drop pools offer, and how drops and frozen blocks hand them out. The fixture puts
 * the same three bonuses, which share one counting action, into both pools. Config refers to the
 * ultimates of the shared battle config, and the tests change it before they call StartBattle.
 */
#include "battle/fixture/BattleTest.h"
#include "battle/fixture/CountingAction.h"
#include "battle/runtime/arena/ActiveArenaFeatures.h"
#include "battle/runtime/arena/Arena.h"
#include "battle/runtime/hud/BattleUltimate.h"
#include "battle/runtime/hud/UltimateDrops.h"
#include "battle/runtime/hud/UltimateFrozen.h"
#include "battle/units/UnitView.h"
#include "battle/units/effects/Drop.h"
#include "battle/units/effects/DropItemConfig.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

#include <set>

namespace game {

namespace {

using Names = std::set<std::string>;

class UltimatesTest : public BattleTest {
protected:
    // Effect stands before the bonuses because members are initialised in the order of declaration
    // and MakeBonus puts it into each of them.
    Ref<CountingAction> Effect = New<CountingAction>();
    Ref<UltimateBonus> Fire = MakeBonus("Fire", UltimateRarity::Common);
    Ref<UltimateBonus> Ice = MakeBonus("Ice", UltimateRarity::Epic);
    Ref<UltimateBonus> Nova = MakeBonus("Nova", UltimateRarity::Mythic);
    Ref<UltimatesConfig> Config = Battle::Config->Ultimates;

    UltimatesTest() {
        Config->ItemsToCollect = {10, 20};
        Config->CollectBonuses = {{Fire}, {Ice}, {Nova}};
        Config->DropBonuses = Config->CollectBonuses;
        constexpr std::string_view pickup = R"({"Drop": "Tests/Battle/Drop"})";
        Battle::Config->Drop.UltimateBonus = Parse<UltimateDropItemConfig>(pickup);
        Battle::Config->Drop.UltimateBonusColletable = Parse<UltimateDropItemConfig>(pickup);
    }

    Ref<UltimateBonus> MakeBonus(std::string name, UltimateRarity rarity) const {
        const auto bonus = New<UltimateBonus>();
        bonus->SetAssetPath("Ultimates/" + name);
        bonus->Icon = Assets::Require<Sprite>("Icons/Nova");
        bonus->Rarity = rarity;
        bonus->AddAction = Effect;
        return bonus;
    }

    static BattleUltimate& Ultimate() { return *TheHero().Ultimate; }

    /// All that many picks give.
    static Names Offered(bool asDrop) {
        Names names;
        // If three bonuses are equally likely, 100 picks miss one with a chance of about 3 *
        // (2/3)^100, so the sets can be compared exactly. An empty pick is kept as "none".
        for (int i = 0; i < 100; ++i) {
            const auto bonus = asDrop ? Ultimate().GetRandomDropBonus() : Ultimate().GetRandomCollectedBonus(false);
            names.emplace(bonus ? bonus->AssetName() : "none");
        }
        return names;
    }

    static Unit& SpawnBlock() {
        return SpawnEnemy({8, 0}, R"({"View": "Battle/FrozenUltimate", "Stats": {"Health": 100},
                                      "InitAction": {"$type": "UltimateFrozen::Init", "Collected": true}})");
    }
};

TEST_F(UltimatesTest, SparePiecesCountTowardsTheNextAndDearerUltimate) {
    StartBattle();
    Ultimate().ApplyBonusOnStart(25);
    EXPECT_FLOAT_EQ(Ultimate().CollectedProgress(), 0.2f);
    Ultimate().AddCollected(21);
    ASSERT_TRUE(Ultimate().HasUltimateToConsume());
    Ultimate().Consume();
    Ultimate().ActivateCollectedUltimate(Fire);
    EXPECT_FALSE(Ultimate().HasUltimateToConsume());
    // The start bonus left 2 of 10 pieces and 21 more made 23. The first ultimate takes 10, and 13
    // of the 20 for the next remain. The statistic below counts 21, without the start bonus.
    EXPECT_FLOAT_EQ(Ultimate().CollectedProgress(), 13.0f / 20);
    EXPECT_EQ(TheStats().UltimateCollected, 21);
}

TEST_F(UltimatesTest, PiecesDoNotCountAgainstRivals) {
    const struct {
        BattleType Type;
        int Bots;
        float Progress;
    } cases[] = {{BattleType::Pvp, 0, 0}, {BattleType::ClanWar, 1, 0}, {BattleType::ClanWar, 0, 0.5f}};
    for (const auto& [type, bots, progress] : cases) {
        // The arena gets a clone of the settings, so the type and bot count set for a case do not
        // change the settings themselves.
        StartBattle(false).Arena->Config = Settings->Clone();
        TheBattle().Arena->Config->BattleType = type;
        TheBattle().Arena->Config->BotsCount = bots;
        // The clan war without bots ends at 5 / 10, so the start bonus of 30 adds nothing there.
        Ultimate().ApplyBonusOnStart(30);
        Ultimate().AddCollected(5);
        EXPECT_EQ(Ultimate().CollectedProgress(), progress);
    }
}

TEST_F(UltimatesTest, ThePoolsLeaveOutWhatIsLockedCollectedOrSkipped) {
    Config->MutuallyExclusiveBonuses = {{{Fire, Ice}}};
    StartBattle();
    EXPECT_EQ(Offered(false), (Names{"Fire", "Ice", "Nova"}));
    Ultimate().ActivateCollectedUltimate(Fire);
    // Fire is gone as collected and Ice because the two exclude each other, which leaves Nova.
    EXPECT_EQ(Offered(false), Names{"Nova"});

    Nova->UnlockAtLevel = 1;
    TheBattle().SkipDrops.insert("Ice");
    EXPECT_EQ(Offered(false), Names{"none"});
    // Being collected does not take a bonus out of the drop pool, so Fire is still offered.
    EXPECT_EQ(Offered(true), Names{"Fire"});
}

TEST_F(UltimatesTest, OneShotPicksComeInTurnAndAreUsedUp) {
    Config->FirstMythicBonusProbabilty = 1;
    Config->CollectBonuses = {{Fire, 1e6f}, {Nova, 1}};
    Ice->UnlockAtLevel = 99;
    StartBattle();
    Ultimate().ReplaceCollectableBonus = Ice;
    Ultimate().FirstMythicBonus = true;
    // Ice comes first although it is locked, then Nova by its probability of 1 although Fire
    // outweighs it a million to one. With both one-shot picks used up, the weights decide.
    for (const Ref<UltimateBonus>& expected : {Ice, Nova, Fire}) {
        EXPECT_EQ(Ultimate().GetRandomCollectedBonus(false), expected);
    }

    Ultimate().ActivateCollectedUltimate(nullptr);
    EXPECT_TRUE(TakeError("ActivateCollectedUltimate: ultimate is null"));
    // The failed call does not count as an ultimate, or the cost would have moved on to 20.
    EXPECT_EQ(Ultimate().ItemsToCollectCount(), 10);
}

TEST_F(UltimatesTest, MultipliersOfARarityMultiplyTogether) {
    Config->CollectBonuses = {{Fire, 6}, {Nova, 1}};
    StartBattle();
    // Nova's weight becomes 1 * 2 * 3 = 6, level with Fire, so half of the picks are expected.
    // Adding the factors would give 5 / 11, about 4545 picks, well outside the band of 200.
    Ultimate().CollectableUltimateProbabilityMultiplayers = {{UltimateRarity::Mythic, 2}, {UltimateRarity::Mythic, 3}};
    int mythics = 0;
    for (int i = 0; i < 10000; ++i) {
        mythics += Ultimate().GetRandomCollectedBonus(false) == Nova ? 1 : 0;
    }
    EXPECT_NEAR(mythics, 5000, 200);
}

TEST_F(UltimatesTest, DropsByIndexGoToAsManyEnemiesAsThereAre) {
    const auto creator = Parse<IUltimateDropCreator>(
        R"({"$type": "UltimateDropByEmemyIndex", "DropUltimatesCount": [{"Count": 3, "Weight": 1}, {"Count": 9}]})");
    StartBattle();
    // The number of enemies caps the count: 3 drops are wanted, but 2 enemies carry 2, while 30
    // calls yield 3 in all. A further call gives nothing.
    for (const auto& [enemies, expected] : {std::pair{0, 0u}, {2, 2u}, {30, 3u}}) {
        TheBattle().Arena->TotalEnemiesForDropCount = enemies;
        const Ref<IGetUltimateDrop> source = creator->Create();
        size_t carriers = 0;
        for (int i = 0; i < enemies; ++i) {
            carriers += source->Get().size();
        }
        EXPECT_EQ(carriers, expected);
        EXPECT_TRUE(source->Get().empty());
    }
}

TEST_F(UltimatesTest, DropsByTimeCatchUpOneEnemyAtATime) {
    Config->UltimateDropCreator =
        Parse<IUltimateDropCreator>(R"({"$type": "UltimateDropByTime", "StartTimeOffset": 30, "Interval": 10})");
    Battle& battle = StartBattle();
    // Drops fall due at 40, 50 and 60, once the time is past them. At 41 the first is handed out;
    // by 65 two more are owed, and each call gives one.
    for (const auto& [time, drops] : {std::pair{40, 0u}, {41, 1u}, {42, 0u}, {65, 1u}, {65, 1u}, {65, 0u}}) {
        battle.Time = static_cast<float>(time);
        EXPECT_EQ(battle.UltimateDrop->Get().size(), drops) << time;
    }
}

TEST_F(UltimatesTest, ADroppedUltimateActsWhenItIsPickedUpAndIsNotListed) {
    StartBattle();
    Battle::Config->Drop.UltimateBonus->ApplyDropCountBonus = true;
    // An added multiplier of 1 doubles the single ultimate, hence two items.
    TheBattle().Arena->Config->Features->DropCountAddMultiplier = 1;
    const std::vector<Ref<DropItemConfig>> items = New<DropRandomUltimate>()->GetDrop();
    ASSERT_EQ(items.size(), 2u);
    TheHero().AddDrop(items[0]);
    EXPECT_EQ(Effect->Count, 1);
    EXPECT_EQ(TheStats().UltimateActivatedFromDrop, 1);
    EXPECT_TRUE(Ultimate().CollectedUltimates.empty());
}

TEST_F(UltimatesTest, AFrozenBlockCracksAndDropsItsMythicUltimate) {
    StartBattle();
    Unit& unit = SpawnBlock();
    Step();
    const UltimateFrozen& block = *unit.Transform->View->GetComponent<UltimateFrozen>();
    EXPECT_EQ(block.Icon->Sprite, Nova->Icon);
    // Nova is left out of the pool while the block holds it.
    EXPECT_EQ(Offered(false), (Names{"Fire", "Ice"}));

    Hit(unit, 20);
    EXPECT_EQ(block.IceBlock->Sprite, block.States[0]);
    Hit(unit, 10);
    // The blows add up: 20 of the 100 health shows the first state, 30 in all the second.
    EXPECT_EQ(block.IceBlock->Sprite, block.States[1]);
    Kill(unit);
    EXPECT_FALSE(block.IceBlock->Sprite);

    ASSERT_TRUE(StepUntil([] { return !TheBattle().Drops.empty(); }));
    TheHero().AddDrop(TheBattle().Drops[0]->Item);
    EXPECT_EQ(Ultimate().CollectedUltimates, std::vector{Nova});
}

TEST_F(UltimatesTest, AFrozenBlockIsEmptyWithoutAMythicUnlessItsUltimateWasSet) {
    Nova->UnlockAtLevel = 1;
    StartBattle();
    Unit& empty = SpawnBlock();
    Unit& preset = SpawnBlock();
    const auto set = New<UltimateFrozen::Set>();
    set->Ultimate = Ice;
    set->Apply(preset, {});
    Step();
    Kill(empty);
    Kill(preset);
    StepSeconds(1);
    ASSERT_EQ(TheBattle().Drops.size(), 1u);
    EXPECT_EQ(TheBattle().Drops[0]->Item->AssetName(), "Ice");
    // Ice is taken by the block that dropped it and Nova is locked, which leaves Fire.
    EXPECT_EQ(Offered(false), Names{"Fire"});
}

}

}
