/*
 * Exercises the configuration side of resources: lookup by name or equipment class, conversion of
 * idle hours into amounts, limits on single grants, the timing of fly effects and the popup of a
 * mythic chest. WalletFixture supplies the shared Config, the Tickets and Dice resources and a
 * wallet. Tests that replace the resource list call InitResources before they look anything up or
 * grant anything. Two tests read the game's own assets instead of objects built in memory.
 */
#include "engine/ui/Label.h"
#include "meta/menu/ItemIconUI.h"
#include "meta/menu/ItemListUI.h"
#include "meta/modes/AfkChestConfig.h"
#include "meta/rewards/WalletFixture.h"
#include "meta/rewards/kinds/GemsReward.h"
#include "meta/rewards/kinds/ResourceReward.h"
#include "meta/rewards/resources/MetaResourceBlueprintConfig.h"
#include "meta/rewards/resources/MetaResourceMythicChestConfig.h"
#include "meta/rewards/resources/MetaResourceMythicChestInfoUI.h"
#include "meta/rewards/resources/ResourceFlyEffectConfig.h"

namespace game {
namespace {

using ResourceConfigsTest = WalletFixture;
using Config = ResourceFlyEffectConfig;

// Builds a blueprint in memory. Its name comes from the last part of the path, so
// "Resources/HelmetPlan2" is reported as HelmetPlan2 in errors.
Ref<MetaResourceBlueprintConfig> Blueprint(const std::string& path, EquipmentClass type) {
    Ref<MetaResourceBlueprintConfig> blueprint = New<MetaResourceBlueprintConfig>();
    blueprint->SetAssetPath(path);
    blueprint->Class = type;
    return blueprint;
}

/// Converts an hour into ten blueprints.
class TenAnHour final : public IIdleHoursToAmountConverter {
public:
    // The cast drops the fraction: 3 hours give 30, and 0.25 hours give 2.
    int GetAmountFromHours(float hours) override { return static_cast<int>(hours * 10.0f); }
};

TEST_F(ResourceConfigsTest, AResourceIsFoundByItsExactName) {
    // The name is the last part of the asset path, and case counts. Neither "dice" nor the full
    // path finds the resource.
    EXPECT_EQ(Config->GetResource("Dice"), Dice);
    EXPECT_FALSE(Config->GetResource("dice"));
    EXPECT_FALSE(Config->GetResource("Resources/Dice"));
    EXPECT_EQ(Dice->GetAnalyticsId(), "Dice");
    // Until AnalyticsId is set, the resource's name serves as its analytics id.
    Dice->AnalyticsId = "dice_v2";
    EXPECT_EQ(Dice->GetAnalyticsId(), "dice_v2");
}

TEST_F(ResourceConfigsTest, BlueprintsAreFoundByClassAndALaterDuplicateWins) {
    const Ref<MetaResourceBlueprintConfig> helmet = Blueprint("Resources/HelmetPlan", EquipmentClass::Helmet);
    const Ref<MetaResourceBlueprintConfig> second = Blueprint("Resources/HelmetPlan2", EquipmentClass::Helmet);
    Config->Resources = {Tickets, nullptr, helmet, second};
    Config->InitResources();

    // InitResources removes the null entry but leaves both helmets in the list, so three remain.
    // Only the lookup by class prefers the later one.
    EXPECT_EQ(Config->Resources.size(), 3u);
    EXPECT_EQ(Config->GetBlueprint(EquipmentClass::Helmet), second);
    EXPECT_FALSE(Config->GetBlueprint(EquipmentClass::Boots));
    EXPECT_TRUE(TakeError("Duplicate blueprint Resource Class and Rarity!!! HelmetPlan2"));
}

TEST_F(ResourceConfigsTest, ABlueprintGrantIsHeldToItsIdleHoursOnlyWithAnIdleChest) {
    const Ref<MetaResourceBlueprintConfig> blueprint = Blueprint("Resources/BootsPlan", EquipmentClass::Boots);
    blueprint->IdleHoursToAmountConverter = New<TenAnHour>();
    blueprint->MaxAmountInIdleHours = 0.0f;

    EXPECT_EQ(blueprint->GetAmountFromHours(3.0f), 30);
    // A limit of zero hours would leave nothing of the grant if it applied. With null passed in
    // place of an idle chest the limit is not consulted, and the whole 100000 comes back.
    EXPECT_EQ(blueprint->ClampAmount(100000, nullptr, "Battle"), 100000);
}

TEST_F(ResourceConfigsTest, TheWalletHoldsABlueprintGrantToItsIdleHoursWhenThePlayerHasAnIdleChest) {
    const Ref<MetaResourceBlueprintConfig> blueprint = Blueprint("Resources/BootsPlan", EquipmentClass::Boots);
    blueprint->IdleHoursToAmountConverter = New<TenAnHour>();
    blueprint->MaxAmountInIdleHours = 3.0f;
    Config->Resources = {blueprint};
    Config->InitResources();

    // The fixture's profile has no idle chest, so this grant passes whole despite the limit of
    // three hours.
    Wallet().AddResource(blueprint.Get(), 100, "Battle");
    EXPECT_EQ(Wallet().GetResourceCount(blueprint.Get()), 100);

    // Adding an AfkChestConfig to the profile's configs brings the limit into force: 3 hours at
    // ten an hour allow 30, so a grant of 100 is cut to 30 and reported.
    const Ref<PlayerProfile> player =
        New<PlayerProfile>("Local", New<ProfileModel>(), ProfileConfigs{Config, New<AfkChestConfig>()});
    player->Load();
    player->Resources().AddResource(blueprint.Get(), 100, "Battle");
    EXPECT_EQ(player->Resources().GetResourceCount(blueprint.Get()), 30);
    EXPECT_TRUE(TakeError("Validation failed BootsPlan 100 Battle"));
    // The limit holds for one grant and not for the balance. 20 is below 30, so it is added in
    // full and the total reaches 50.
    player->Resources().AddResource(blueprint.Get(), 20, "Battle");
    EXPECT_EQ(player->Resources().GetResourceCount(blueprint.Get()), 50);
    EXPECT_TRUE(player->Resources().GetResourceExcess().empty());
}

TEST_F(ResourceConfigsTest, AppearSettingsDependOnHowManyElementsFly) {
    // Before :: only types and namespaces are considered, so Config here is the alias for
    // ResourceFlyEffectConfig. In the tests that write Config-> it is the fixture's member.
    Config::ClockwiseAppearModeSettings clockwise;
    clockwise.IsAdvanced = true;
    // Zero is treated like one, and two has its own settings although it is even. The larger
    // counts go by parity: 4 is even, 3 and 7 are odd.
    const std::pair<int, const Config::ClockwiseAppearModeSettings::AngleSettings*> clockwiseCases[] = {
        {0, &clockwise.OneElement},  {1, &clockwise.OneElement},   {2, &clockwise.TwoElements},
        {3, &clockwise.OddElements}, {4, &clockwise.EvenElements}, {7, &clockwise.OddElements}};
    for (const auto& [count, settings] : clockwiseCases) {
        // Addresses are compared because settings left at their defaults could have equal values
        // and hide a wrong choice.
        EXPECT_EQ(&clockwise.GetSettingsFor(count), settings) << count;
    }
    Config::RandomAngleAppearModeSettings randomAngle;
    randomAngle.IsAdvanced = true;
    EXPECT_EQ(&randomAngle.GetSettingsFor(1), &randomAngle.OneElement);
    EXPECT_EQ(&randomAngle.GetSettingsFor(2), &randomAngle.ManyElements);
    // Without IsAdvanced the number of elements no longer matters, and the common Settings apply.
    clockwise.IsAdvanced = false;
    randomAngle.IsAdvanced = false;
    EXPECT_EQ(&clockwise.GetSettingsFor(2), &clockwise.Settings);
    EXPECT_EQ(&randomAngle.GetSettingsFor(5), &randomAngle.Settings);
}

TEST_F(ResourceConfigsTest, ElementsFlyOneAfterAnother) {
    ResourceFlyEffectConfig fly;
    fly.FixedDelayBetweenElements = 0.05f;
    EXPECT_FLOAT_EQ(fly.DelayOfElement(0), 0.0f);
    // Fixed delays add up with the index: 3 x 0.05 = 0.15.
    EXPECT_FLOAT_EQ(fly.DelayOfElement(3), 0.15f);
    fly.DelayRandom = true;
    fly.RandomDelayBetweenElements = MinMax(0.1f, 0.2f);
    EXPECT_FLOAT_EQ(fly.DelayOfElement(0), 0.0f);
    // A random delay is not multiplied by the index. Element 4 stays between 0.1 and 0.2, where
    // adding up four delays would give at least 0.4. The value itself is random, so only its range
    // can be checked.
    const float delay = fly.DelayOfElement(4);
    EXPECT_GE(delay, 0.1f);
    EXPECT_LE(delay, 0.2f);
}

/// The amounts of the icons that a list shows, in order.
std::vector<std::string> ShownAmounts(const ItemListUI& list) {
    std::vector<std::string> amounts;
    for (Transform* child : list.GetTransform().Children()) {
        const Handle<ItemIconUI> icon = child->GetComponent<ItemIconUI>();
        // Children without an ItemIconUI and inactive children are passed over, so an icon that is
        // present but hidden does not count as shown.
        if (icon && child->GetSceneObject().IsActiveSelf()) {
            amounts.push_back(icon->Amount->GetText());
        }
    }
    return amounts;
}

TEST_F(ResourceConfigsTest, AMythicChestsPopupShowsItsRewardsMergedAndNothingForOtherResources) {
    const Ref<MetaResourceMythicChestConfig> chest = New<MetaResourceMythicChestConfig>();
    chest->SetAssetPath("Resources/MythicChest");
    chest->Rewards = {New<GemsReward>(100), New<ResourceReward>(Dice, 5.0f), New<GemsReward>(200)};
    const Handle<MetaResourceMythicChestInfoUI> popup =
        SpawnWith<MetaResourceMythicChestInfoUI>(R"({ "Template": "Gacha/MythicChestInfo" })");

    // A plain resource, a reward of another kind and a null reference are all ignored, which the
    // still empty description shows.
    popup->Init(Ref<IIconUIData>(New<ResourceReward>(Dice, 1.0f)));
    popup->Init(Ref<IIconUIData>(New<GemsReward>(5)));
    popup->Init(Ref<IIconUIData>());
    EXPECT_EQ(popup->Description->GetText(), "");

    popup->Init(Ref<IIconUIData>(New<ResourceReward>(chest, 1.0f)));
    // The two gem rewards merge at the place of the first, 100 + 200 = 300, and the 5 Dice follow.
    EXPECT_EQ(ShownAmounts(*popup->Rewards), (std::vector<std::string>{"300", "5"}));
    EXPECT_EQ(popup->Description->GetText(), "Open it and pick one of its treasures.");
    EXPECT_EQ(chest->Rewards[0]->Amount(), 100) << "the chest's own rewards are never merged into";
}

TEST_F(ResourceConfigsTest, ATapOnAMythicChestRewardOpensTheChestsOwnPopup) {
    const Ref<MetaResourceConfig> chest = Assets::Require<MetaResourceMythicChestConfig>("Resources/MythicChest");
    EXPECT_TRUE(chest->Tooltip);
    // A resource reward passes on the tooltip of its resource. Dice has none, so its reward has
    // none either.
    EXPECT_EQ(New<ResourceReward>(chest, 1.0f)->Tooltip(), chest->Tooltip);
    EXPECT_FALSE(New<ResourceReward>(Dice, 1.0f)->Tooltip());
}

TEST_F(ResourceConfigsTest, TheGamesResourcesLoadWithTheirLimits) {
    const Ref<MetaResourcesConfig> resources = Assets::Require<MetaResourcesConfig>("Resources/MetaResources");
    // This is a lower bound, so adding resources keeps the test valid, while each of the six
    // classes below must have a blueprint.
    EXPECT_GE(resources->Resources.size(), 20u);
    for (const EquipmentClass type : {EquipmentClass::MeleeWeapon, EquipmentClass::Helmet, EquipmentClass::Chest,
                                      EquipmentClass::Gloves, EquipmentClass::Boots, EquipmentClass::RangedWeapon}) {
        EXPECT_TRUE(resources->GetBlueprint(type)) << static_cast<int>(type);
    }
    EXPECT_FALSE(resources->DefaultMaxAmount.empty());
    for (const Ref<MetaResourceConfig>& resource : resources->Resources) {
        EXPECT_TRUE(resource->FlyInUIEffect) << resource->Id();
    }
}

}
}
