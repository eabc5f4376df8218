/*
 * Checks what the player sees during a purchase by raising the static Purchaser notifications by
 * hand, with no back-end involved. The fixture loads the texts and the purchases configuration,
 * makes a profile current and creates the handler; the tests then read its processing screen and
 * the active popup. After a completion the tests run frames before they look for a popup.
 */
#include "engine/assets/Assets.h"
#include "engine/ui/Label.h"
#include "meta/menu/UI.h"
#include "meta/payments/PurchaseComponent.h"
#include "meta/payments/PurchaseProccessingUI.h"
#include "meta/payments/PurchaseUIHandler.h"
#include "meta/payments/PurchasingErrorPopup.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/ProfileModel.h"
#include "presentation/localisation/Localization.h"
#include "presentation/widgets/Button.h"
#include "support/EngineTest.h"

namespace game {
namespace {

/// A current profile whose books name the game's processing screen and error popup.
class PurchaseUIHandlerTest : public EngineTest {
protected:
    PurchaseUIHandlerTest() {
        Localization::LoadAtOnce();
        const Ref<PurchasesConfig> config = Assets::Load<PurchasesConfig>("Payments/PurchasesConfig");
        Profile = New<PlayerProfile>("Local", New<ProfileModel>(), ProfileConfigs{config});
        // The profile is loaded and made current before the handler exists, so whatever the
        // handler asks of the current player finds loaded books.
        Profile->Load();
        IGetCurrentPlayer::SetProfile(Profile);
        PurchaseUIHandler::CreateAndInit();
    }

    static Handle<PurchaseProccessingUI> Screen() { return PurchaseUIHandler::Instance->ProcessingUIInstance; }

    Ref<PlayerProfile> Profile;
};

TEST_F(PurchaseUIHandlerTest, OneScreenFollowsAPurchaseFromItsStartToItsEnd) {
    Purchaser::NotifyPurchaseStarted();
    const Handle<PurchaseProccessingUI> first = Screen();
    Purchaser::NotifyPurchaseStarted();
    ASSERT_TRUE(first);
    EXPECT_EQ(Screen(), first);
    // The text is read after 1.2 s, and just its first 24 characters, the length of the expected
    // phrase, so what follows the phrase is left open.
    RunSeconds(1.2f);
    EXPECT_EQ(first->Text->GetText().substr(0, 24), "Processing your purchase");
    Purchaser::NotifyPurchaseCompleted(nullptr, PurchaseErrorCode::UserCancelled);
    RunFrames();
    EXPECT_FALSE(PurchaseUIHandler::IsProcessingUIActive());
    EXPECT_FALSE(UI::ActivePopup());
}

TEST_F(PurchaseUIHandlerTest, AFailureThatTheScreensReportOpensThePopupWithItsCode) {
    Purchaser::NotifyPurchaseStarted();
    Purchaser::NotifyPurchaseCompleted(nullptr, PurchaseErrorCode::ServerValidationFailed);
    RunFrames();
    const Handle<SceneObject> popup = UI::ActivePopup();
    ASSERT_TRUE(popup);
    const Handle<PurchasingErrorPopup> error = popup->GetComponent<PurchasingErrorPopup>();
    ASSERT_TRUE(error);
    EXPECT_EQ(error->ErrorCodeText->GetText(), "Error: ServerValidationFailed");
}

TEST_F(PurchaseUIHandlerTest, ThePlayersOwnEndingsOpenNoPopup) {
    // Each pass raises its own start, so the loop also shows that the handler can serve another
    // purchase after each of these endings.
    for (PurchaseErrorCode code : {PurchaseErrorCode::None, PurchaseErrorCode::UserCancelled,
                                   PurchaseErrorCode::WrongEmail, PurchaseErrorCode::NotFound}) {
        Purchaser::NotifyPurchaseStarted();
        Purchaser::NotifyPurchaseCompleted(nullptr, code);
        RunFrames();
        EXPECT_FALSE(UI::ActivePopup()) << PurchasingErrorPopup::CodeName(code);
        EXPECT_FALSE(PurchaseUIHandler::IsProcessingUIActive());
    }
}

TEST_F(PurchaseUIHandlerTest, TwoTimeoutsAddTwoCancelsThatOnePressRuns) {
    Purchaser::NotifyPurchaseStarted();
    RunFrames();
    int cancelled = 0;
    Purchaser::NotifyPurchaseTimeout([&] { ++cancelled; });
    Purchaser::NotifyPurchaseTimeout([&] { ++cancelled; });
    ASSERT_TRUE(Screen()->CancelPurchase->GetSceneObject().IsActiveSelf());
    Screen()->OnCancelPressed();
    EXPECT_EQ(cancelled, 2);
    EXPECT_FALSE(Screen()->CancelPurchase->GetSceneObject().IsActiveSelf());
    // The first press has used up both actions, so a second press must leave the count at 2.
    Screen()->OnCancelPressed();
    EXPECT_EQ(cancelled, 2);
}

TEST_F(PurchaseUIHandlerTest, ATimeoutWithoutAScreenCannotBeCancelled) {
    int cancelled = 0;
    // No start was raised, so there is no screen to hold the action, and the action must not run
    // by itself either.
    Purchaser::NotifyPurchaseTimeout([&] { ++cancelled; });
    EXPECT_FALSE(PurchaseUIHandler::IsProcessingUIActive());
    EXPECT_EQ(cancelled, 0);
}

}
}
