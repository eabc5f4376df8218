/*
 * Checks the life of special pack categories: a trigger starts one, its pack runs for some hours,
 * and it ends by time or by purchase, after which the category may pause and the pack may stay
 * locked. The tests move the player's clock by hand and read the outcome through the component or
 * straight from its saved record. Condition switches and the flag for low gems travel through the
 * profile's prefs. Other tests remake the profile from its save, or with other categories, to see
 * how records and packs follow the configuration.
 */
#include "core/services/TimeController.h"
#include "engine/assets/Assets.h"
#include "engine/format/DateTime.h"
#include "engine/reflect/Json.h"
#include "meta/heroes/EquipComponent.h"
#include "meta/heroes/EquipmentItem.h"
#include "meta/heroes/EquipmentItemConfig.h"
#include "meta/heroes/EquipmentsConfig.h"
#include "meta/profile/Game.h"
#include "meta/profile/GameConfig.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/PrefsComponent.h"
#include "meta/profile/ProfileModel.h"
#include "meta/profile/TimeComponent.h"
#include "meta/quests/tutorials/QuestConditions.h"
#include "meta/rewards/ReceivedRewards.h"
#include "meta/rewards/kinds/GemsReward.h"
#include "meta/rewards/resources/MetaResourcesConfig.h"
#include "meta/rewards/resources/ResourcesComponent.h"
#include "meta/special_packs/SpecialPacksComponent.h"
#include "meta/special_packs/SpecialPacksPopupConditions.h"
#include "support/EngineTest.h"
#include "support/PlayerClock.h"

namespace game {
namespace {

// Timestamps and remaining times are in seconds, while the pack settings are in hours, so 48 hours
// are 172800 here.
constexpr int32_t Hour = 3600;
constexpr int32_t Day = 86400;

/// Two categories of general packs: "Starter" opens as the menu loads and holds the one-time pack "Once" (100 gems,
/// 48 hours, then a 24-hour pause); "Gear" opens on either trigger and holds the repeatable "Again" (10 gems, 24 hours,
/// again 72 hours after each start) and "Spare" (1 gem, 24 hours, no interval), whose condition the test switches.
class SpecialPacksTest : public EngineTest, protected PlayerClock {
protected:
    SpecialPacksTest() {
        Once = Pack("Once", 100, 48);
        Once->IsOneTimeOffer = true;
        Again = Pack("Again", 10, 24);
        Again->IntervalInHours = 72;
        Spare = Pack("Spare", 1, 24);
        // The packs share this condition object by reference, so its key and value can be filled
        // in after it is assigned. It holds once the pref "SpareAllowed" equals 1, which a test
        // sets through the profile.
        Spare->Condition = SpareAllowed;
        SpareAllowed->Key = "SpareAllowed";
        SpareAllowed->Value = {CompareOperator::Equal, 1};
        Config->DailyReward = New<GemsReward>(5);
        Config->Categories = {
            {.ActivateTypes = {TryActivateType::MainMenuLoaded}, .Pause = {{.PauseInHours = 24}}, .Packs = {Once}},
            {.ActivateTypes = {TryActivateType::MainMenuLoaded, TryActivateType::MainTabOpened},
             .Packs = {Again, Spare}}};
        // The clock and the configuration are set before the profile is made and loaded, so the
        // component starts from a known time and finds its categories in place.
        SetNow(Start);
        Profile = Make(New<ProfileModel>());
        IGetCurrentPlayer::SetProfile(Profile);
    }

    static Ref<SpecialPackGeneralOfferConfig> Pack(const std::string& name, int32_t gems, int32_t hours) {
        const Ref<SpecialPackGeneralOfferConfig> pack = New<SpecialPackGeneralOfferConfig>();
        // The last part of the asset path becomes the pack's id, the name under which the tests
        // find its lock and complete its purchase.
        pack->SetAssetPath("SpecialPacks/" + name);
        pack->PriceTier = 2;
        pack->DurationInHours = hours;
        pack->Rewards = {New<GemsReward>(gems)};
        return pack;
    }

    Ref<PlayerProfile> Make(Ref<ProfileModel> model) const {
        const Ref<PlayerProfile> profile = New<PlayerProfile>("Local", model, ProfileConfigs{Config, Wallet});
        profile->Load();
        return profile;
    }

    /// A profile made again from what this one saved.
    Ref<PlayerProfile> Reloaded() const {
        // The save goes through JSON text and back, so a field that is not written or not read
        // shows up as lost. The new profile shares Config with the old one, so a test can change
        // the categories first and see how the old save fits them. It does not become the current
        // profile.
        return Make(ProfileModel::FromJson(Json::Parse(Profile->Save().ToJson().Dump())));
    }

    SpecialPacksComponent& Packs() const { return Profile->SpecialPacks(); }
    // Gives the live record itself, so the tests can read lock times as they are stored.
    SpecialPacksComponent::Model& Model() const {
        return static_cast<SpecialPacksComponent::Model&>(*Packs().SavedData());
    }
    int Gems() const { return Profile->Resources().Gems(); }

    Ref<SpecialPackGeneralOfferConfig> Once;
    Ref<SpecialPackGeneralOfferConfig> Again;
    Ref<SpecialPackGeneralOfferConfig> Spare;
    Ref<QuestConditions::PrefsInf> SpareAllowed = New<QuestConditions::PrefsInf>();
    Ref<SpecialPacksConfig> Config = New<SpecialPacksConfig>();
    Ref<MetaResourcesConfig> Wallet = New<MetaResourcesConfig>();
    Ref<PlayerProfile> Profile;
};

TEST_F(SpecialPacksTest, ATriggerStartsOnlyTheFirstAcceptingCategoryAndARunningPackIsNotDrawnTwice) {
    // The left operand runs whatever the right one gives, and it starts category 1, on which the
    // next two checks rely.
    EXPECT_FALSE(Packs().TryActivateCategory(TryActivateType::MainTabOpened) && Packs().IsCategoryActive(0))
        << "the starter category does not accept the main tab";
    EXPECT_EQ(Packs().GetActiveCategories(), std::vector<int>{1});
    EXPECT_EQ(Packs().GetCategoryPack(1)->PackId, "Again") << "Spare's condition is not met";

    // Category 0 comes first and accepts this trigger, so it starts now. One call starts one
    // category at most, which is why other tests call it twice to get both running.
    EXPECT_TRUE(Packs().TryActivateCategory(TryActivateType::MainMenuLoaded));
    EXPECT_EQ(Packs().GetActiveCategories(), (std::vector<int>{0, 1}));
    EXPECT_EQ(Packs().GetCategoryRemainTime(0), 48 * Hour);
    EXPECT_FALSE(Packs().TryActivateCategory(TryActivateType::MainMenuLoaded)) << "both categories run";
}

TEST_F(SpecialPacksTest, PacksComeBackByTheirOwnRules) {
    ASSERT_TRUE(Packs().TryActivateCategory(TryActivateType::MainMenuLoaded));
    ASSERT_TRUE(Packs().TryActivateCategory(TryActivateType::MainMenuLoaded));
    Profile->Prefs().SetInt("SpareAllowed", 1);

    // Once ends exactly now, as its 48 hours are up, and its category pauses until hour 72. Again
    // ran out at hour 24 but stays locked until hour 72, counted from its start, so Spare is the
    // only pack left for category 1.
    SetNow(Start + 48 * Hour);
    EXPECT_FALSE(Packs().IsCategoryActive(0));
    EXPECT_FALSE(Packs().IsCategoryActive(1));
    EXPECT_FALSE(Packs().CanActivateCategory(0, TryActivateType::MainMenuLoaded)) << "paused for a day after its end";
    EXPECT_TRUE(Packs().TryActivateCategory(TryActivateType::MainTabOpened));
    EXPECT_EQ(Packs().GetCategoryPack(1)->PackId, "Spare") << "Again waits for its interval";

    // Spare began at hour 48 and runs until hour 72, the same hour at which the pause of category
    // 0 ends.
    SetNow(Start + 60 * Hour);
    EXPECT_FALSE(Packs().TryActivateCategory(TryActivateType::MainMenuLoaded)) << "the starter pauses, Spare runs";

    // The pause of category 0 is over by now, so only the lock on Once itself keeps it from
    // starting. With Spare switched off again, category 1 must fall back on Again, whose lock
    // ended at hour 72.
    SetNow(Start + 96 * Hour);
    Profile->Prefs().SetInt("SpareAllowed", 0);
    EXPECT_TRUE(Packs().TryActivateCategory(TryActivateType::MainMenuLoaded));
    EXPECT_FALSE(Packs().IsCategoryActive(0)) << "Once never starts again";
    EXPECT_EQ(Packs().GetCategoryPack(1)->PackId, "Again") << "its interval from the first start has passed";
    // The new start moves the lock to hour 168, which is 96 plus 72. A one-time pack has -1 in
    // place of a time, which no clock value can outlast.
    EXPECT_EQ(*Model().PackLockedTimestamp.Find("Again"), Start + 96 * Hour + 72 * Hour);
    EXPECT_EQ(*Model().PackLockedTimestamp.Find("Once"), -1);
}

TEST_F(SpecialPacksTest, BuyingEndsTheCategoryAtOnceWithThePauseChosenThen) {
    ASSERT_TRUE(Packs().TryActivateCategory(TryActivateType::MainMenuLoaded));
    ASSERT_TRUE(Packs().TryActivateCategory(TryActivateType::MainMenuLoaded));
    // Only the difference is checked, so the test does not depend on the gems a new player starts
    // with.
    const int gems = Gems();

    EXPECT_TRUE(Packs().PurchaseCategory(0));
    EXPECT_EQ(Gems(), gems + 100);
    EXPECT_FALSE(Packs().IsCategoryActive(0));
    // The pause counts from the purchase at hour 0, so it ends at hour 24. Had the pack run out by
    // time, it would have been 48 plus 24, hour 72.
    EXPECT_EQ(Model().Categories[0].LockedTimestamp, Start + 24 * Hour);

    EXPECT_TRUE(Packs().PurchaseCategory(1));
    EXPECT_EQ(Gems(), gems + 110);
    // Again stays locked until hour 72 even though it was bought, so category 1 needs Spare to
    // start again.
    Profile->Prefs().SetInt("SpareAllowed", 1);
    EXPECT_TRUE(Packs().TryActivateCategory(TryActivateType::MainTabOpened)) << "no pause rule: free at once";
    EXPECT_EQ(Packs().GetCategoryPack(1)->PackId, "Spare");
}

TEST_F(SpecialPacksTest, WhileThePopupIsOpenNoCategoryEndsByTime) {
    ASSERT_TRUE(Packs().TryActivateCategory(TryActivateType::MainMenuLoaded));
    Packs().OnPopupOpened();
    // One hour past the end the category still counts as running, and its remaining time stops at
    // 0 instead of going negative.
    SetNow(Start + 49 * Hour);
    EXPECT_TRUE(Packs().IsCategoryActive(0));
    EXPECT_EQ(Packs().GetCategoryRemainTime(0), 0);
    Packs().OnPopupClosed();
    EXPECT_FALSE(Packs().IsCategoryActive(0));
    // The lock is 48 plus 24 hours from the start. The extra hour during which the popup held the
    // category open does not move it to hour 73.
    EXPECT_EQ(Model().Categories[0].LockedTimestamp, Start + 72 * Hour) << "the end plus the pause chosen at the start";
}

// The popup pays by the pack id it started with: a category that ended meanwhile still delivers the pack.
TEST_F(SpecialPacksTest, APurchaseCompletesByItsPackIdEvenAfterTheCategoryEnded) {
    EXPECT_FALSE(Packs().CompleteUnhandledPurchase("Unknown")) << "a payload that names no pack grants nothing";
    ASSERT_TRUE(Packs().TryActivateCategory(TryActivateType::MainMenuLoaded));
    const int gems = Gems();

    // Once ended at hour 48, so its category is locked until hour 72. The late payment pays the
    // 100 gems but must not restart the pause, which would give hour 74.
    SetNow(Start + 50 * Hour);
    ASSERT_FALSE(Packs().IsCategoryActive(0));
    const Ref<ReceivedRewards> late = Packs().CompleteUnhandledPurchase("Once");
    ASSERT_TRUE(late);
    EXPECT_EQ(Gems(), gems + 100);
    EXPECT_EQ(Model().Categories[0].LockedTimestamp, Start + 72 * Hour) << "an ended category is left as it was";

    // Category 0 neither accepts this trigger nor is out of its pause, so Again starts in category
    // 1 and adds its 10 gems to the 100.
    ASSERT_TRUE(Packs().TryActivateCategory(TryActivateType::MainTabOpened));
    EXPECT_TRUE(Packs().CompleteUnhandledPurchase("Again"));
    EXPECT_FALSE(Packs().IsCategoryActive(1)) << "a running category ends as bought";
    EXPECT_EQ(Gems(), gems + 110);
}

TEST_F(SpecialPacksTest, TheDailyRewardComesOncePerDayFromARunningCategory) {
    EXPECT_FALSE(Packs().HasDailyRewardsToCollect());
    ASSERT_TRUE(Packs().TryActivateCategory(TryActivateType::MainMenuLoaded));
    EXPECT_TRUE(Packs().CanCollectDailyReward(0)) << "a fresh start can be collected at once";
    const int gems = Gems();
    Packs().CollectDailyReward(0);
    EXPECT_EQ(Gems(), gems + 5);
    EXPECT_FALSE(Packs().HasDailyRewardsToCollect());
    // Once runs for 48 hours, so its category is still active a day later and the reward can
    // return without a new start.
    SetNow(Start + Day);
    EXPECT_TRUE(Packs().CanCollectDailyReward(0));
}

TEST_F(SpecialPacksTest, ThePopupShowsItselfOnceADayOnTheCategoryShownLongestAgo) {
    EXPECT_FALSE(Packs().CanAutoShowPopup());
    EXPECT_EQ(Packs().GetAutoShowPreferredCategory(), -1);
    ASSERT_TRUE(Packs().TryActivateCategory(TryActivateType::MainMenuLoaded));
    ASSERT_TRUE(Packs().TryActivateCategory(TryActivateType::MainMenuLoaded));
    EXPECT_TRUE(Packs().CanAutoShowPopup());
    // Neither category has been shown yet, so their times are equal and the lower index wins.
    EXPECT_EQ(Packs().GetAutoShowPreferredCategory(), 0) << "equal times: the earlier index";
    Packs().MarkAutoShown(0);
    // The daily limit belongs to the popup as a whole: category 1 is next in line but must still
    // wait for the next day.
    EXPECT_FALSE(Packs().CanAutoShowPopup());
    EXPECT_EQ(Packs().GetAutoShowPreferredCategory(), 1);
    // Again has just run out after its 24 hours, so it is category 0, with a day left, that lets
    // the popup show.
    SetNow(Start + Day);
    EXPECT_TRUE(Packs().CanAutoShowPopup());
}

TEST_F(SpecialPacksTest, ThePreferredCategoryIsADailyRewardThenTheLastSeenThenTheFirst) {
    ASSERT_TRUE(Packs().TryActivateCategory(TryActivateType::MainMenuLoaded));
    ASSERT_TRUE(Packs().TryActivateCategory(TryActivateType::MainMenuLoaded));
    // With the reward of category 0 taken, the one still waiting in category 1 decides. Once both
    // are taken, the last selected category does.
    Packs().CollectDailyReward(0);
    EXPECT_EQ(Packs().GetPreferredCategory(), 1);
    Packs().CollectDailyReward(1);
    Packs().OnCategorySelected(1);
    EXPECT_EQ(Packs().GetPreferredCategory(), 1);
    // Index 5 names no running category, so the choice falls back to the first running one.
    Packs().OnCategorySelected(5);
    EXPECT_EQ(Packs().GetPreferredCategory(), 0);
}

TEST_F(SpecialPacksTest, TheSavedRecordKeepsLocksAndForgetsPacksThatAreNoLongerConfigured) {
    ASSERT_TRUE(Packs().TryActivateCategory(TryActivateType::MainMenuLoaded));
    ASSERT_TRUE(Packs().TryActivateCategory(TryActivateType::MainMenuLoaded));
    const Ref<PlayerProfile> same = Reloaded();
    EXPECT_EQ(same->SpecialPacks().GetActiveCategories(), (std::vector<int>{0, 1}));
    const auto& locks =
        static_cast<SpecialPacksComponent::Model&>(*same->SpecialPacks().SavedData()).PackLockedTimestamp;
    ASSERT_TRUE(locks.Contains("Once"));
    // Once has been started but not bought, and its lock is -1 already: starting a one-time pack
    // uses it up.
    EXPECT_EQ(*locks.Find("Once"), -1);
    EXPECT_EQ(*locks.Find("Again"), Start + 72 * Hour);

    // Once now belongs to no category, while a third category appears that the save has no record
    // of. Records are matched by index, so the record of category 0 stays and loses just its pack
    // id.
    Config->Categories[0].Packs = {Spare};
    Config->Categories.push_back({.ActivateTypes = {TryActivateType::MainTabOpened}, .Packs = {Spare}});
    const Ref<PlayerProfile> changed = Reloaded();
    const auto& model = static_cast<SpecialPacksComponent::Model&>(*changed->SpecialPacks().SavedData());
    ASSERT_EQ(model.Categories.size(), 3u);
    EXPECT_TRUE(model.Categories[0].PackId.empty()) << "Once has no provider any more";
    EXPECT_EQ(model.Categories[0].LockedTimestamp, Start + 72 * Hour) << "its other fields stay";
    EXPECT_FALSE(model.PackLockedTimestamp.Contains("Once"));
    EXPECT_EQ(model.Categories[1].PackId, "Again");

    // The list of records follows the configuration in both directions: it grew to three above and
    // is cut to one here.
    Config->Categories.resize(1);
    EXPECT_EQ(static_cast<SpecialPacksComponent::Model&>(*Reloaded()->SpecialPacks().SavedData()).Categories.size(),
              1u);
}

TEST_F(SpecialPacksTest, AGemsSpendBelowTheThresholdRaisesTheNotEnoughGemsFlag) {
    Config->GemsOfferShowIfLessThen = 50;
    Profile->Resources().AddGems(60, "Test");
    // At least 55 gems remain after this, above the threshold of 50. The next spend leaves exactly
    // 49, the first amount that counts as too few.
    ASSERT_TRUE(Profile->Resources().SubstractGems(5, "Test"));
    EXPECT_EQ(Profile->Prefs().GetInt("NotEnoughGemsOffer"), 0) << "still at or above the threshold";
    ASSERT_TRUE(Profile->Resources().SubstractGems(Gems() - 49, "Test"));
    EXPECT_EQ(Profile->Prefs().GetInt("NotEnoughGemsOffer"), 1);
}

TEST_F(SpecialPacksTest, AnItemPackIsMadeForEachItemOfItsRarityAndOffersOnlyAWornOne) {
    const Ref<EquipmentsConfig> equipments = New<EquipmentsConfig>();
    Ref<EquipmentItemConfig> worn;
    for (const std::string name : {"Cap", "Hood", "Crown"}) {
        const Ref<EquipmentItemConfig> helmet = New<EquipmentItemConfig>();
        helmet->SetAssetPath("Items/" + name);
        helmet->Class = EquipmentClass::Helmet;
        // The pack below sets no rarity, and the two packs made from it, for Cap and Hood, show
        // that Crown is left out as Epic.
        helmet->Rarity = name == "Crown" ? Rarity::Epic : Rarity::Common;
        equipments->Helmets.push_back(helmet);
    }
    // The items must be in the game's configuration before the profile is made, because its
    // component builds one pack for each matching item. The id joins the names of pack and item,
    // so "Gear" and "Cap" give "GearCap".
    Assets::Add("GameConfig", New<GameConfig>());
    Game::Config()->Equipments = equipments;
    const Ref<SpecialPackItemOfferConfig> gear = New<SpecialPackItemOfferConfig>();
    gear->SetAssetPath("SpecialPacks/Gear");
    gear->DurationInHours = 24;
    gear->ItemAmount = 10;
    gear->Equipped = true;
    Config->Categories = {{.ActivateTypes = {TryActivateType::MainTabOpened}, .Packs = {gear}}};
    Profile = Make(New<ProfileModel>());
    IGetCurrentPlayer::SetProfile(Profile);

    EXPECT_EQ(Packs().PacksById().size(), 2u);
    EXPECT_TRUE(Packs().PacksById().contains("GearCap"));
    ASSERT_EQ(Packs().PacksByConfig().at("Gear").size(), 2u);
    const Ref<EquipmentItem> cap = Profile->Equip().AddEquipment(equipments->Helmets[0], 1);
    EXPECT_FALSE(Packs().TryActivateCategory(TryActivateType::MainTabOpened)) << "owned but not worn";
    Profile->Equip().EquipItem(*cap, 1);
    ASSERT_TRUE(Packs().TryActivateCategory(TryActivateType::MainTabOpened));
    const Ref<SpecialPackOfferProvider> pack = Packs().GetCategoryPack(0);
    EXPECT_EQ(pack->PackId, "GearCap");
    EXPECT_EQ(pack->GetInAppPayload(), "GearCap");
    ASSERT_EQ(pack->GetRewards().size(), 1u);
    EXPECT_EQ(pack->GetRewards()[0]->Amount(), 10);
}

TEST_F(SpecialPacksTest, ASupportingGiftShowsOncePerDayWhetherOrNotItWasCollected) {
    SupportingGiftConfig::Gift gift{.Id = "Gold"};
    EXPECT_TRUE(PopupShowConditions::SupportingGift::CanShow(gift));
    // Marking stores the day of the year under a pref key that ends in the gift's id, without any
    // collection taking place. Moving on by a day makes the stored number differ, and the gift may
    // show again.
    PopupShowConditions::SupportingGift::MarkShowed(gift);
    EXPECT_FALSE(PopupShowConditions::SupportingGift::CanShow(gift));
    EXPECT_EQ(Profile->Prefs().GetInt("SupportingGiftDayGold"), TimeComponent::DayOfYear());
    SetNow(Start + Day);
    EXPECT_TRUE(PopupShowConditions::SupportingGift::CanShow(gift));
}

}
}
