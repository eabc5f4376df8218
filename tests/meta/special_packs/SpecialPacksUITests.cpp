/*
 * Checks the special packs popup together with the component and the store behind it. The fixture
 * loads the texts, builds a player from the game's own starting asset and starts two categories
 * with named packs, so the content does not hang on a draw. The store holds a payment until Answer
 * is called, which lets a test close the popup or move the clock in between. Frames are run after
 * opening, paying or destroying, before the popup is checked.
 */
#include "core/services/TimeController.h"
#include "engine/format/DateTime.h"
#include "meta/menu/UI.h"
#include "meta/payments/Purchaser.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/PlayerProfileContainer.h"
#include "meta/profile/ProfileModel.h"
#include "meta/rewards/resources/ResourcesComponent.h"
#include "meta/special_packs/SpecialPacksCategoryUI.h"
#include "meta/special_packs/SpecialPacksComponent.h"
#include "meta/special_packs/SpecialPacksTabUI.h"
#include "meta/special_packs/SpecialPacksUI.h"
#include "presentation/localisation/Localization.h"
#include "presentation/localisation/Text.h"
#include "support/EngineTest.h"
#include "support/HeldStore.h"
#include "support/PlayerClock.h"

namespace game {
namespace {

/// The game's own special packs over a new player, with the starter and the gear categories running.
class SpecialPacksUITest : public EngineTest, protected PlayerClock {
protected:
    SpecialPacksUITest() {
        // The tests compare displayed texts such as "Gear pack", so the localisation has to be
        // loaded before a popup is opened.
        Localization::LoadAtOnce();
        SetNow(Start);
        const Ref<PlayerProfileContainer> start = Assets::Require<PlayerProfileContainer>("InitPlayer");
        Profile = New<PlayerProfile>("Local", start->InitConfig.GetInitSave(), start->Configs);
        Profile->Load();
        IGetCurrentPlayer::SetProfile(Profile);
        Purchaser::SetImplementation(Store, true);
        Packs().ActivateCategory(0, "SpecialStarterPack");
        Packs().ActivateCategory(1, "SpecialGearPackCrowbar");
    }

    SpecialPacksComponent& Packs() const { return Profile->SpecialPacks(); }

    Ref<HeldStore> Store = New<HeldStore>();
    Ref<PlayerProfile> Profile;
};

TEST_F(SpecialPacksUITest, ThePopupShowsATabPerRunningCategoryAndThePreferredPanel) {
    // Taking the reward of category 0 leaves the one of category 1 waiting. The index -1 leaves
    // the choice to the popup, which therefore opens on category 1.
    Packs().CollectDailyReward(0);
    const Handle<SpecialPacksUI> popup = UI::OpenSpecialPacks(-1);
    ASSERT_TRUE(popup);
    RunFrames();
    EXPECT_TRUE(popup->TabsSelectorContainer->IsActiveSelf());
    EXPECT_EQ(popup->TabsByCategoryIndex.size(), 2u);
    EXPECT_EQ(popup->ActiveCategoryIndex, 1) << "the category whose daily reward waits";
    EXPECT_EQ(popup->CategoryUi->Title->GetText(), "Gear pack");
    EXPECT_EQ(popup->CategoryUi->PriceText->GetText(), "3.00");
    EXPECT_TRUE(Packs().IsPopupVisible());
    Destroy(popup->GetSceneObject());
    RunFrames();
    EXPECT_FALSE(Packs().IsPopupVisible());
}

TEST_F(SpecialPacksUITest, AFailedPurchaseChangesNothingAndAPaidOneRebuildsTheTabs) {
    const Handle<SpecialPacksUI> popup = UI::OpenSpecialPacks(0);
    RunFrames();
    const int gems = Profile->Resources().Gems();
    popup->PurchasePack(0);
    // A refused payment leaves both the gems and the category alone, so the same pack can be
    // bought again just below.
    Store->Answer(false);
    EXPECT_TRUE(Packs().IsCategoryActive(0));
    EXPECT_EQ(Profile->Resources().Gems(), gems);

    popup->PurchasePack(0);
    // The payload is the pack's id, not the category's index, so the pack can still be found once
    // its category has ended.
    EXPECT_EQ(Store->Pending->Payload, "SpecialStarterPack");
    Store->Answer(true);
    RunFrames();
    EXPECT_EQ(Profile->Resources().Gems(), gems + 500);
    ASSERT_TRUE(popup);
    EXPECT_FALSE(popup->TabsSelectorContainer->IsActiveSelf()) << "one category is left";
    EXPECT_EQ(popup->ActiveCategoryIndex, 1);

    popup->PurchasePack(1);
    // No category runs after this purchase, so the popup closes itself and the handle to it turns
    // false.
    Store->Answer(true);
    RunFrames();
    EXPECT_FALSE(popup) << "the last pack bought closes the popup";
}

// The payment can finish after the popup closed and the category ran out: the pack bought is still granted.
TEST_F(SpecialPacksUITest, APaymentThatOutlivesThePopupAndTheCategoryStillGrantsThePack) {
    const Handle<SpecialPacksUI> popup = UI::OpenSpecialPacks(0);
    RunFrames();
    const int gems = Profile->Resources().Gems();
    popup->PurchasePack(0);
    // The payment is still pending here. The popup must be gone before the clock moves, since an
    // open popup would keep the category from ending.
    Destroy(popup->GetSceneObject());
    RunFrames();
    SetNow(Start + 49 * 3600);
    ASSERT_FALSE(Packs().IsCategoryActive(0));
    Store->Answer(true);
    EXPECT_EQ(Profile->Resources().Gems(), gems + 500);
}

TEST_F(SpecialPacksUITest, ARunOutCategoryStillSellsWhileThePopupIsOpen) {
    const Handle<SpecialPacksUI> popup = UI::OpenSpecialPacks(0);
    RunFrames();
    SetNow(Start + 49 * 3600);
    // The popup is open, so the category stays active past its time. Only the label changes, and
    // it is refreshed by hand here instead of by running frames.
    popup->CategoryUi->RefreshRemainTime();
    EXPECT_EQ(popup->CategoryUi->RemainTime->GetText(), "Finished");
    EXPECT_TRUE(Packs().IsCategoryActive(0));
}

}
}
