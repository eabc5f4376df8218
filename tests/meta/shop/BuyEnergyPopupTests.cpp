/*
 * Tests the energy popup with real assets: what its buttons show, what a purchase costs and gives,
 * and how daily limits and ads behave. The fixture fixes the clock, loads the starting player and
 * makes it the current profile before any popup opens. The tests then raise button clicks and
 * compare the profile's energy and gems with the labels.
 */
#include "core/services/TimeController.h"
#include "engine/format/DateTime.h"
#include "engine/scene/Scenes.h"
#include "meta/energy/EnergyComponent.h"
#include "meta/menu/ResourcesFlyEffectUI.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/PlayerProfileContainer.h"
#include "meta/profile/ProfileModel.h"
#include "meta/rewards/resources/ResourcesComponent.h"
#include "meta/shop/BuyEnergyPopup.h"
#include "presentation/localisation/Localization.h"
#include "presentation/localisation/Text.h"
#include "presentation/widgets/Button.h"
#include "support/EngineTest.h"
#include "support/ScriptedAds.h"

namespace game {
namespace {

/// The game's own energy popup over a new player of the game's own start, at a moment of the day the test sets.
class BuyEnergyPopupTest : public EngineTest {
protected:
    BuyEnergyPopupTest() {
        Localization::LoadAtOnce();
        // Half a minute before midnight UTC, so the time left until the packs refill is a known 30
        // seconds.
        SetClock(DateTime(2026, 3, 2, 23, 59, 30, DateTimeKind::Utc));
        const Ref<PlayerProfileContainer> start = Assets::Require<PlayerProfileContainer>("InitPlayer");
        Profile = New<PlayerProfile>("Local", start->InitConfig.GetInitSave(), start->Configs);
        Profile->Load();
        IGetCurrentPlayer::SetProfile(Profile);
    }
    // The clock override is static and would otherwise stay frozen for later tests.
    ~BuyEnergyPopupTest() override { DateTime::SetClock({}); }

    // Sets the local clock and the server timestamp to the same moment, so that code reading
    // either one sees the same day.
    static void SetClock(DateTime utc) {
        DateTime::SetClock([utc] { return utc; });
        TimeController::Instance().SetServerTimestamp(static_cast<int>((utc - DateTime::UnixEpoch()).TotalSeconds()));
    }

    Handle<BuyEnergyPopup> Open() const {
        return SpawnWith<BuyEnergyPopup>(R"({ "Template": "Energy/BuyEnergyPopup" })");
    }

    Ref<PlayerProfile> Profile;
};

TEST_F(BuyEnergyPopupTest, ButtonsShowTheirPacksAndBuyForGems) {
    Profile->Resources().AddGems(100, "Test");
    // The player starts with 40 energy, so this empties it and the 30 found after the purchase
    // come from the pack alone.
    ASSERT_TRUE(Profile->Energy().ConsumeEnergy(40, "Level"));
    const Handle<BuyEnergyPopup> popup = Open();
    ASSERT_EQ(popup->Buttons.size(), 2u);
    BuyEnergyPopup::ButtonInfo& gems = popup->Buttons[0];
    EXPECT_EQ(gems.Price->GetText(), "40");
    EXPECT_EQ(gems.Chances->GetText(), "3 left today");
    EXPECT_TRUE(gems.Notification->IsActiveSelf());

    // The effect must be absent before the click, or finding it afterwards would prove nothing.
    EXPECT_FALSE(Scenes::FindComponent<ResourcesFlyEffectUI>());
    gems.Button->onClick().Raise();
    EXPECT_TRUE(Scenes::FindComponent<ResourcesFlyEffectUI>()) << "the bought energy flies to its counter";
    EXPECT_EQ(Profile->Energy().GetAmount(), 30);
    // Starts with 20 gems, gains 100 and pays 40, which leaves 80.
    EXPECT_EQ(Profile->Resources().Gems(), 20 + 100 - 40);
    EXPECT_EQ(gems.Chances->GetText(), "2 left today");
}

TEST_F(BuyEnergyPopupTest, UsedUpPackKeepsItsDisabledSkinAndTellsWhenItRefills) {
    Profile->Resources().AddGems(200, "Test");
    const Handle<BuyEnergyPopup> popup = Open();
    BuyEnergyPopup::ButtonInfo& gems = popup->Buttons[0];
    for (int purchase = 0; purchase < 3; ++purchase) {
        gems.Button->onClick().Raise();
    }
    EXPECT_EQ(Profile->Energy().GetChancesLeft(0), 0);
    // A used-up pack looks disabled by its skin but still takes clicks.
    EXPECT_TRUE(gems.Button->Interactable());
    EXPECT_EQ(gems.Button->Skin, 0);
    EXPECT_FALSE(gems.Notification->IsActiveSelf());
    EXPECT_EQ(BuyEnergyPopup::SecondsToNextDay(), 30);
    gems.Button->onClick().Raise();
    // Three purchases of 30 on top of the starting 40 make 130. The fourth click adds nothing.
    EXPECT_EQ(Profile->Energy().GetAmount(), 40 + 90);
}

TEST_F(BuyEnergyPopupTest, PackWithoutTheGemsBuysNothing) {
    const Handle<BuyEnergyPopup> popup = Open();
    // The starting 20 gems don't cover the price of 40, so count, gems and effect all stay as they
    // were.
    popup->Buttons[0].Button->onClick().Raise();
    EXPECT_EQ(Profile->Energy().GetPackCount(0), 0);
    EXPECT_EQ(Profile->Resources().Gems(), 20);
    EXPECT_FALSE(Scenes::FindComponent<ResourcesFlyEffectUI>());
}

TEST_F(BuyEnergyPopupTest, AnAdWatchedToItsEndPaysItsPackThoughThePopupClosedMeanwhile) {
    const Handle<ScriptedAds> ads = ScriptedAds::Install();
    // A held ad stays on screen until Finish is called, which leaves time to close the popup in
    // between.
    ads->Held = true;
    ASSERT_TRUE(Profile->Energy().ConsumeEnergy(40, "Level"));
    const Handle<BuyEnergyPopup> popup = Open();
    popup->Buttons[1].Button->onClick().Raise();
    ASSERT_EQ(ads->Shown, 1);
    popup->Close();
    // Closing takes effect as frames run; the empty handle then shows that the popup is really
    // gone before the ad ends.
    RunFrames();
    ASSERT_FALSE(popup);
    ads->Finish();
    // The energy was emptied above, so these 10 are the ad pack's reward. It must be paid without
    // relying on the popup.
    EXPECT_EQ(Profile->Energy().GetAmount(), 10);
    EXPECT_EQ(Profile->Energy().GetPackCount(1), 1);
}

}
}
