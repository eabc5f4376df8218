/*
 * Runs the gacha from its configs through the profile component to the widgets that show it. The
 * fixture wires a wallet, pets and one chest type into a profile, loads it, which makes the saved
 * record of the chest, and sets it as the current player. An opening takes its price or its safes,
 * draws pets through the generator, and adds to two counters of the record: one for the chest's
 * level and one for the level reward. The tests read the results back from the wallet, the pets
 * and the record. The teleport fixture adds a second feature that shares the gacha's button and
 * screen, and the last tests use an items generator without a profile.
 */
#include "engine/scene/SceneObject.h"
#include "engine/ui/ScrollView.h"
#include "meta/gacha/GachaComponent.h"
#include "meta/gacha/GachaOpenMoreUI.h"
#include "meta/gacha/GachaRewardGeneratorConfig.h"
#include "meta/gacha/GachaUI.h"
#include "meta/gacha/GoldenRatioRandomComponent.h"
#include "meta/gates/FeatureConfig.h"
#include "meta/heroes/PetConfig.h"
#include "meta/modes/TeleportComponent.h"
#include "meta/modes/TeleportConfig.h"
#include "meta/pets/PetsComponent.h"
#include "meta/profile/Game.h"
#include "meta/profile/GameConfig.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/PlayerProfileContainer.h"
#include "meta/profile/ProfileModel.h"
#include "meta/quests/AchievementConfig.h"
#include "meta/quests/achievements/Achievement.h"
#include "meta/quests/achievements/AchievementsComponent.h"
#include "meta/quests/achievements/SocialAchievements.h"
#include "meta/rewards/ReceivedRewards.h"
#include "meta/rewards/RewardsList.h"
#include "meta/rewards/generators/RandomRewardConfig.h"
#include "meta/rewards/kinds/GemsReward.h"
#include "meta/rewards/kinds/PetRewards.h"
#include "meta/rewards/kinds/RandomRewards.h"
#include "meta/rewards/resources/MetaResourceConfig.h"
#include "meta/rewards/resources/MetaResourceKinds.h"
#include "meta/rewards/resources/MetaResourcesConfig.h"
#include "meta/rewards/resources/ResourcesComponent.h"
#include "meta/shop/WalletPrices.h"
#include "meta/tutorials/QuestConfig.h"
#include "meta/tutorials/QuestsComponent.h"
#include "presentation/localisation/Localization.h"
#include "presentation/widgets/Button.h"
#include "support/EngineTest.h"

namespace game {
namespace {

/// One chest type "Crate" that draws pets: common at weight 60 and rare at 40. Level 1 takes 10 draws, level 2 takes
/// 21; the level reward comes at 20 points. It opens ten at a time for 10 gems, or for up to ten safes worth 2 points
/// each.
class GachaTest : public EngineTest {
protected:
    GachaTest() {
        Localization::LoadAtOnce();  // A shortfall opens the wallet's offer, which shows texts.
        Safe->SetAssetPath("Resources/GachaSafe");
        Safe->AddPoints = 2;
        Wallet->Resources = {Safe};
        Wallet->InitResources();
        Pets->Pets = {CommonPet, RarePet};
        // Game::Config() hands out this registered asset, so it has to be added before the next
        // line fills in its pets.
        Assets::Add("GameConfig", New<GameConfig>());
        Game::Config()->Pets = Pets;
        Generator->Id = "Crate";
        Generator->Rarities = {Rarity::Common, Rarity::Rare};
        // The first column holds the levels and the second the draws each one takes.
        Generator->Levels.Columns = {{1, 2}, {10, 21}};
        // One column for each rarity, one row for each level. Uncommon keeps a column of zeros so
        // that Rare stays in the third place.
        Generator->ProbabilityByRarity.Columns = {{60, 60}, {0, 0}, {40, 40}};
        Gacha->Gachas = {Crate()};
        // The chest list must be filled before the load, which makes the records from it. The
        // profile shares these configs, so later changes to them reach the component.
        Profile = New<PlayerProfile>("Local", New<ProfileModel>(), ProfileConfigs{Wallet, Pets, Gacha});
        Profile->Load();
        IGetCurrentPlayer::SetProfile(Profile);
    }
    ~GachaTest() override { IGetCurrentPlayer::SetProfile(nullptr); }

    // Each call makes new prices and rewards but refers to the same Generator and Safe, so a copy
    // altered by a test still draws from the fixture's table. Item 0 is ten draws for 10 gems;
    // item 1 is one draw for each safe spent, ten at the most.
    GachaConfig::GachaData Crate() const {
        GachaConfig::GachaData chest;
        chest.Id = "Crate";
        chest.Generator = Generator;
        chest.AmountForReward = {20};
        chest.RewardByLevel = {{.Level = 1, .Rewards = {New<GemsReward>(5)}}};
        const Ref<GemsPrice> gems = New<GemsPrice>();
        gems->Value = 10;
        chest.Items = {{.Price = gems, .Reward = Draws(10)}, {.Reward = Draws(1), .Resource = Safe, .MaxResource = 10}};
        return chest;
    }

    // The reward names its generator by the id "Crate" and holds no reference to the fixture's
    // Generator, so the id here has to match the one set there.
    Ref<IReward> Draws(int amount) const {
        const Ref<RandomRewardConfig> table = New<RandomRewardConfig>();
        const Ref<GachaRewardGenerator> generator = New<GachaRewardGenerator>();
        generator->Id = "Crate";
        table->Reward = generator;
        const Ref<RandomReward> reward = New<RandomReward>();
        reward->Random = table;
        return reward->WithAmount(amount);
    }

    static Ref<PetConfig> MakePet(const std::string& path, Rarity rarity) {
        Ref<PetConfig> pet = New<PetConfig>();
        pet->SetAssetPath(path);
        pet->Rarity = rarity;
        return pet;
    }

    GachaComponent& Component() const { return Profile->Gacha(); }
    // Gives the live record, so tests can set counters through it. GetGacha returns null for an
    // unknown id, so this works just for a chest type that was there on load.
    GachaComponent::GachaData& Record() const { return *Component().GetGacha("Crate"); }
    ResourcesComponent& Resources() const { return Profile->Resources(); }
    // A pet that was never drawn has no item at all, which counts as zero copies.
    int PetCopies(const Ref<PetConfig>& pet) const {
        const Ref<PetItem> item = Profile->Pets().Find(*pet);
        return item ? item->Copy : 0;
    }
    // Ignores the result but is not empty, and that matters: Open takes an empty callback to mean
    // that the price has been paid already.
    static GachaComponent::AsyncComplete Unused() {
        return [](const Ref<ReceivedRewards>&) {};
    }

    Ref<MetaResourceSafeConfig> Safe = New<MetaResourceSafeConfig>();
    Ref<MetaResourcesConfig> Wallet = New<MetaResourcesConfig>();
    Ref<PetsConfig> Pets = New<PetsConfig>();
    Ref<PetConfig> CommonPet = MakePet("Pets/Dog", Rarity::Common);
    Ref<PetConfig> RarePet = MakePet("Pets/Crow", Rarity::Rare);
    Ref<GachaPetsRewardGeneratorConfig> Generator = New<GachaPetsRewardGeneratorConfig>();
    Ref<GachaConfig> Gacha = New<GachaConfig>();
    Ref<PlayerProfile> Profile;
};

TEST_F(GachaTest, ARecordIsMadeForEveryChestTypeOnLoad) {
    EXPECT_EQ(Record().Level, 1);
    EXPECT_EQ(Record().RewardLevel, 1);
    // An id without a chest type gives null from both calls, and no record is made for it.
    EXPECT_EQ(Component().GetGacha("Other"), nullptr);
    EXPECT_EQ(Component().Open("Other", 0, Unused()), nullptr);
}

TEST_F(GachaTest, TenDrawsOfOneSeedSplitByTheWeightsWithinOneDraw) {
    Resources().AddGems(10, "Test");
    ASSERT_NE(Component().Open("Crate", 0, Unused()), nullptr);
    EXPECT_EQ(Resources().Gems(), 0);
    // Weight 60 of 100 makes six of ten draws, and 5 to 7 are accepted. Independent random draws
    // could stray further; the draws of one seed may not.
    EXPECT_NEAR(PetCopies(CommonPet), 6, 1);
    EXPECT_EQ(PetCopies(CommonPet) + PetCopies(RarePet), 10);
}

TEST_F(GachaTest, DrawsPastTheLevelsNeedLevelUpAndKeepTheRest) {
    // Nine old draws and ten new ones make 19. Level 1 uses up 10, which leaves 9 at level 2; the
    // next ten make 19 again, short of the 21 that level 2 takes.
    Record().Amount = 9;
    Resources().AddGems(20, "Test");
    Component().Open("Crate", 0, Unused());
    EXPECT_EQ(Record().Level, 2);
    EXPECT_EQ(Record().Amount, 9);
    Component().Open("Crate", 0, Unused());
    EXPECT_EQ(Record().Level, 2);
    EXPECT_EQ(Record().Amount, 19);
    // The reward counter starts at zero, unlike the Amount set above, and levelling up takes
    // nothing from it.
    EXPECT_EQ(Record().RewardAmount, 20);
}

TEST_F(GachaTest, AnOpeningWithoutCallbackIsAlreadyPaid) {
    Resources().AddGems(15, "Test");
    // The empty callback leaves the 15 gems alone, yet the ten draws count in full: they meet the
    // 10 of level 1 exactly, and that is enough to level up. The second opening pays and leaves 5.
    ASSERT_NE(Component().Open("Crate", 0, {}), nullptr);
    EXPECT_EQ(Resources().Gems(), 15);
    EXPECT_EQ(Record().Level, 2);
    ASSERT_NE(Component().Open("Crate", 0, Unused()), nullptr);
    EXPECT_EQ(Resources().Gems(), 5);
}

TEST_F(GachaTest, AnOpeningCountsForTheAchievementsOfItsChest) {
    // The required 100 lies well above the 13 reached here, so the counting is not cut short by
    // completion.
    const auto track = [this](const std::string& id) {
        const Ref<Achievements::OpenGacha> type = New<Achievements::OpenGacha>();
        type->Id = id;
        const Ref<AchievementConfig> config = New<AchievementConfig>();
        config->SetType(type);
        config->SetRequiredAmount(100.0f);
        return Profile->Achievements().CreateAchievement(config, 0.0f, AchievementsComponent::ConfiguredAmount, false,
                                                         true);
    };
    const Ref<Achievement> crates = track("Crate");
    const Ref<Achievement> others = track("Other");
    Resources().AddGems(10, "Test");
    ASSERT_NE(Component().Open("Crate", 0, Unused()), nullptr);
    Resources().AddResource(Safe.Get(), 3, "Test");
    ASSERT_NE(Component().Open("Crate", 1, Unused()), nullptr);
    // Progress goes by draws and not by calls, or the two openings would have added 2.
    EXPECT_EQ(crates->Value, 10.0f + 3.0f) << "ten draws for gems, then three safes";
    EXPECT_EQ(others->Value, 0.0f);
}

TEST_F(GachaTest, SafesOpenUpToTheMostAtOnceAndAddTheirPoints) {
    // Without a single safe there is nothing to open, and the call returns null.
    EXPECT_EQ(Component().Open("Crate", 1, Unused()), nullptr);
    Resources().AddResource(Safe.Get(), 3, "Test");
    ASSERT_NE(Component().Open("Crate", 1, Unused()), nullptr);
    EXPECT_EQ(Resources().GetResourceCount(Safe.Get()), 0);
    // Each safe brings its 2 points on top of the one point for its draw, 9 in all. The extra
    // points go to the reward counter alone; the level counter below sees three draws.
    EXPECT_EQ(Record().RewardAmount, 3 * 2 + 3);
    EXPECT_EQ(Record().Amount, 3);
}

TEST_F(GachaTest, TheLevelRewardPaysOnceAndKeepsTheSurplus) {
    // Of the 25 points, 20 pay for the reward and 5 stay. The second call gives null: 5 points
    // fall short, and the fixture has a reward for level 1 alone.
    Record().RewardAmount = 25;
    const Ref<ReceivedRewards> received = Component().CollectRewardByLevel("Crate");
    ASSERT_NE(received, nullptr);
    EXPECT_EQ(Resources().Gems(), 5);
    EXPECT_EQ(Record().RewardAmount, 5);
    EXPECT_EQ(Record().RewardLevel, 2);
    EXPECT_EQ(Component().CollectRewardByLevel("Crate"), nullptr);
}

TEST_F(GachaTest, ScriptedFirstRewardsComeFirstAndStillCount) {
    const Ref<RewardsList> first = New<RewardsList>();
    first->Rewards = {New<PetReward>(RarePet, 1), New<PetReward>(RarePet, 1)};
    Generator->FirstRewards = {first};
    // With Rare gone from the table, a rare pet can come from the scripted list alone, so the
    // copies below tell scripted draws from drawn ones. Both columns and rarities have to change
    // together.
    Generator->ProbabilityByRarity.Columns = {{100, 100}};
    Generator->Rarities = {Rarity::Common};
    Component().Open("Crate", 1, Unused());  // No safe: nothing is drawn.
    Resources().AddResource(Safe.Get(), 3, "Test");
    Component().Open("Crate", 1, Unused());
    // Both scripted pets are still there, so the failed opening used up none of them. The third
    // safe then falls back to the table.
    EXPECT_EQ(PetCopies(RarePet), 2);
    EXPECT_EQ(PetCopies(CommonPet), 1);
    EXPECT_EQ(Record().Amount, 3);
}

TEST_F(GachaTest, ButtonsPassOverItemsThatSkipWhileUnaffordable) {
    GachaConfig::GachaData chest = Crate();
    // The list is now the gem item that may be skipped, the same gem item without the flag, and
    // the safe item. No gems are held, so neither gem item can be paid for.
    chest.Items.insert(chest.Items.begin(), chest.Items.front());
    chest.Items.front().SkipIfCantBuy = true;
    // Index 0 is passed over for 1. Index 1 cannot be afforded either, but lacks the flag and is
    // kept; the safe item at 2 is kept likewise, and 3 lies past the end and gives a null item.
    EXPECT_EQ(GachaPanelUI::FindAvailableItem(chest, 0).second, 1);
    EXPECT_EQ(GachaPanelUI::FindAvailableItem(chest, 1).second, 1);
    EXPECT_EQ(GachaPanelUI::FindAvailableItem(chest, 2).second, 2);
    EXPECT_EQ(GachaPanelUI::FindAvailableItem(chest, 3).first, nullptr);
}

TEST_F(GachaTest, TheOpenAgainBlockRunsOnceAndHidesDuringATutorial) {
    const GachaConfig::GachaData chest = Crate();
    const Handle<GachaOpenMoreUI> block = SpawnWith<GachaOpenMoreUI>(R"({ "Template": "Gacha/OpenMore" })");
    int opened = 0;
    const auto openAgain = [&opened](Callback) { opened += 1; };
    // Init arms the block for one opening, and a click uses it up. The item is passed by pointer,
    // so the chest is declared first and outlives these calls.
    block->Init(&chest.Items.front(), openAgain, {}, {});
    EXPECT_TRUE(block->IsActive());
    EXPECT_TRUE(block->Button->GetSceneObject().IsActiveSelf());
    block->OnClick();
    block->OnClick();
    EXPECT_EQ(opened, 1) << "a second tap opens nothing more";

    // An active tutorial quest is looked at by Init, so the block has to be set up again before it
    // hides.
    Profile->Quests().ActiveQuests.push_back(New<TutorialQuestConfig>());
    block->Init(&chest.Items.front(), openAgain, {}, {});
    EXPECT_FALSE(block->Button->GetSceneObject().IsActiveSelf());
    EXPECT_FALSE(block->IsActive()) << "no empty place is left beside the other buttons";
}

TEST_F(GachaTest, AnOpeningButtonGivenAnotherItemKeepsNoBadgeOfTheLastOne) {
    GachaConfig::GachaData chest = Crate();
    const Handle<GachaItemUI> button = SpawnWith<GachaItemUI>(R"({ "Template": "Gacha/ChestButton" })");
    Resources().AddResource(Safe.Get(), 1, "Test");
    button->Init(&chest.Items[1], "Crate", 1, {});
    EXPECT_TRUE(button->Notification->IsActiveSelf()) << "a safe is held";
    const GachaConfig::Item plain{.Reward = Draws(1)};
    // The same view is handed an item with neither price nor resource; Init has to switch off what
    // the item before it had switched on.
    button->Init(&plain, "Crate", 2, {});
    EXPECT_FALSE(button->Notification->IsActiveSelf());
    EXPECT_FALSE(button->ClaimFx->IsActiveSelf());
}

TEST_F(GachaTest, AGoldPriceCallsForTheMainScreenBadgeOnlyWhileTheGoldPaysIt) {
    const Ref<GoldPrice> gold = New<GoldPrice>();
    gold->Value = 5000;
    GachaConfig::GachaData chest = Crate();
    chest.Items = {{.Price = gold, .Reward = Draws(1)}};
    // The replacement keeps the id "Crate", so the record made on load still belongs to it.
    Gacha->Gachas = {chest};
    EXPECT_FALSE(Component().NeedShowMainScreenNotification(false));
    // Exactly the price is enough for the badge: 5000 gold against a price of 5000.
    Resources().AddGold(5000, "Test");
    EXPECT_TRUE(Component().NeedShowMainScreenNotification(false));
}

/// The gacha beside an open teleport whose batteries can be loaded: the gacha button tells of the teleport too.
class GachaTeleportTest : public GachaTest {
protected:
    // The base constructor has already loaded a profile without a teleport. This one extends the
    // wallet, loads a second profile with the teleport config and makes it current in place of the
    // first; the base destructor clears it.
    GachaTeleportTest() {
        Battery->SetAssetPath("Resources/TeleportBattery");
        Wallet->Resources = {Safe, Battery};
        // The resource list was replaced after the base constructor had set it up, so the setup
        // runs again before the load.
        Wallet->InitResources();
        // A gate without a condition counts as unlocked, which makes the teleport open.
        Teleport->Feature = New<FeatureConfig>();
        Teleport->BatteryResource = Battery;
        Teleport->MaxBatteriesCanLoad = 5;
        Profile = New<PlayerProfile>("Local", New<ProfileModel>(), ProfileConfigs{Wallet, Pets, Gacha, Teleport});
        Profile->Load();
        IGetCurrentPlayer::SetProfile(Profile);
    }

    Ref<MetaResourceConfig> Battery = New<MetaResourceConfig>();
    Ref<TeleportConfig> Teleport = New<TeleportConfig>();
};

// Both badges start inactive, so one that is seen active was switched on by Refresh.
constexpr std::string_view ButtonJson = R"({ "Name": "GachaButton",
  "GachaButtonUI": { "Notification": "Badge", "NotificationAds": "AdBadge" },
  "Children": [ { "Name": "Badge", "Active": false }, { "Name": "AdBadge", "Active": false } ] })";

TEST_F(GachaTeleportTest, TheButtonShowsItsBadgeWhileTheTeleportCanLoadItsBatteries) {
    const Handle<GachaButtonUI> button = SpawnWith<GachaButtonUI>(ButtonJson);
    button->Refresh();
    // No gems or safes are held and the gacha gives no cause for a badge, so the one after the
    // batteries arrive comes from the teleport.
    EXPECT_FALSE(button->Notification->IsActiveSelf());
    Resources().AddResource(Battery.Get(), 5, "Test");
    button->Refresh();
    EXPECT_TRUE(button->Notification->IsActiveSelf());
    EXPECT_FALSE(button->NotificationAds->IsActiveSelf()) << "the ad badge only stands in for the badge";
}

// A tutorial that points at the teleport has the gacha list scrolled to its bottom once.
TEST_F(GachaTeleportTest, ATutorialScrollTakesTheListToItsBottomOnce) {
    // The content is 2000 high in a screen of 400; if it fitted, there would be no bottom to
    // scroll to.
    constexpr std::string_view ScreenJson = R"({ "Name": "Gacha", "Rect": { "Anchor": "Center", "Size": [600, 400] },
      "GachaUI": { "Scroller": "Chests:ScrollView" },
      "Children": [ { "Name": "Chests", "Template": "UI/Kit/List",
        "Children": [ { "Parent": "Content", "Rect": { "Size": [600, 2000] }, "LayoutElement": { "Height": 2000 } } ] } ] })";
    // The request is set before the screen is spawned. Carrying it out clears the flag, which is
    // what keeps the scroll from happening again.
    Profile->Teleport().NeedTutorialScroll = true;
    const Handle<GachaUI> screen = SpawnWith<GachaUI>(ScreenJson);
    RunFrames(2);
    EXPECT_FALSE(Profile->Teleport().NeedTutorialScroll);
    // A normalized Y of 0 is the bottom of the list and 1 its top.
    EXPECT_NEAR(screen->Scroller->NormalizedPosition().Y, 0.0f, 0.01f);
}

TEST(GachaItemsGeneratorTest, TenfoldDrawsFollowTheirPeriodUpToEpic) {
    GachaItemsRewardGeneratorConfig generator;
    generator.X10FromCount = 5;
    // With a period of 5, the counts 0 and 10 are multiples and give ten, while 3 gives one.
    // Legendary lies above Epic and stays at one even on a multiple.
    EXPECT_EQ(generator.AmountOf(Rarity::Common, 0), 10);
    EXPECT_EQ(generator.AmountOf(Rarity::Epic, 10), 10);
    EXPECT_EQ(generator.AmountOf(Rarity::Rare, 3), 1);
    EXPECT_EQ(generator.AmountOf(Rarity::Legendary, 5), 1);
    // A period of 0 allows no remainder to be taken; count 0 still gives ten, and 5 gives one.
    generator.X10FromCount = 0;
    EXPECT_EQ(generator.AmountOf(Rarity::Common, 0), 10);
    EXPECT_EQ(generator.AmountOf(Rarity::Common, 5), 1);
}

TEST(GachaItemsGeneratorTest, TheTableIsRebuiltOnlyForAnotherLevel) {
    GachaItemsRewardGeneratorConfig generator;
    generator.Rarities = {Rarity::Common, Rarity::Rare};
    generator.Levels.Columns = {{1, 2}};
    generator.ProbabilityByRarity.Columns = {{50, 50}, {0, 0}, {0, 20}};
    EXPECT_EQ(generator.Sampler(1).Count(), 6);
    // The sampler is returned by reference and kept for one level, so a pointer taken for level 1
    // should not be relied on after level 2 is asked for.
    const auto* cached = &generator.Sampler(1);
    EXPECT_EQ(&generator.Sampler(1), cached);
    EXPECT_EQ(generator.Sampler(2).Count(), 12);
    // Absolute has no column of its own; the 20 is the last column's value at level 2.
    EXPECT_FLOAT_EQ(generator.GetProbability(Rarity::Absolute, 2), 20);
}

}
}
