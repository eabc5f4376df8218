/*
 * Checks the reward kinds by themselves and as the wallet grants them: amount texts, merge rules,
 * limits, nested lists, player choices and the decorations on icons. Rewards are built directly or
 * parsed from JSON, where $type names the kind. Some state lives outside the rewards: the current
 * player is global, and a choice is stored in PlayerPrefs under the reward's key. Tests that set
 * the current player therefore clear it at the end. The icon tests that need a GameConfig register
 * it as an asset before they initialise the icon.
 */
#include "core/assets/PlayerPrefs.h"
#include "core/components/display/ViewHolders.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "meta/events/cascade_season/CascadeSeasonConfig.h"
#include "meta/menu/ItemIconUI.h"
#include "meta/menu/SelectRewardUI.h"
#include "meta/menu/VisualConfig.h"
#include "meta/profile/GameConfig.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/rewards/ReceivedRewards.h"
#include "meta/rewards/WalletFixture.h"
#include "meta/rewards/kinds/ActiveEventCoinsReward.h"
#include "meta/rewards/kinds/EnergyReward.h"
#include "meta/rewards/kinds/EventCoinsRewards.h"
#include "meta/rewards/kinds/GemsReward.h"
#include "meta/rewards/kinds/GoldReward.h"
#include "meta/rewards/kinds/ListReward.h"
#include "meta/rewards/kinds/PointsReward.h"
#include "meta/rewards/kinds/ResourceReward.h"
#include "meta/rewards/kinds/SelectReward.h"
#include "presentation/localisation/ConvertToRemainTimeStringExtenstion.h"

namespace game {
namespace {

using RewardKindsTest = WalletFixture;

/// A reward that asks the player first, and keeps the callback for the test to answer.
class AskingReward final : public IReward {
public:
    // Empty until OnBeforePurchase has run. Calling an empty std::function throws, so a test has
    // to start the purchase before it answers.
    std::function<void()> Answer;

    std::string Id() const override { return "Asking"; }
    std::string Caption() const override { return {}; }
    std::string Description() const override { return {}; }
    int Amount() const override { return 1; }
    // The requested amount is ignored, because Amount is fixed at 1. The result is a plain copy.
    Ref<IReward> WithAmount(int) const override { return Copy(); }
    Ref<Sprite> Icon() const override { return nullptr; }
    Ref<Sprite> IconBack() const override { return nullptr; }
    FollowUpRewards Add(PlayerProfile&, const std::string&) override { return std::nullopt; }
    Ref<IReward> Copy() const override { return New<AskingReward>(*this); }

    // Returning true tells the caller that the player still has to answer and that completion will
    // come through the callback. Nothing is called here, so the test decides when the answer
    // arrives.
    bool OnBeforePurchase(std::function<void()> onCompleted) override {
        Answer = std::move(onCompleted);
        return true;
    }
};

// Goes through the asset parser, so a test gets the kind and field values that authored JSON would
// give. T may be the interface, with the concrete kind taken from $type.
template <class T>
Ref<T> Read(std::string_view json) {
    return Assets::Parse<T>(json);
}

TEST_F(RewardKindsTest, AmountTextsFollowEachKindsForm) {
    struct Case {
        Ref<IReward> Reward;
        std::string Text;
    };
    // Gold and VirusLabCashReward shorten thousands, while gems and MazeCoinsReward write them
    // out. Zero is blank for gold and gems but "0" for a resource.
    const Case cases[] = {
        {New<GoldReward>(999), "999"},
        {New<GoldReward>(1500), "1.5K"},
        {New<GoldReward>(0), ""},
        {New<GemsReward>(1500), "1500"},
        {New<GemsReward>(0), ""},
        {New<ResourceReward>(Dice, 0.0f), "0"},
        {Read<IReward>(R"({ "$type": "MazeCoinsReward", "Amount": 1500 })"), "1500"},
        {Read<IReward>(R"({ "$type": "VirusLabCashReward", "Amount": 1500 })"), "1.5K"},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(test.Reward->AmountUI(), test.Text) << test.Reward->Id();
    }
}

TEST_F(RewardKindsTest, KindsMergeOnlyWithTheirOwnKindAndKey) {
    const Ref<IReward> energy = Read<IReward>(R"({ "$type": "EnergyReward", "Amount": 5 })");
    const Ref<IReward> infinity =
        Read<IReward>(R"({ "$type": "EnergyReward", "IsInfinity": true, "InfinityTime": 3600 })");
    const Ref<IReward> pass = Read<IReward>(R"({ "$type": "PointsReward", "Amount": 4 })");
    const Ref<IReward> clanWar = Read<IReward>(R"({ "$type": "PointsReward", "GroupType": "ClanWarPoints" })");
    const Ref<IReward> maze = Read<IReward>(R"({ "$type": "MazeCoinsReward", "Amount": 2 })");
    const Ref<IReward> archer = Read<IReward>(R"({ "$type": "ArcherCoinsReward", "Amount": 2 })");

    // Sharing a class is not enough to merge: a counted energy reward and an unlimited one stay
    // apart, as do points of different groups.
    EXPECT_FALSE(energy->Merge(*infinity));
    // Unlimited energy adds up its time, 3600 + 3600 = 7200. A copy is passed so that the reward
    // is not merged with itself.
    EXPECT_TRUE(infinity->Merge(*infinity->Copy()));
    EXPECT_EQ(static_cast<EnergyReward&>(*infinity).InfinityTime(), 7200);
    EXPECT_FALSE(pass->Merge(*clanWar));
    EXPECT_TRUE(pass->Merge(*pass->Copy()));
    EXPECT_EQ(pass->Amount(), 8);
    EXPECT_FALSE(maze->Merge(*archer));
    EXPECT_FALSE(New<GoldReward>(1)->Merge(*New<GemsReward>(1)));
    // The refused merge above must leave its receiver unchanged, so energy still holds 5.
    EXPECT_EQ(energy->Amount(), 5);
}

TEST_F(RewardKindsTest, SeasonPointsShowTheIconOfTheCurrentPlayersCascadeSeason) {
    const Ref<IReward> points = Read<IReward>(R"({ "$type": "PointsReward", "GroupType": "CascadeSeasonPoints" })");
    EXPECT_FALSE(points->Icon()) << "no player yet";
    const Ref<CascadeSeasonConfig> season = New<CascadeSeasonConfig>();
    season->PointsIcon = Assets::Require<Sprite>("UI/Icons/LeagueGold");
    const Ref<PlayerProfile> player = New<PlayerProfile>("me", New<ProfileModel>(), ProfileConfigs{season, Config});
    player->Load();
    IGetCurrentPlayer::SetProfile(player);
    // The icon is looked up at each call and not fixed when the reward is parsed. The same points
    // object had none before the player was set.
    EXPECT_EQ(points->Icon(), season->PointsIcon);
    // The current player would outlast this test, and the check at its start relies on there being
    // none.
    IGetCurrentPlayer::SetProfile(nullptr);
}

TEST_F(RewardKindsTest, WithAmountOfIdleGoldIsAPlainAmount) {
    const Ref<GoldReward> idle = New<GoldReward>();
    idle->SetInIdleHours(2.0f);
    // Asking for an amount turns gold measured in idle hours into a fixed 50. The result is a
    // separate reward, so the original keeps its hours.
    const Ref<IReward> plain = idle->WithAmount(50);

    EXPECT_EQ(plain->Amount(), 50);
    EXPECT_FALSE(static_cast<GoldReward&>(*plain).InIdleHours());
    EXPECT_TRUE(idle->InIdleHours());
}

TEST_F(RewardKindsTest, AResourceRewardIsHeldToTheMostItsSourceMayGrant) {
    // Mail has its own limit of 100 with the flag set to false. Battle is not in a category and
    // falls back to DefaultMaxAmount, also 100.
    Config->MaxAmountByCategories = {{{"Mail"}, {{Dice, 100}}, false}};
    Config->DefaultMaxAmount = {{Dice, 100}};
    const Ref<ResourceReward> fromBattle = New<ResourceReward>(Dice, 150.0f);
    const Ref<ResourceReward> fromMail = New<ResourceReward>(Dice, 150.0f);
    Wallet().CollectRewards(fromBattle, "Battle");
    Wallet().CollectRewards(fromMail, "Mail");

    // Both grants exceed 100 and both are reported, but only the one from Battle is cut. The cut
    // is written back into the reward, so its amount matches what was granted. The wallet gets 100
    // + 150 = 250.
    EXPECT_EQ(fromBattle->Amount(), 100);
    EXPECT_EQ(fromMail->Amount(), 150);
    EXPECT_EQ(Wallet().GetResourceCount(Dice.Get()), 250);
    EXPECT_TRUE(TakeError("Validation failed Dice 150 Battle"));
    EXPECT_TRUE(TakeError("Validation failed Dice 150 Mail"));
}

TEST_F(RewardKindsTest, ResourceRewardsMergeTheirWholeAmounts) {
    const Ref<ResourceReward> first = New<ResourceReward>(Dice, 2.5f);
    // Each amount loses its fraction before the sum: 2 + 3 = 5, where adding 2.5 and 3.5 first
    // would give 6.
    EXPECT_TRUE(first->Merge(ResourceReward(Dice, 3.5f)));
    EXPECT_FALSE(first->Merge(ResourceReward(Tickets, 1.0f)));
    EXPECT_EQ(first->Amount(), 5);
}

TEST_F(RewardKindsTest, ABattleGoalCountsTheResourcesItNames) {
    ResourceReward::Collected collected;
    collected.Resources = {Dice};

    EXPECT_TRUE(collected.IsMet(ResourceReward(Dice, 1.0f)));
    EXPECT_FALSE(collected.IsMet(ResourceReward(Tickets, 1.0f)));
    // A reward of another kind does not meet the goal, and asking about it is allowed.
    EXPECT_FALSE(collected.IsMet(GoldReward(1)));
}

TEST_F(RewardKindsTest, AListGrantsEveryContentAndShowsWhatEachTurnedInto) {
    const Ref<ListReward> inner = New<ListReward>();
    inner->Rewards = {New<GemsReward>(2), New<ResourceReward>(Tickets, 3.0f)};
    const Ref<ListReward> bundle = New<ListReward>();
    const Ref<IReward> gold = New<GoldReward>(40);
    bundle->Rewards = {gold, inner};
    const Ref<ReceivedRewards> received = Wallet().CollectRewards(bundle, "Shop");

    EXPECT_EQ(Wallet().Gold(), 40);
    EXPECT_EQ(Wallet().Gems(), 2);
    EXPECT_EQ(Wallet().GetResourceCount(Tickets.Get()), 3);
    const RewardList* followUps = received->GetAdditionalRewards(bundle);
    ASSERT_NE(followUps, nullptr);
    // The nested list is flattened: gold plus the two contents of inner make three follow-ups.
    EXPECT_EQ(followUps->size(), 3u);
    EXPECT_EQ(followUps->front(), gold);
    // A list has no amount to scale, so the request for 3 is ignored with an error and the result
    // still counts as 1.
    EXPECT_EQ(bundle->WithAmount(3)->Amount(), 1);
    EXPECT_TRUE(TakeError("WithAmount(3) ignored for ListReward"));
}

TEST_F(RewardKindsTest, AListWaitsForEveryChoiceBeforeItCompletes) {
    const Ref<AskingReward> first = New<AskingReward>();
    const Ref<AskingReward> second = New<AskingReward>();
    const Ref<ListReward> bundle = New<ListReward>();
    bundle->Rewards = {first, New<GoldReward>(1), second};
    int completed = 0;

    // Two of the three contents ask the player, and the gold between them does not. The callback
    // must run once, after the last answer, so a single answer leaves completed at 0.
    EXPECT_TRUE(bundle->OnBeforePurchase([&] { ++completed; }));
    first->Answer();
    EXPECT_EQ(completed, 0);
    second->Answer();
    EXPECT_EQ(completed, 1);

    const Ref<ListReward> plain = New<ListReward>();
    plain->Rewards = {New<GoldReward>(1)};
    // With nothing to ask, the result is false and the callback is not run. The caller has to go
    // on by itself, and completed stays at 1.
    EXPECT_FALSE(plain->OnBeforePurchase([&] { ++completed; }));
    EXPECT_EQ(completed, 1);
}

TEST_F(RewardKindsTest, AChoiceIsGrantedOnceAndThenUsedUp) {
    const Ref<IReward> gold = New<GoldReward>(10);
    const Ref<IReward> gems = New<GemsReward>(3);
    const Ref<SelectReward> choice = New<SelectReward>();
    choice->Rewards = {gold, gems};

    // -1 means that nothing has been chosen. The open choice counts as 1 and does not take the
    // amount of either reward.
    EXPECT_EQ(choice->Index(), -1);
    EXPECT_EQ(choice->Amount(), 1);
    choice->OnSelectReward(gems);
    EXPECT_EQ(choice->Reward(), gems);
    // The choice is already made, so there is nothing left to ask.
    EXPECT_FALSE(choice->OnBeforePurchase([] {}));
    const FollowUpRewards granted = choice->Add(*Profile, "Shop");
    // Add reports the chosen reward as its follow-up and then resets the index, so one choice
    // cannot be granted twice.
    EXPECT_EQ(granted, FollowUpRewards(RewardList{gems}));
    EXPECT_EQ(Wallet().Gems(), 3);
    EXPECT_EQ(choice->Index(), -1);

    // Without a choice, Add falls back to the first reward, which brings 10 gold.
    choice->Add(*Profile, "Shop");
    EXPECT_EQ(Wallet().Gold(), 10);
    // The index is read from PlayerPrefs, so it may not fit the current list. 5 is beyond the two
    // rewards and must give a null reward and an empty caption, not an access outside the list.
    PlayerPrefsInt(choice->SelectRewardKey).Set(5);
    EXPECT_FALSE(choice->Reward());
    EXPECT_TRUE(choice->Caption().empty());
}

TEST_F(RewardKindsTest, SelectKeysAreFreshUnlessAuthored) {
    // Each new object gets its own key, or separate choices would share one stored index.
    EXPECT_NE(SelectReward().SelectRewardKey, SelectReward().SelectRewardKey);
    // Searching backwards from position 0 can match only at the start, so this tests for a prefix.
    EXPECT_EQ(SelectReward().SelectRewardKey.rfind("SelectReward_", 0), 0u);
    const Ref<SelectReward> authored =
        Read<SelectReward>(R"({ "$type": "SelectReward", "SelectRewardKey": "SelectReward_StarterPack" })");
    // An authored key is kept as written, which lets a later load find the stored choice again.
    EXPECT_EQ(authored->SelectRewardKey, "SelectReward_StarterPack");
}

TEST_F(RewardKindsTest, ActiveEventCoinsWithoutAnEventAreGems) {
    IGetCurrentPlayer::SetProfile(Profile);
    const Ref<IReward> coins = Read<IReward>(R"({ "$type": "ActiveEventCoinsReward", "Amount": 3 })");
    Wallet().CollectRewards(coins, "Quest");

    // This player has no active event, so the coins present themselves as gems and are granted as
    // gems: 3 coins add 3 gems.
    EXPECT_EQ(coins->Id(), "Gems");
    EXPECT_EQ(Wallet().Gems(), 3);
    IGetCurrentPlayer::SetProfile(nullptr);
}

TEST_F(RewardKindsTest, AResourcesIconEffectSitsOnTheIconAndKeepsItsSizeInAScaledIcon) {
    const Handle<ItemIconUI> icon = SpawnWith<ItemIconUI>(R"({ "Rect": { "Size": [224, 224] },
        "ItemIconUI": { "Icon": "Icon" }, "Children": [{ "Name": "Icon", "Image": "UI/Icons/Coin" }] })");
    icon->GetTransform().SetLocalScale(Vector3{0.5f, 0.25f, 1.0f});
    const Ref<ResourceReward> tickets = New<ResourceReward>(Tickets, 3.0f);
    icon->Init(tickets);
    EXPECT_FALSE(icon->CustomUI);

    Tickets->ItemIconFx = Spawn(R"({ "Name": "Sparkle" })");
    // The decoration is set up during Init, so the icon has to be initialised again after
    // ItemIconFx changes.
    icon->Init(tickets);
    ASSERT_TRUE(icon->CustomUI);
    const Transform& effect = icon->CustomUI->GetTransform();
    EXPECT_EQ(effect.Parent(), &icon->Icon->GetTransform());
    // The effect is a child of the scaled icon and undoes that scale on each axis: 1 / 0.5 = 2 and
    // 1 / 0.25 = 4. Different factors for X and Y would expose a scale taken from one axis only.
    EXPECT_FLOAT_EQ(effect.LocalScale().X, 2.0f);
    EXPECT_FLOAT_EQ(effect.LocalScale().Y, 4.0f);
}

TEST_F(RewardKindsTest, AChoicesPanelRidesOnTheDecorationOfTheChosenReward) {
    Ref<GameConfig> game = New<GameConfig>();
    game->Visual = New<VisualConfig>();
    const Handle<ReplaceSelectRewardUI> panel =
        Spawn(R"({ "Name": "ReplacePanel" })")->AddComponent<ReplaceSelectRewardUI>();
    panel->ReplacePanel = Spawn(R"({ "Name": "Replace" })");
    panel->AddPanel = Spawn(R"({ "Name": "Add" })");
    game->Visual->ReplaceSelectRewardUI = panel;
    // The panel is reached through the asset named GameConfig, so it must be registered before the
    // icon is initialised with a choice.
    Assets::Add("GameConfig", game);
    const Handle<ItemIconUI> icon = SpawnWith<ItemIconUI>(R"({ "Rect": { "Size": [224, 224] },
        "ItemIconUI": { "Icon": "Icon" }, "Children": [{ "Name": "Icon", "Image": "UI/Icons/Coin" }] })");
    Tickets->ItemIconFx = Spawn(R"({ "Name": "Sparkle" })");
    const Ref<SelectReward> choice = New<SelectReward>();
    choice->Rewards = {New<GemsReward>(5), New<ResourceReward>(Tickets, 2.0f)};

    icon->Init(choice);
    ASSERT_TRUE(icon->CustomUI);
    // With nothing chosen there is no other decoration, so the panel itself is the icon's
    // CustomUI.
    EXPECT_TRUE(icon->CustomUI->GetSceneObject().GetComponent<ReplaceSelectRewardUI>());
    choice->OnSelectReward(choice->Rewards[1]);
    icon->Init(choice);
    ASSERT_TRUE(icon->CustomUI);
    // The chosen Tickets bring their own effect, which takes the CustomUI slot on the icon. The
    // panel is then attached as the effect's one child, so both stay visible.
    EXPECT_EQ(icon->CustomUI->GetTransform().Parent(), &icon->Icon->GetTransform());
    ASSERT_EQ(icon->CustomUI->GetTransform().ChildCount(), 1);
    // The choice is stored outside this object, so it is withdrawn before the test ends.
    choice->OnSelectReward(nullptr);
}

TEST_F(RewardKindsTest, UnlimitedEnergyShowsItsTimeOnTheIcon) {
    Ref<GameConfig> game = New<GameConfig>();
    game->Visual = New<VisualConfig>();
    game->Visual->EnergyTimer = SpawnWith<IconWithTextUI>(R"({ "Name": "Timer",
        "IconWithTextUI": { "Icon": "Icon", "Text": "Text" },
        "Children": [{ "Name": "Icon", "Image": "UI/Icons/Coin" }, { "Name": "Text", "Label": "" }] })");
    Assets::Add("GameConfig", game);
    const Handle<ItemIconUI> icon = SpawnWith<ItemIconUI>(R"({ "Rect": { "Size": [224, 224] },
        "ItemIconUI": { "Icon": "Icon" }, "Children": [{ "Name": "Icon", "Image": "UI/Icons/Coin" }] })");

    icon->Init(Read<IReward>(R"({ "$type": "EnergyReward", "Amount": 5 })"));
    // Counted energy needs no timer. The same icon is then reused for unlimited energy, which
    // does.
    EXPECT_FALSE(icon->CustomUI);
    icon->Init(Read<IReward>(R"({ "$type": "EnergyReward", "IsInfinity": true, "InfinityTime": 7200 })"));
    ASSERT_TRUE(icon->CustomUI);
    const Handle<IconWithTextUI> timer = icon->CustomUI->GetSceneObject().GetComponent<IconWithTextUI>();
    ASSERT_TRUE(timer);
    // The expected text comes from the same converter, so this checks that the 7200 seconds reach
    // the label and not how they are worded. The next check rules out two empty texts agreeing.
    EXPECT_EQ(timer->Text->GetText(), ConvertToRemainTimeStringExtenstion::ConvertToRemainTimeString(7200));
    EXPECT_FALSE(timer->Text->GetText().empty());
}

}
}
