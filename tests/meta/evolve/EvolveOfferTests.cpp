/*
 * Follows a purchase from the evolve offer popup to the added bonus levels and the confirmation
 * popup. The fixture loads the game's own starting profile, makes it current, puts a store in
 * place whose payments wait for the test's answer, and then opens the popup. Tests start a
 * purchase, answer it at a moment of their choosing and run frames before looking at the screen.
 */
#include "engine/scene/SceneObject.h"
#include "meta/evolve/EvolveComponent.h"
#include "meta/evolve/EvolveConfig.h"
#include "meta/evolve/EvolveOfferConfirmUI.h"
#include "meta/evolve/EvolveOfferUI.h"
#include "meta/menu/UI.h"
#include "meta/payments/Purchaser.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/PlayerProfileContainer.h"
#include "meta/profile/ProfileModel.h"
#include "presentation/localisation/Localization.h"
#include "support/EngineTest.h"
#include "support/HeldStore.h"

namespace game {
namespace {

/// A new player with the game's own evolve offer active, and its popup open.
class EvolveOfferTest : public EngineTest {
protected:
    EvolveOfferTest() {
        Localization::LoadAtOnce();
        const Ref<PlayerProfileContainer> start = Assets::Require<PlayerProfileContainer>("InitPlayer");
        Profile = New<PlayerProfile>("Local", start->InitConfig.GetInitSave(), start->Configs);
        Profile->Load();
        IGetCurrentPlayer::SetProfile(Profile);
        // Set before the popup opens, so that its purchases go to the held store.
        Purchaser::SetImplementation(Store, true);
        // Kept from the start, because a bought offer may no longer be the active one when its
        // levels are checked.
        Offer = Profile->Evolve().GetActiveOffer();
        Popup = UI::ShowPopup(Profile->Evolve().Config()->OfferUI);
        RunFrames();
    }
    ~EvolveOfferTest() override { IGetCurrentPlayer::SetProfile({}); }

    // Looks at the topmost popup only, and an empty handle counts as not shown.
    static bool ConfirmationShown() {
        const Handle<SceneObject> top = UI::ActivePopup();
        return top && top->GetComponent<EvolveOfferConfirmUI>();
    }

    int32_t OfferLevelsOfFirstBonus() const {
        return Profile->Evolve().GetBonusOfferLevels(Offer->Bonuses.front().Bonus->Id);
    }

    Ref<HeldStore> Store = New<HeldStore>();
    Ref<PlayerProfile> Profile;
    Ref<EvolveOfferConfig> Offer;
    Handle<EvolveOfferUI> Popup;
};

TEST_F(EvolveOfferTest, APaidOfferAddsItsLevelsShowsTheConfirmationAndClosesThePopup) {
    ASSERT_TRUE(Offer);
    ASSERT_TRUE(Popup);
    Popup->BuyOffer();
    // The returned true shows that a payment was really waiting; the argument decides whether it
    // succeeds.
    EXPECT_TRUE(Store->Answer(false));
    RunFrames();
    EXPECT_EQ(OfferLevelsOfFirstBonus(), 0);
    EXPECT_TRUE(Popup) << "a failed payment leaves the offer on screen";

    Popup->BuyOffer();
    EXPECT_TRUE(Store->Answer(true));
    RunFrames();
    EXPECT_EQ(OfferLevelsOfFirstBonus(), Offer->Bonuses.front().Levels);
    EXPECT_FALSE(Popup);
    EXPECT_TRUE(ConfirmationShown());
}

// The payment page can outlive the popup: what was paid for is still added and confirmed.
TEST_F(EvolveOfferTest, APaymentThatOutlivesThePopupStillAddsTheLevels) {
    ASSERT_TRUE(Popup);
    Popup->BuyOffer();
    Popup->Close();
    RunFrames();
    // The handle turns empty once the popup is gone, while the payment is still unanswered. The
    // answer below therefore has to work without the popup.
    ASSERT_FALSE(Popup);
    EXPECT_TRUE(Store->Answer(true));
    RunFrames();
    EXPECT_EQ(OfferLevelsOfFirstBonus(), Offer->Bonuses.front().Levels);
    EXPECT_TRUE(ConfirmationShown());
}

}
}
