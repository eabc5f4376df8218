/*
 * Throws, pools and collects drops in a live battle, and checks which items the drop rules give. A
 * rule yields items, the battle may replace, skip or forbid them, and what remains becomes pooled
 * drop objects that fall, land and fly to the hero. The helpers supply the common coin, an item
 * built round a template written in JSON, and a throw of fixed length. Collection is read from the
 * battle's statistics, after enough time for a flight to finish. Some tests set fields on shared
 * config objects, so a new test should set the fields it depends on.
 */
#include "battle/fixture/BattleTest.h"
#include "battle/runtime/arena/ActiveArenaFeatures.h"
#include "battle/runtime/arena/Arena.h"
#include "battle/runtime/hud/UltimatesConfig.h"
#include "battle/units/effects/DropCollector.h"
#include "battle/units/effects/DropItemConfig.h"
#include "battle/units/effects/DropKinds.h"
#include "battle/units/effects/DropRules.h"
#include "battle/units/effects/PlacedDrops.h"
#include "battle/units/unit/HeroStats.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Templates.h"

namespace game {

namespace {

/// A reward that is nothing but an amount.
class Token final : public IDroppedReward {
public:
    Ref<Sprite> IconDrop() const override { return {}; }
    int AmountDrop() const override { return 5; }
    // The amount is fixed, so a request for another amount is answered with a plain copy.
    Ref<IDroppedReward> WithAmountDrop(int) const override { return CopyDrop(); }
    Handle<DropBase> Template() const override { return {}; }
    bool MergeDrop(const IDroppedReward&) override { return false; }
    Ref<IDroppedReward> CopyDrop() const override { return New<Token>(); }
};

class DropTest : public BattleTest {
protected:
    void SetUp() override { StartBattle(); }

    // This is the config's own item and not a copy. Fields set on it also affect the gold rule and
    // rules that name the coin by its path.
    static Ref<DropItemConfig> Coin() { return Battle::Config->Drop.Gold; }

    static Ref<DropItemConfig> ItemShownAs(std::string_view json) {
        const auto item = New<DropItemConfig>();
        // Looks the drop up by its base type, so the template may hold a derived kind such as
        // DropHealth.
        item->Drop = Templates::Parse(json)->GetComponent<Drop>();
        return item;
    }

    /// Throws that many coins exactly 3 units, and gives where they landed, as seen from the throw.
    static std::vector<Vector2> ThrowCoins(int count, Vector2 from, bool awayFromHero) {
        const auto rule = New<DropGold>();
        rule->Count = count;
        // The range from 1 to 1 leaves no random spread in the distance.
        Drop::Create(rule, from, 3, MinMax(1, 1), true, awayFromHero);
        // Gives the coins time to land, since the offsets are taken from where they are now.
        StepSeconds(0.6f);
        std::vector<Vector2> offsets;
        // Takes in all drops of the battle, so the field has to be empty before the throw.
        for (const Handle<Drop>& drop : TheBattle().Drops) {
            offsets.push_back(drop->GetTransform().Position2D() - from);
        }
        return offsets;
    }

    static int Collected() { return TheStats().GetDropCollectedCount(); }
};

TEST_F(DropTest, AThrowSpreadsEvenlyRoundACircle) {
    int landings = 0;
    // Adds 1 only if the drop is already enabled when its landing is announced.
    TheBattle().OnDropLanded.Add([&](Drop& drop) { landings += drop.IsEnabled(); });
    const std::vector<Vector2> offsets = ThrowCoins(4, {10, 0}, false);
    ASSERT_EQ(landings, 4);
    // Four coins share 360 degrees, which makes 90 between neighbours. The signed angle also
    // requires them to follow one another in the same direction.
    for (size_t i = 1; i < offsets.size(); ++i) {
        EXPECT_NEAR(Vector2::SignedAngle(offsets[i - 1], offsets[i]), 90, 0.1f);
        EXPECT_NEAR(offsets[i].Magnitude(), 3, 0.01f);
    }
}

TEST_F(DropTest, AThrowAwayFromTheHeroStaysInItsCone) {
    // The hero stands below the throw, so away from the hero means up. The cone reaches 45 degrees
    // to either side, and twelve coins sample its width.
    const std::vector<Vector2> offsets = ThrowCoins(12, {0, 10}, true);
    ASSERT_EQ(offsets.size(), 12);
    for (const Vector2 offset : offsets) {
        EXPECT_LE(Vector2::Angle(offset, Vector2::Up), 45.1f);
    }
}

TEST_F(DropTest, ADropLandsAtAWallUnlessItStartsInIt) {
    Spawn(R"({"Position": [12.5, 0], "BoxCollider": {}})");
    const auto item = ItemShownAs(R"({"Layer": "Drop", "CircleCollider": {"IsTrigger": true},
                                      "Drop": {"RaycastCollider": "."}})");
    // From 10 the drop stops with its centre 1 unit before the centre of the wall: half the wall's
    // width plus its own radius. From 12.5 it starts inside the wall, which is then ignored, and
    // it falls the full 5 units to 17.5.
    for (const auto& [from, landing] : {std::pair(10.0f, 11.5f), {12.5f, 17.5f}}) {
        const Drop& drop = *TheBattle().CreateDrop(*item, {from, 0});
        EXPECT_NEAR(Drop::GetDropFallPosition(drop, {from, 0}, Vector2::Right, 5).X, landing, 0.03f);
    }
}

TEST_F(DropTest, TheBattleReplacesSkipsAndForbidsItems) {
    const auto piece =
        Parse<DropItemConfig>(R"({"$type": "UltimatePieceDropItemConfig", "Drop": "Tests/Battle/Drop"})");
    const auto rule = New<DropList>();
    // The empty entry is passed over with a logged error, and the coin after it is still handled.
    rule->SetTo({nullptr, Coin()});
    const auto dropsAfterThrow = [&] {
        Drop::Create(rule, {10, 0});
        Step(3);
        return TheBattle().Drops.size();
    };
    TheBattle().SkipDrops = {"Coin"};
    EXPECT_EQ(dropsAfterThrow(), 0);
    // The coin remains on the skip list, yet its replacement can still appear below. The
    // replacement is an ultimate piece, and it comes when the ultimate chance is 0 but not when it
    // is 1.
    TheBattle().ReplaceDrops[Coin()] = {Coin(), piece, 100};
    TheBattle().UltimateChance = 1;
    EXPECT_EQ(dropsAfterThrow(), 0);
    TheBattle().UltimateChance = 0;
    ASSERT_EQ(dropsAfterThrow(), 1);
    EXPECT_EQ(TheBattle().Drops[0]->Item, piece);
    TheStats().DropEnabled = false;
    // The one drop is left over from the throw before; with drops disabled no other joins it.
    EXPECT_EQ(dropsAfterThrow(), 1);
    EXPECT_TRUE(TakeError("Empty drop for unit"));
}

TEST_F(DropTest, OnlyTheFirstFewDropsShowTheirEffect) {
    const auto item = ItemShownAs(R"({"Drop": {}, "Children": [{"Name": "Fx"}, {"Name": "NoFx"}]})");
    // The limit is compared with the drops present before the new one. With 0 or 1 of them the
    // effect shows, with 2 it does not. Destroying two of the three lets the next drop show it
    // again.
    item->CountWithFxs = 1;
    const auto showsFx = [&] { return TheBattle().CreateDrop(*item, {9, 0})->Fx->IsActiveSelf(); };
    EXPECT_TRUE(showsFx());
    EXPECT_TRUE(showsFx());
    EXPECT_FALSE(showsFx());
    TheBattle().DestroyDrop(*TheBattle().Drops[0]);
    TheBattle().DestroyDrop(*TheBattle().Drops[0]);
    EXPECT_TRUE(showsFx());
}

TEST_F(DropTest, APooledDropDoesNotGoOnFalling) {
    const Handle<Drop> drop = TheBattle().CreateDrop(*Coin(), {10, 0});
    drop->FallTo({15, 0}, true);
    Step(2);
    TheBattle().DestroyDrop(*drop);
    // The test depends on getting the same object back in the middle of its fall. If that fall
    // went on, the drop would leave (0, 10) for its old target.
    ASSERT_EQ(TheBattle().CreateDrop(*Coin(), {0, 10}), drop);
    StepSeconds(0.5f);
    EXPECT_EQ(drop->GetTransform().Position2D(), (Vector2{0, 10}));
}

TEST_F(DropTest, TheCollectorTakesWhatIsInRangeAndPassesItsGate) {
    TheBattle().CreateDrop(*Coin(), {2, 0});
    TheBattle().CreateDrop(*Coin(), {5, 0});
    // This coin lies nearer to the hero than the other two, so only the gate can keep it on the
    // ground.
    const Handle<Drop> refused = TheBattle().CreateDrop(*Coin(), {0, 1});
    TheHero().DropCollector()->CollectGate = [=](Drop& drop) { return refused != &drop; };
    StepSeconds(0.5f);
    EXPECT_EQ(Collected(), 1);
    // The range did not reach 5 before. The wider one does, and the gate still holds the refused
    // coin back.
    TheHero().Stats->AddPercent(HeroStatType::CollectRange, 200);
    StepSeconds(0.6f);
    EXPECT_EQ(Collected(), 2);
    EXPECT_EQ(TheBattle().Drops, std::vector{refused});
    // A drop that lies in range but is refused does not count as being collected.
    EXPECT_FALSE(TheHero().IsCollectingDrops());
}

TEST_F(DropTest, DropsInFlightAreCreditedOnceWhateverEndsTheFlight) {
    // Three ways to cut a flight short. Killing the hero has to come last, because the other cases
    // need a hero that can still collect.
    const std::function<void(Drop&)> endings[] = {
        [](Drop& drop) { TheBattle().DestroyDrop(drop); },
        [](Drop&) { TheHero().ForceCollectInFlightDrops(); },
        [](Drop&) { Kill(TheHero()); },
    };
    int expected = 0;
    for (const auto& end : endings) {
        // Far enough away that the drop is still in flight after two steps.
        Drop& drop = *TheBattle().CreateDrop(*Coin(), {15, 0});
        TheHero().CollectDrop(drop, false);
        Step(2);
        end(drop);
        // The credit is due as soon as the flight is cut short. The check after another 1.5
        // seconds makes sure that the flight does not pay a second time.
        EXPECT_EQ(Collected(), ++expected);
        StepSeconds(1.5f);
        EXPECT_EQ(Collected(), expected);
    }
}

TEST_F(DropTest, HealthFliesOnlyToAHurtHeroButCanBeWalkedOnto) {
    const auto item = ItemShownAs(R"({"Layer": "Drop", "CircleCollider": {"IsTrigger": true, "Radius": 0.2},
        "DropHealth": {}, "Children": [{"Name": "PlayerTrigger", "Layer": "HeroTrigger",
            "CircleCollider": {"IsTrigger": true, "Radius": 0.2}, "OnTriggerEnter2DDelegate": {}}]})");
    // The hero is unhurt, so neither drop flies. This one is close enough for its child trigger to
    // meet the hero, while the one at 1.8 waits until the hit below.
    const auto underfoot = Cast<DropHealth>(TheBattle().CreateDrop(*item, {0.5f, 0}));
    TheBattle().CreateDrop(*item, {1.8f, 0});
    StepSeconds(0.5f);
    EXPECT_EQ(Collected(), 1);
    Hit(TheHero(), 10);
    EXPECT_FALSE(underfoot->Trigger->IsEnabled()) << "it lies in the pool, and should not have heard of the hit";
    StepSeconds(0.5f);
    EXPECT_EQ(Collected(), 2);
}

TEST_F(DropTest, AChestInTheLevelIsCountedAtOnceAndCanBeCollected) {
    Spawn(R"({"Layer": "Drop", "Position": [1, 0], "CircleCollider": {"IsTrigger": true}, "DropChest": {},
              "DropInitOnStart": "Tests/Battle/Coin"})");
    Step();
    // The chest is counted before it has been collected, after a single step.
    EXPECT_EQ(TheStats().BoxSpawnedInWave(), 1);
    StepSeconds(0.5f);
    EXPECT_EQ(Collected(), 1);
}

TEST_F(DropTest, ARewardInTheLevelReachesTheBattlesRewards) {
    Battle::Config->Drop.Reward = Coin();
    // The reward is assigned after the component has been added, so it cannot be used during the
    // adding itself. The drop lies 1 unit from the hero and is collected without further help.
    Spawn(R"({"Position": [1, 0]})")->AddComponent<DropRewardSpawn>()->Reward = New<Token>();
    StepSeconds(0.5f);
    EXPECT_EQ(TheStats().GetRewards().size(), 1);
}

TEST_F(DropTest, AnUltimateShowsItsIconOnTheBackOfItsRarity) {
    AddContent("templates/Orb.json", R"({"DropUltimate": {},
        "Children": [{"Name": "Back", "SpriteRenderer": {}}, {"Name": "Icon", "SpriteRenderer": {}}]})");
    const auto item = Parse<UltimateDropItemConfig>(R"({"Drop": "Orb", "Icon": "Drops/Gem"})");
    item->Ultimate = New<UltimateBonus>();
    const auto back = Assets::Require<Sprite>("Effects/Disc");
    // Epic takes the disc, the second entry. For Mythic the list has no picture to give, and the
    // back must then stay empty.
    Battle::Config->Ultimates->RarityBacks = {nullptr, back};
    for (const UltimateRarity rarity : {UltimateRarity::Epic, UltimateRarity::Mythic}) {
        item->Ultimate->Rarity = rarity;
        const auto drop = Cast<DropUltimate>(TheBattle().CreateDrop(*item, {9, 0}));
        EXPECT_EQ(drop->Icon->Sprite, item->Icon);
        EXPECT_EQ(drop->Back->Sprite, rarity == UltimateRarity::Epic ? back : nullptr);
    }
}

TEST_F(DropTest, RulesGiveTheirItemsWithAndWithoutTheArenasBonus) {
    // Entries without a drop, an empty list and a negative count give nothing. A weighted entry
    // needs a weight above 0 to be drawn, so leaving it out gives nothing either. The amounts 0.7
    // and 2.9 give 3 coins, where cutting each one would give 0 + 2 and rounding each one 1 + 3.
    const struct {
        const char* Rule;
        size_t Plain;
        // The result with the arena's bonus. It equals the plain one where the rule itself opts
        // out of the multiplier.
        size_t Doubled;
    } cases[] = {
        {R"({"$type": "DropGold", "Count": 3})", 3, 6},
        {R"({"$type": "DropGold", "Count": -1})", 0, 0},
        {R"(["Tests/Battle/Coin", {"$type": "DropLevelReward"}, []])", 1, 2},
        {R"({"$type": "OneItem", "Item": "Tests/Battle/Coin", "DoNotApplyDropCountMultiplier": true})", 1, 1},
        {R"({"$type": "DropList", "Items": ["Tests/Battle/Coin", "Tests/Battle/Coin"]})", 2, 4},
        {R"({"$type": "DropListWithAmount", "Items": [["Tests/Battle/Coin", 4]]})", 4, 8},
        {R"({"$type": "DropListWithValueAmount",
             "Items": [["Tests/Battle/Coin", 0.7], ["Tests/Battle/Coin", 2.9]]})",
         3, 6},
        {R"({"$type": "DropProbabilities", "Items": [["Tests/Battle/Coin", 100], ["Tests/Battle/Coin", 0]]})", 1, 2},
        {R"({"$type": "DropWithChance", "Drop": "Tests/Battle/Coin", "Chance": 0})", 0, 0},
        {R"({"$type": "DropRepeat", "Drop": "Tests/Battle/Coin", "Count": 3, "Probability": 100})", 3, 6},
        {R"({"$type": "ListOfDropsWithProbabilities", "Drops": [{"Drop": "Tests/Battle/Coin", "Probability": 100}]})",
         1, 2},
        {R"({"$type": "SelectDropWithWeights", "Drops": [{"Drop": "Tests/Battle/Coin"}]})", 0, 0},
        {R"({"$type": "SelectDropWithCustomWeights",
             "Drops": [{"Weight": 0}, {"Drop": "Tests/Battle/Coin", "Weight": 2}]})",
         1, 2},
        {R"({"$type": "FromPreset", "Preset": {"Drop": "Tests/Battle/Coin"}})", 1, 2},
    };
    // The value is added to a base factor of 1, so the counts double.
    TheBattle().Arena->Config->Features->DropCountAddMultiplier = 1;
    for (const auto& [json, plain, doubled] : cases) {
        const auto rule = Parse<IUnitDrop>(json);
        // The arena's bonus stays on throughout, and the coin's own flag decides whether it
        // applies. One rule object serves both calls, so asking it for drops must not use it up.
        Coin()->ApplyDropCountBonus = false;
        EXPECT_EQ(rule->GetDrop().size(), plain) << json;
        Coin()->ApplyDropCountBonus = true;
        EXPECT_EQ(rule->GetDrop().size(), doubled) << json;
    }
}

TEST_F(DropTest, WeightsSetTheOdds) {
    const auto rule = Parse<IUnitDrop>(
        R"({"$type": "SelectDropWithWeights", "Drops": [{"Weight": 1}, {"Drop": "Tests/Battle/Coin", "Weight": 3}]})");
    size_t coins = 0;
    for (int draw = 0; draw < 1000; ++draw) {
        coins += rule->GetDrop().size();
    }
    // Three of four weight shares belong to the coin, so 1000 draws give about 750. The standard
    // deviation is near 14, which makes 50 a margin of more than three deviations.
    EXPECT_NEAR(coins, 750, 50);
}

}

}
