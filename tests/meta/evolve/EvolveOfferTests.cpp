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

namespace game {
namespace {

/// A store that holds each purchase until the test answers it.
class HeldStore final : public Purchaser::IImplementation {
public:
    std::string Name() const override { return "TestStore"; }
    std::string GetPrice(int32_t tier) override { return std::to_string(tier) + ".00"; }
    double GetPriceValue(int32_t tier) override { return tier; }
    std::string GetIsoCurrencyCode() override { return "USD"; }
    void Buy(Ref<IPurchaseProduct> product, std::string payload, int32_t tier,
             Purchaser::CompletePurchase completePurchase) override {
        Pending = New<Purchaser::Purchase>();
        Pending->Id = product->Id();
        Pending->Tier = tier;
        Complete = std::move(completePurchase);
    }
    void CheckPendingPurchases(Callback onCompleted) override { onCompleted(); }
    std::string TermsUrl() override { return {}; }
    std::string PrivacyUrl() override { return {}; }
    Ref<IPurchaseProduct> GetProduct(const Purchaser::ProductPredicate&) override { return nullptr; }

    /// Answers the held purchase: paid, or failed.
    bool Answer(bool paid) {
        const Purchaser::CompletePurchase complete = std::move(Complete);
        return complete(paid ? Pending : nullptr);
    }

    Ref<Purchaser::Purchase> Pending;
    Purchaser::CompletePurchase Complete;
};

/// A new player with the game's own evolve offer active, and its popup open.
class EvolveOfferTest : public EngineTest {
protected:
    EvolveOfferTest() {
        Localization::LoadAtOnce();
        const Ref<PlayerProfileContainer> start = Assets::Require<PlayerProfileContainer>("InitPlayer");
        Profile = New<PlayerProfile>("Local", start->InitConfig.GetInitSave(), start->Configs);
        Profile->Load();
        IGetCurrentPlayer::SetProfile(Profile);
        Purchaser::SetImplementation(Store, true);
        Offer = Profile->Evolve().GetActiveOffer();
        Popup = UI::ShowPopup(Profile->Evolve().Config()->OfferUI);
        RunFrames();
    }
    ~EvolveOfferTest() override { IGetCurrentPlayer::SetProfile({}); }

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
    ASSERT_FALSE(Popup);
    EXPECT_TRUE(Store->Answer(true));
    RunFrames();
    EXPECT_EQ(OfferLevelsOfFirstBonus(), Offer->Bonuses.front().Levels);
    EXPECT_TRUE(ConfirmationShown());
}

}
}
