/*
 * Runs one promo-code attempt at a time, from typed text to shown result. OnConfirm tidies the
 * input, locks the popup through IsProcessing and SetLoadingState, and hands the code to
 * PromoCodesComponent, whose callback leads to OnRedeemResult. That method unlocks the popup, then
 * either shows the error and leaves it open, or shows the rewards or a success message and closes
 * it.
 */
#include "meta/promo/PromoCodePopupUI.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/TextInput.h"
#include "meta/analytics/AnalyticsComponent.h"
#include "meta/analytics/AnalyticsConfig.h"
#include "meta/menu/UI.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/promo/PromoCodesComponent.h"
#include "meta/rewards/ReceivedRewards.h"
#include "platform/browser/Browser.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/localisation/Text.h"
#include "presentation/widgets/Button.h"
#include "presentation/widgets/InputBlockerUI.h"

namespace game {

DESCRIBE(PromoCodePopupUI, Component) {
    FIELD(CodeInput);
    FIELD(ConfirmButton);
    FIELD(MessageText).Optional();
    FIELD(ErrorText).Optional();
    FIELD(LoadingIndicator).Optional();
    METHOD(OnConfirm);
    METHOD(OnOpenDiscord);
    METHOD(OnClose);
}

void PromoCodePopupUI::WhenCreated() {
    if (LoadingIndicator) {
        LoadingIndicator->SetActive(false);
    }
    if (ErrorText) {
        ErrorText->GetSceneObject().SetActive(false);
    }
    ConfirmButton->onClick().Add(this, &PromoCodePopupUI::OnConfirm);
}

void PromoCodePopupUI::WhenDestroyed() {
    // Releases the input blocker if the popup goes away while a request is still running;
    // otherwise _blocking is false and nothing is hidden.
    SetLoadingState(false);
}

void PromoCodePopupUI::OnConfirm() {
    if (IsProcessing || !HasProfile()) {
        return;
    }
    const std::string code = PromoCodesComponent::Normalise(CodeInput->GetText());
    if (code.empty()) {
        ShowError(Localized("promo.error.empty_code"));
        return;
    }
    // Set before the request, because RedeemCode calls back at once for a code already used;
    // setting the lock afterwards would undo the unlock in OnRedeemResult.
    IsProcessing = true;
    SetLoadingState(true);
    ClearError();
    const Handle<PromoCodePopupUI> self = this;
    Profile().PromoCodes().RedeemCode(
        code, [self](bool success, const std::optional<std::string>& error, const Ref<ReceivedRewards>& rewards) {
            // The popup can be destroyed before the answer comes, so the handle is tested first.
            // Without the popup a success still goes to the rewards display, and a failure is
            // dropped.
            if (self) {
                self->OnRedeemResult(success, error, rewards);
            } else if (success) {
                UI::ShowRewards(rewards.Get());
            }
        });
}

void PromoCodePopupUI::ShowError(const std::string& message) {
    // Without an ErrorText the message goes out as a global one, so it still reaches the player.
    if (!ErrorText) {
        UI::ShowGlobalMessage(message);
        return;
    }
    ErrorText->SetText(message);
    ErrorText->GetSceneObject().SetActive(true);
}

// The blocker counts its shows, so this popup shows it at most once and hides what it showed.
void PromoCodePopupUI::SetLoadingState(bool loading) {
    if (loading && !_blocking) {
        InputBlockerUI::Show();
    } else if (!loading && _blocking) {
        InputBlockerUI::Hide();
    }
    _blocking = loading;
    if (LoadingIndicator) {
        LoadingIndicator->SetActive(loading);
    }
    if (ConfirmButton) {
        ConfirmButton->SetInteractable(!loading);
    }
    if (CodeInput) {
        CodeInput->SetInteractable(!loading);
    }
}

void PromoCodePopupUI::ClearError() {
    if (ErrorText) {
        ErrorText->GetSceneObject().SetActive(false);
    }
}

void PromoCodePopupUI::OnRedeemResult(bool success, const std::optional<std::string>& error,
                                      const Ref<ReceivedRewards>& rewards) {
    IsProcessing = false;
    SetLoadingState(false);
    if (!success) {
        ShowError(Localized(error.value_or("promo.error.unknown")));
        return;
    }
    if (rewards) {
        const Handle<PromoCodePopupUI> self = this;
        // The popup closes when this callback runs, and may be gone by then, hence the handle
        // again.
        UI::ShowRewards(rewards.Get(), Localized("promo.rewards_title"), [self] {
            if (self) {
                self->Close();
            }
        });
        return;
    }
    // A success may carry no rewards, for example when the server's rewards text is empty.
    UI::ShowGlobalMessage(Localized("promo.success"));
    Close();
}

void PromoCodePopupUI::Close() {
    Destroy(GetSceneObject());
}

void PromoCodePopupUI::OnOpenDiscord() {
    const std::string url = DiscordUrl();
    if (!url.empty()) {
        Browser::OpenUrl(url);
    }
}

std::string PromoCodePopupUI::DiscordUrl() const {
    if (!HasProfile() || !Profile().Analytic().Config()) {
        return {};
    }
    return Profile().Analytic().Config()->Discord.Url;
}

void PromoCodePopupUI::OnClose() {
    Close();
}

}
