/*
 * Checks what the menu shows and pays out around a tower-defence run: the badge, the event button,
 * the unseen-coins announcement, the event gates and the pack popup, plus the payload that returns
 * gems as compensation. Most tests share one event config and one profile from the fixture and
 * read the run through Turrhold(). A run that is on the schedule still counts as inactive until
 * something refreshes the event, so the order of RefreshEventActivity and the checks matters
 * throughout.
 */
#include "modes/tower_defence/TurrholdLaunchTest.h"

#include "core/services/TimeController.h"
#include "engine/scene/SceneObject.h"
#include "meta/events/buttons/EventPackElementUI.h"
#include "meta/events/buttons/EventPackUI.h"
#include "meta/gates/FeatureConditions.h"
#include "meta/gates/FeatureConfig.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/quests/tutorials/FeatureQuestConditions.h"
#include "meta/rewards/kinds/GemsReward.h"
#include "meta/rewards/resources/MetaResourceKinds.h"
#include "meta/rewards/resources/MetaResourcesConfig.h"
#include "meta/rewards/resources/ResourcesComponent.h"
#include "meta/shop/EventShopItemConfig.h"
#include "meta/shop/PriceConsumeType.h"
#include "meta/shop/ShopItemConfig.h"
#include "modes/tower_defence/menu/TurrholdButtonDelegate.h"
#include "modes/tower_defence/menu/TurrholdCompensationProvider.h"
#include "modes/tower_defence/menu/TurrholdEventAvailableDelegate.h"
#include "modes/tower_defence/menu/TurrholdMainScreenResourcesReceiverDelegate.h"
#include "modes/tower_defence/menu/TurrholdNotification.h"
#include "modes/tower_defence/menu/TurrholdPackDelegate.h"
#include "modes/tower_defence/state/TurrholdComponent.h"
#include "presentation/localisation/ConvertToRemainTimeStringExtenstion.h"
#include "presentation/localisation/Localization.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "support/EngineTest.h"

namespace game {
namespace {

TEST(TurrholdCompensationProviderTest, ThePayloadCarriesTheGemsBack) {
    TurrholdCompensationProvider provider;
    // The payload is written and read back by the same provider, so the exact JSON is pinned too:
    // payloads stored under this key have to stay readable.
    const std::string payload = TurrholdCompensationProvider::Data::ToJsonFrom(21);
    EXPECT_EQ(payload, R"({"Gems":21})");
    const RewardList rewards = provider.GetRewards(payload, true);
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_EQ(rewards[0]->Id(), GemsReward().Id());
    EXPECT_EQ(rewards[0]->Amount(), 21);
    EXPECT_EQ(provider.Source(), "Turrhold");
}

class TurrholdCompensationPayloadTest : public EngineTest {};

TEST_F(TurrholdCompensationPayloadTest, APayloadWithoutPositiveGemsPaysNothing) {
    TurrholdCompensationProvider provider;
    // These parse well but hold zero, negative or no gems, and they simply give an empty reward
    // list.
    for (const char* payload : {R"({"Gems":0})", R"({"Gems":-5})", R"({})"}) {
        EXPECT_TRUE(provider.GetRewards(payload, true).empty()) << payload;
    }
    // These are not JSON, or JSON of the wrong shape: an array instead of an object, a text
    // instead of a number. They pay nothing either but also report an error, which is taken inside
    // the loop so that each payload has to raise its own.
    for (const char* payload : {"", "not json", R"([1, 2])", R"({"Gems":"many"})"}) {
        EXPECT_TRUE(provider.GetRewards(payload, true).empty()) << payload;
        EXPECT_TRUE(TakeError("A tower-defence compensation that does not read")) << payload;
    }
}

/// A current profile whose tower-defence run is active, with a notification threshold of 10 coins.
class TurrholdMenuTest : public TurrholdLaunchTest {
protected:
    TurrholdMenuTest() {
        // The Wallet member declared below is already built here, because member initialisers run
        // before the constructor's body.
        Event->NotificationCoinsCount = 10;
        MakeProfile({Event, Wallet});
    }

    Ref<MetaResourcesConfig> Wallet = New<MetaResourcesConfig>();
};

TEST_F(TurrholdMenuTest, TheBadgeShowsFromTheThresholdOrForTheDailyGift) {
    TurrholdNotification badge;
    EXPECT_TRUE(badge.IsMet()) << "the badge's own refresh starts the run, whose daily gift waits";
    // With the gift collected only the coins can light the badge. The threshold is inclusive: 9
    // coins are not enough for 10, and one more is.
    Turrhold().CollectShopPackDailyGift();
    EXPECT_FALSE(badge.IsMet()) << "no coins and no gift";
    Turrhold().AddCoins(9);
    EXPECT_FALSE(badge.IsMet());
    Turrhold().AddCoins(1);
    EXPECT_TRUE(badge.IsMet());
}

TEST_F(TurrholdMenuTest, ALockedFeatureShowsNoBadgeWhateverTheCoins) {
    // The run is started and the coins are put well above the threshold of 10, so the locked
    // feature is the only reason left for hiding the badge and the pack.
    Turrhold().RefreshEventActivity();
    Event->Feature = New<FeatureConfig>();
    // A Not without an inner condition is used as a condition that is not met, which keeps the
    // feature locked.
    Event->Feature->UnlockCondition = New<FeatureConfig::Not>();
    Turrhold().AddCoins(100);
    EXPECT_FALSE(TurrholdNotification().IsMet());
    EXPECT_FALSE(TurrholdPackDelegate().NeedShowPack());
}

TEST_F(TurrholdMenuTest, TheButtonCountsDownTheRunAndSaysWhenItIsOver) {
    Localization::LoadAtOnce();
    TurrholdButtonDelegate button;
    EXPECT_FALSE(button.IsButtonVisible());
    // The button stays hidden until its own refresh has picked up the scheduled run.
    button.RefreshEvent();
    EXPECT_TRUE(button.IsButtonVisible());
    EXPECT_EQ(button.GetTimerText(), ConvertToRemainTimeStringExtenstion::ConvertToRemainTimeString(99900));
    // The run has 99900 s left at Now, so it ends at Now - 100 + 100000. The clock is set to
    // exactly that second, which already counts as finished.
    TimeController::Instance().SetServerTimestamp(Now - 100 + 100000);
    RunFrames();
    EXPECT_EQ(button.GetTimerText(), Localized("common.finished"));
    EXPECT_FALSE(button.IsButtonVisible());
}

TEST_F(TurrholdMenuTest, TheMainScreenAnnouncesUnseenCoinsOnlyWhileTheRunIsActive) {
    TurrholdMainScreenResourcesReceiverDelegate receiver;
    EXPECT_EQ(receiver.Priority(), 8);
    Turrhold().NotSeenCoins = 12;
    EXPECT_EQ(receiver.AddAmount(), 0) << "inactive";
    Turrhold().RefreshEventActivity();
    // The amount is set again after the refresh, so the check does not depend on whether starting
    // a run keeps the earlier value.
    Turrhold().NotSeenCoins = 12;
    EXPECT_EQ(receiver.AddAmount(), 12);
    receiver.MarkSeen();
    EXPECT_EQ(receiver.AddAmount(), 0);
}

TEST_F(TurrholdMenuTest, GatesAndQuestsAskTheEventsProbe) {
    FeatureConfig::EventActive gate;
    QuestConditions::EventActive quest;
    FeatureConfig::EventAvailable available;
    EXPECT_FALSE(gate.IsAvailable()) << "without a probe, never";
    gate.Event = New<TurrholdEventAvailableDelegate>();
    quest.Event = New<TurrholdEventAvailableDelegate>();
    available.Event = New<TurrholdEventAvailableDelegate>();
    // The same probe answers two questions: EventAvailable asks whether the schedule has a run
    // now, while the gate and the quest ask whether a run has been activated. Only the refresh
    // below makes the second answer true.
    EXPECT_TRUE(available.IsAvailable()) << "a run is on the schedule now";
    EXPECT_FALSE(gate.IsAvailable()) << "but none was activated yet";
    EXPECT_FALSE(quest.IsMet());
    Turrhold().RefreshEventActivity();
    EXPECT_TRUE(gate.IsAvailable());
    EXPECT_TRUE(quest.IsMet());
}

/// A pack item named after its asset, sold for real money at tier 2, with one purchase a run.
Ref<EventShopItemConfig> PaidItem(const std::string& name) {
    Ref<EventShopItemConfig> item = New<EventShopItemConfig>();
    item->SetAssetPath("Events/" + name);
    // One CompletePurchase therefore uses the item up, which the popup test relies on to take it
    // off sale.
    item->PurchaseCount = 1;
    Ref<ShopItemConfig::InAppTier> price = New<ShopItemConfig::InAppTier>();
    price->Tier = 2;
    item->Price = price;
    item->Rewards = {New<GemsReward>(10)};
    return item;
}

TEST_F(TurrholdMenuTest, ThePackPopupShowsTheItemsThatStillSellAndTheGiftOnce) {
    Localization::LoadAtOnce();
    const Ref<EventShopItemConfig> first = PaidItem("First");
    const Ref<EventShopItemConfig> second = PaidItem("Second");
    Event->Packs = {{.Items = {first, second}}};
    Event->PackDailyGift = New<GemsReward>(5);
    Turrhold().RefreshEventActivity();
    // The purchase is made after the run has started and before the popup is spawned, so the popup
    // fills its cards with the first item already sold out.
    first->CompletePurchase(PriceConsumeType::InApp);

    const Handle<EventPackUI> popup = SpawnWith<EventPackUI>(R"({ "Template": "Events/TurrholdPackPopup" })");
    RunFrames();
    const auto shownCards = [&popup] {
        int shown = 0;
        // The popup may hold empty handles or cards that are switched off; only existing, active
        // cards are counted.
        for (const Handle<EventPackElementUI>& card : popup->Items) {
            shown += card && card->GetSceneObject().IsActiveSelf() ? 1 : 0;
        }
        return shown;
    };
    EXPECT_EQ(shownCards(), 1) << "the first item has no purchase left";
    ASSERT_FALSE(popup->Items.empty());
    // The item still on sale moves up into the first card, so a sold-out one leaves no gap at the
    // front.
    EXPECT_EQ(popup->Items[0]->Item, second);
    EXPECT_TRUE(popup->GiftContainer->IsActiveSelf());

    // The gems held beforehand serve as the baseline. Both later checks expect the same sum, the
    // baseline plus 5, so a second payout would show.
    const int gems = Profile->Resources().Gems();
    popup->CollectGift();
    EXPECT_EQ(Profile->Resources().Gems(), gems + 5);
    EXPECT_FALSE(popup->GiftContainer->IsActiveSelf()) << "taken for today";
    popup->CollectGift();
    EXPECT_EQ(Profile->Resources().Gems(), gems + 5) << "a second tap finds no gift";
}

}
}
