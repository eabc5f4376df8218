/*
 * Shows the start popup of one stage mode and passes the button taps on to that mode, which
 * supplies the tickets, rewards and rules. WhenCreated() wires the buttons, then Init() must
 * supply the mode; until then RefreshUI() and the button handlers do nothing. A successful ad, a
 * completed purchase and a fast completion all end in RefreshUI(), which redraws the popup from
 * the mode's state. RefreshTime() runs its own countdown between those redraws.
 */
#include "meta/campaign/stage_modes/AlternativeModesStartUI.h"

#include "battle/units/unit/HeorStatsStringExtensions.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Loop.h"
#include "engine/ui/Image.h"
#include "meta/campaign/main_chain/MainChainComponent.h"
#include "meta/campaign/stage_modes/IStageModeComponent.h"
#include "meta/menu/BuyResourceUI.h"
#include "meta/menu/ItemListUI.h"
#include "meta/menu/UI.h"
#include "meta/rewards/kinds/ResourceReward.h"
#include "meta/rewards/resources/MetaResourceConfig.h"
#include "meta/shop/IPrice.h"
#include "presentation/localisation/ConvertToRemainTimeStringExtenstion.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/localisation/Text.h"
#include "presentation/widgets/Button.h"

namespace game {

DESCRIBE(AlternativeModesStartUI, Component) {
    FIELD(CaptionText).Optional();
    FIELD(Image).Optional();
    FIELD(ItemListUI).Optional();
    FIELD(StartButton);
    FIELD(StartButtonForceInteractable).Optional();
    FIELD(StartButtonText);
    FIELD(CantStartMessage).Optional();
    FIELD(AdsStartButton).Optional();
    FIELD(RemainText).Optional();
    FIELD(FastCompleteButton).Optional();
    FIELD(StageText).Optional();
    FIELD(TicketIcon).Optional();
    FIELD(PowerText).Optional();
    FIELD(BuyTicketsButton).Optional();
    FIELD(BuyTicketsPopup).Optional();
    METHOD(StartLevel);
    METHOD(GetTicketByAds);
    METHOD(FastComplete);
    METHOD(BuyTickets);
}

namespace {

template <class T>
void ShowIf(const Handle<T>& view, bool shown) {
    if (view) {
        view->GetSceneObject().SetActive(shown);
    }
}

}

void AlternativeModesStartUI::WhenCreated() {
    StartButton->onClick().Add(this, &AlternativeModesStartUI::StartLevel);
    if (AdsStartButton) {
        AdsStartButton->onClick().Add(this, &AlternativeModesStartUI::GetTicketByAds);
    }
    if (FastCompleteButton) {
        FastCompleteButton->onClick().Add(this, &AlternativeModesStartUI::FastComplete);
    }
    if (BuyTicketsButton) {
        BuyTicketsButton->onClick().Add(this, &AlternativeModesStartUI::BuyTickets);
    }
}

void AlternativeModesStartUI::Init(IStageModeComponent& mode) {
    _mode = Handle<IStageModeComponent>(&mode);
    RefreshUI();
}

void AlternativeModesStartUI::RefreshUI() {
    if (!_mode || IsDestroyed()) {
        return;
    }
    IStageModeComponent& mode = *_mode;
    const bool canStart = mode.CanStart();
    const bool canAds = mode.CanGetTicketByAds(false);
    if (CaptionText) {
        CaptionText->SetText(mode.LevelCaption());
    }
    if (Image && mode.StartUIImage()) {
        Image->SetSprite(mode.StartUIImage());
    }
    if (TicketIcon && mode.Ticket()) {
        TicketIcon->SetSprite(mode.Ticket()->Icon);
    }
    if (StageText) {
        StageText->SetText(std::to_string(mode.Stage()));
    }
    // Fast completion is offered from stage 2 on, and only while the mode can start.
    ShowIf(FastCompleteButton, mode.Stage() > 1 && canStart);
    // If the mode cannot start but an ad can give a ticket, the ads button replaces the start
    // button. With no ad to offer, the start button stays, as its text carries the countdown.
    const bool adsOnly = canAds && !canStart;
    ShowIf(StartButton, !adsOnly);
    // A forced button stays tappable when the mode cannot start, so that StartLevel() can show
    // CantStartMessage.
    StartButton->SetInteractable(canStart || StartButtonForceInteractable);
    ShowIf(AdsStartButton, adsOnly);
    // Buying can be offered beside the ads button, as this test ignores canAds.
    ShowIf(BuyTicketsButton, !canStart && CanBuyTickets());
    RefreshTime();
    if (RemainText) {
        RemainText->SetText(std::to_string(mode.GetTickets()) + "/" + std::to_string(mode.FreeAttempts()));
    }
    if (ItemListUI) {
        const std::vector<Ref<IReward>> rewards = mode.GetRewards();
        ItemListUI->GetSceneObject().SetActive(!rewards.empty());
        ItemListUI->Init(rewards, true);
    }
    if (PowerText) {
        const float enemyPower = mode.GetScaleConfig().PowerUI;
        PowerText->SetText(HeorStatsStringExtensions::ToPowerString(enemyPower));
        UI::SetEnemyPowerColor(*PowerText, static_cast<float>(MainChainComponent::HeroPower()), enemyPower);
    }
}

/// While the mode cannot start, the button counts down to the next refilled ticket, once a second.
void AlternativeModesStartUI::RefreshTime() {
    // RefreshUI() also calls this method, so a pending call is cancelled first; otherwise each
    // refresh would add another countdown beside the old one.
    CancelCall(&AlternativeModesStartUI::RefreshTime);
    if (!_mode) {
        return;
    }
    if (_mode->CanStart()) {
        StartButtonText->SetText(Localized("common.start_button"));
        return;
    }
    const int remain = _mode->GetRefillRemainTime();
    StartButtonText->SetText(ConvertToRemainTimeStringExtenstion::ConvertToRemainTimeString(remain));
    CallAfter(1.0f, &AlternativeModesStartUI::RefreshTime);
}

/// The battle's load destroys this popup, so the mode starts on the next frame.
void AlternativeModesStartUI::StartLevel() {
    if (!_mode) {
        return;
    }
    // Tested again on the tap, because a forced button can be tapped when the mode cannot start;
    // with an empty message the tap stays silent.
    if (!_mode->CanStart()) {
        if (!CantStartMessage.empty()) {
            UI::ShowGlobalMessage(Localized(CantStartMessage));
        }
        return;
    }
    // The lambda captures the mode's handle and not the popup, which it can outlive, and tests the
    // handle before use.
    Loop::Post([mode = _mode] {
        if (mode) {
            mode->Start();
        }
    });
}

void AlternativeModesStartUI::GetTicketByAds() {
    if (!_mode || !_mode->CanGetTicketByAds(true)) {
        return;
    }
    // The ad can end after the popup has closed, hence the handle; without success the popup stays
    // as it was.
    _mode->GetTicketByAds([popup = Handle<AlternativeModesStartUI>(this)](bool success) {
        if (success && popup) {
            popup->RefreshUI();
        }
    });
}

void AlternativeModesStartUI::FastComplete() {
    if (!_mode || !_mode->CanStart()) {
        return;
    }
    _mode->FastComplete();
    RefreshUI();
}

// RefreshUI() and BuyTickets() share this test, so the button shows only where the purchase has
// all it needs: a popup, a ticket resource and a price.
bool AlternativeModesStartUI::CanBuyTickets() const {
    return _mode && BuyTicketsPopup && _mode->Ticket() && _mode->TicketPrice();
}

void AlternativeModesStartUI::BuyTickets() {
    if (!CanBuyTickets()) {
        return;
    }
    const Handle<BuyResourceUI> picker = UI::ShowPopup(BuyTicketsPopup);
    if (!picker) {
        return;
    }
    const Ref<IReward> ticket = New<ResourceReward>(Ref<MetaResourceConfig>(_mode->Ticket()), 1.0f);
    // The callback and the source are set before Init(), so that they are in place when the picker
    // starts. This popup may close before the purchase ends, so the callback tests its handle.
    picker->OnBuyCompleted = [popup = Handle<AlternativeModesStartUI>(this)] {
        if (popup) {
            popup->RefreshUI();
        }
    };
    picker->BuySource = _mode->TicketsBuySource();
    picker->Init(ticket, _mode->TicketPrice(), 1);
}

void AlternativeModesStartUI::Close() {
    Destroy(Handle<SceneObject>(&GetSceneObject()));
}

}
