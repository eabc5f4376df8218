#include "meta/events/roulette_shooting/RouletteShootingUI.h"

#include "core/routines/RoutineHelper.h"
#include "engine/format/Format.h"
#include "engine/math/Random.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "meta/events/roulette_shooting/RouletteShootingAttemptItemsListUI.h"
#include "meta/events/roulette_shooting/RouletteShootingRewardUI.h"
#include "meta/menu/SelectRewardUI.h"
#include "meta/menu/UI.h"
#include "meta/menu/VisualConfig.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/rewards/ReceivedRewards.h"
#include "meta/rewards/RewardsExtension.h"
#include "presentation/audio/SoundFx.h"
#include "presentation/localisation/ConvertToRemainTimeStringExtenstion.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/localisation/PriceColorExtension.h"
#include "presentation/localisation/Text.h"
#include "presentation/widgets/Button.h"
#include "presentation/widgets/ButtonSwitch.h"
#include "presentation/widgets/ModalWindow.h"

#include <algorithm>

namespace game {

DESCRIBE(RouletteShootingUI, Component) {
    FIELD(ModalWindow);
    FIELD(CloseButtons).Optional();
    FIELD(TimerText);
    FIELD(ChipsAmountText);
    FIELD(RewardUisContainer);
    FIELD(MainRewardAttemptsText);
    FIELD(AttemptItemsListUi);
    FIELD(SpinFreeContainer);
    FIELD(SpinFreeButton);
    FIELD(SpinAttemptsText);
    FIELD(SpinChipsContainer);
    FIELD(SpinChipsButton);
    FIELD(SpinChipsButtonText);
    FIELD(ShopButton);
    FIELD(ChangeRewardButton);
    FIELD(SkipAnimationsButton);
    FIELD(TargetCenter).Optional();
    FIELD(StartAngle).Optional();
    FIELD(Radius).Optional();
    FIELD(EditorSectorCount).Optional();
    FIELD(FirstShotDelay).Optional();
    FIELD(ShotIntervalMin).Optional();
    FIELD(ShotIntervalMax).Optional();
    FIELD(ShotMarkDelay).Optional();
    FIELD(ResultDelay).Optional();
    FIELD(ShotSoundFx).Optional();
    FIELD(InputBlockers).Optional();
    FIELD(DoubleTapInterval).Optional();
    FIELD(DoubleTapButtons).Optional();
    METHOD(PerformFreeShots);
    METHOD(PerformChipsShots);
    METHOD(OpenShopPopup);
    METHOD(OpenChangeRewardPopup);
    METHOD(SwitchSkipAnimations);
    METHOD(ProcessDoubleTap);
    METHOD(CancelDoubleTap);
    METHOD(Close);
}

// --- Life of the screen ---------------------------------------------------------------------------------------------

void RouletteShootingUI::WhenCreated() {
    RewardUis = RewardUisContainer->GetComponentsInChildren<RouletteShootingRewardUI>(Inactive::Include);
    Profile().RouletteShooting().OnPopupOpened();
    DoubleTap.Interval = DoubleTapInterval;
    SpinFreeButton->onClick().Add(this, &RouletteShootingUI::PerformFreeShots);
    SpinChipsButton->onClick().Add(this, &RouletteShootingUI::PerformChipsShots);
    ShopButton->onClick().Add(this, &RouletteShootingUI::OpenShopPopup);
    ChangeRewardButton->onClick().Add(this, &RouletteShootingUI::OpenChangeRewardPopup);
    SkipAnimationsButton->onClick().Add(this, &RouletteShootingUI::SwitchSkipAnimations);
    for (const Handle<game::Button>& button : CloseButtons) {
        button->onClick().Add(this, &RouletteShootingUI::Close);
    }
    for (const Handle<game::Button>& button : DoubleTapButtons) {
        button->onClick().Add(this, &RouletteShootingUI::ProcessDoubleTap);
    }
    UI::OnPopupClosed.Add(this, &RouletteShootingUI::RefreshAll);
}

void RouletteShootingUI::WhenStarted() {
    RefreshAll();
    AttemptItemsListUi->ScrollToNotCollectedReward();
}

void RouletteShootingUI::WhenDestroyed() {
    if (HasProfile()) {
        Profile().RouletteShooting().OnPopupClosed();
    }
    UI::OnPopupClosed.Remove(this, &RouletteShootingUI::RefreshAll);
}

void RouletteShootingUI::EachFrame() {
    const bool locked = InteractionLocked();
    for (const Handle<SceneObject>& blocker : InputBlockers) {
        blocker->SetActive(locked);
    }
    DoubleTap.Tick(engine::Time::UnscaledDelta());
    StepShotAnimation(engine::Time::Delta());
    RefreshTimer();
}

// --- Refreshing -----------------------------------------------------------------------------------------------------

void RouletteShootingUI::RefreshAll() {
    if (!HasProfile()) {
        return;
    }
    RouletteShootingComponent& event = Profile().RouletteShooting();
    const std::vector<RouletteShootingConfig::ShootingSectorData> sectors = event.GetSectors();
    const std::size_t shown = std::min(sectors.size(), RewardUis.size());
    for (std::size_t index = 0; index < shown; ++index) {
        RewardUis[index]->SetTo(sectors[index]);
    }
    MainRewardAttemptsText->GetSceneObject().SetActive(event.MainSectorHasRules());
    if (event.MainSectorHasRules()) {
        MainRewardAttemptsText->SetText(
            Localized("rouletteshooting_ui.item.remain_attempts", event.GetMainRemainAttempts()));
    }
    const Handle<RouletteShootingUI> self = this;
    AttemptItemsListUi->Refresh([self](std::int32_t index) {
        if (self) {
            self->CollectAttemptReward(index);
        }
    });
    SkipAnimationsButton->TurnOn(event.SkipAnimations());
    RefreshChipsAmount();
    RefreshSpinButtons();
    RefreshTimer();
}

void RouletteShootingUI::RefreshTimer() {
    const int remain = Profile().RouletteShooting().RemainTime();
    if (remain < 1) {
        TimerText->SetText(Localized("common.finished"));
        return;
    }
    TimerText->SetText(ConvertToRemainTimeStringExtenstion::ConvertToRemainTimeString(remain));
}

void RouletteShootingUI::RefreshChipsAmount() {
    ChipsAmountText->SetText(std::to_string(std::max(0, Profile().RouletteShooting().Chips())));
}

void RouletteShootingUI::RefreshSpinButtons() {
    const RouletteShootingComponent& event = Profile().RouletteShooting();
    SpinFreeContainer->SetActive(false);
    SpinChipsContainer->SetActive(false);
    if (event.CanPerformFreeAttempt()) {
        SpinFreeContainer->SetActive(true);
        SpinAttemptsText->SetText(Localized("shooting.perform_shot_count", event.GetMaxFreeAttemptsCanPerform()));
        return;
    }
    SpinChipsContainer->SetActive(true);
    const std::int32_t count = std::max(1, event.GetMaxChipsAttemptsCanPerform());
    SpinChipsButtonText->SetText(PriceColorExtension::PriceWithColor(engine::Format("{0}/{1}", event.Chips(), count),
                                                                     event.CanPerformChipsAttempt()));
}

// --- Player actions -------------------------------------------------------------------------------------------------

bool RouletteShootingUI::InteractionLocked() const {
    return HasSpinsToPerform() || ShotAnimation.IsProcessing || IsWaitingRewards;
}

bool RouletteShootingUI::IsInteractionBlocked() {
    ProcessDoubleTap();
    return InteractionLocked();
}

void RouletteShootingUI::PerformFreeShots() {
    if (IsInteractionBlocked()) {
        return;
    }
    const RouletteShootingComponent& event = Profile().RouletteShooting();
    if (!event.CanPerformFreeAttempt()) {
        return;
    }
    IsPerformingFreeSpins = true;
    PerformSpinsCount = event.GetMaxFreeAttemptsCanPerform();
    PerformSpinsIfNeeded();
}

void RouletteShootingUI::PerformChipsShots() {
    if (IsInteractionBlocked()) {
        return;
    }
    const RouletteShootingComponent& event = Profile().RouletteShooting();
    if (!event.CanPerformChipsAttempt()) {
        UI::OpenRouletteShootingDiscount();
        return;
    }
    IsPerformingFreeSpins = false;
    PerformSpinsCount = event.GetMaxChipsAttemptsCanPerform();
    PerformSpinsIfNeeded();
}

void RouletteShootingUI::OpenShopPopup() {
    if (IsInteractionBlocked()) {
        return;
    }
    UI::OpenRouletteShootingDiscount();
}

void RouletteShootingUI::OpenChangeRewardPopup() {
    if (IsInteractionBlocked()) {
        return;
    }
    const RouletteShootingComponent& event = Profile().RouletteShooting();
    const Handle<SelectRewardUI> popup = UI::ShowPopup(UI::Config().UI.SelectRewardUI);
    if (!popup) {
        return;
    }
    const Handle<RouletteShootingUI> self = this;
    popup->Init(event.GetMainRewardsList(), event.GetMainReward(),
                [self](const Ref<IReward>& chosen) {
                    if (self) {
                        self->SelectMainReward(chosen);
                    }
                },
                true, {});
}

void RouletteShootingUI::SelectMainReward(const Ref<IReward>& reward) {
    RouletteShootingComponent& event = Profile().RouletteShooting();
    const std::vector<Ref<IReward>> rewards = event.GetMainRewardsList();
    const auto found = std::find(rewards.begin(), rewards.end(), reward);
    if (found == rewards.end()) {
        return;
    }
    event.SelectMainReward(static_cast<std::int32_t>(found - rewards.begin()));
    RefreshAll();
}

void RouletteShootingUI::CollectAttemptReward(std::int32_t index) {
    if (IsInteractionBlocked()) {
        return;
    }
    const Ref<ReceivedRewards> received = Profile().RouletteShooting().CollectAttemptReward(index);
    if (received) {
        UI::ShowRewards(received.Get());
    }
    RefreshAll();
}

void RouletteShootingUI::Close() {
    if (IsInteractionBlocked()) {
        return;
    }
    ModalWindow->Close();
}

void RouletteShootingUI::SwitchSkipAnimations() {
    DoubleTap.Disarm();
    RouletteShootingComponent& event = Profile().RouletteShooting();
    event.SwitchSkipAnimations();
    SkipAnimationsButton->TurnOn(event.SkipAnimations());
    if (event.SkipAnimations() && ShotAnimation.IsProcessing) {
        CompleteShotAnimation();
    }
}

void RouletteShootingUI::ProcessDoubleTap() {
    if (HasSpinsToPerform()) {
        if (DoubleTap.Tap()) {
            SkipAnimationsOnce = true;
            if (ShotAnimation.IsProcessing) {
                CompleteShotAnimation();
            }
        }
        return;
    }
    if (ShotAnimation.IsProcessing) {
        if (DoubleTap.Tap()) {
            CompleteShotAnimation();
        }
        return;
    }
    if (IsWaitingRewards) {
        DoubleTap.Tap();
    }
}

void RouletteShootingUI::CancelDoubleTap() {
    DoubleTap.Disarm();
}

// --- The shots ------------------------------------------------------------------------------------------------------

void RouletteShootingUI::PerformSpinsIfNeeded() {
    if (PerformSpinsCount <= 0) {
        return;
    }
    RouletteShootingComponent& event = Profile().RouletteShooting();
    const bool skip = event.SkipAnimations() || SkipAnimationsOnce;
    SkipAnimationsOnce = false;
    RouletteShootingComponent::ShotsResult result;
    const bool performed = IsPerformingFreeSpins ? event.PerformFreeAttempt(result)
                                                 : event.PerformChipsAttempts(PerformSpinsCount, result);
    PerformSpinsCount = 0;
    if (!performed) {
        RefreshAll();
        return;
    }
    if (skip) {
        ShowAllShotsAtOnce(result);
        return;
    }
    RefreshChipsAmount();
    RefreshSpinButtons();
    ResetAllHits();
    StartShotAnimation(std::move(result));
}

void RouletteShootingUI::StartShotAnimation(RouletteShootingComponent::ShotsResult result) {
    ShotAnimation = {.IsProcessing = true,
                     .Result = std::move(result),
                     .CurrentIndex = -1,
                     .ElapsedTime = 0,
                     .NextInterval = FirstShotDelay,
                     .IsShowingResult = false};
}

void RouletteShootingUI::StepShotAnimation(float delta) {
    if (!ShotAnimation.IsProcessing) {
        return;
    }
    ShotAnimation.ElapsedTime += delta;
    if (ShotAnimation.IsShowingResult) {
        if (ShotAnimation.ElapsedTime >= ResultDelay) {
            CompleteShotAnimation();
        }
        return;
    }
    if (ShotAnimation.ElapsedTime < ShotAnimation.NextInterval) {
        return;
    }
    ShotAnimation.ElapsedTime = 0;
    ShotAnimation.NextInterval = engine::Random::Range(ShotIntervalMin, ShotIntervalMax);
    ShotAnimation.CurrentIndex += 1;
    const std::vector<std::int32_t>& shots = ShotAnimation.Result.SectorIndexes;
    if (ShotAnimation.CurrentIndex >= static_cast<std::int32_t>(shots.size())) {
        ShotAnimation.ElapsedTime = 0;
        ShotAnimation.IsShowingResult = true;
        return;
    }
    MarkHit(shots[static_cast<std::size_t>(ShotAnimation.CurrentIndex)], true);
    if (ShotSoundFx) {
        ShotSoundFx->PlaySound();
    }
}

void RouletteShootingUI::CompleteShotAnimation() {
    const std::vector<std::int32_t>& shots = ShotAnimation.Result.SectorIndexes;
    bool markedNow = false;
    for (std::size_t index = static_cast<std::size_t>(ShotAnimation.CurrentIndex + 1); index < shots.size(); ++index) {
        markedNow = MarkHit(shots[index], false) || markedNow;
    }
    const Ref<ReceivedRewards> rewards = MergeRewards(ShotAnimation.Result.Rewards);
    ShotAnimation = {};
    if (markedNow) {
        ShowRewardsAfterMarkDelay(rewards);
    } else {
        ShowRewards(rewards);
    }
}

void RouletteShootingUI::ShowAllShotsAtOnce(const RouletteShootingComponent::ShotsResult& result) {
    RefreshChipsAmount();
    RefreshSpinButtons();
    ResetAllHits();
    for (const std::int32_t sector : result.SectorIndexes) {
        MarkHit(sector, false);
    }
    ShowRewardsAfterMarkDelay(MergeRewards(result.Rewards));
}

void RouletteShootingUI::ResetAllHits() {
    for (const Handle<RouletteShootingRewardUI>& view : RewardUis) {
        view->ResetHits();
    }
}

bool RouletteShootingUI::MarkHit(std::int32_t sector, bool withFx) {
    if (sector < 0 || sector >= static_cast<std::int32_t>(RewardUis.size())) {
        return false;
    }
    const Handle<RouletteShootingRewardUI>& view = RewardUis[static_cast<std::size_t>(sector)];
    if (withFx) {
        view->ActivateRandomHit(ShotMarkDelay);
    } else {
        view->ActivateRandomHitWithoutFx();
    }
    return true;
}

void RouletteShootingUI::ShowRewardsAfterMarkDelay(Ref<ReceivedRewards> rewards) {
    IsWaitingRewards = true;
    const Handle<RouletteShootingUI> self = this;
    RoutineHelper::InvokeWithDelay(
        [self, rewards] {
            if (!self) {
                return;
            }
            self->IsWaitingRewards = false;
            self->ShowRewards(rewards);
        },
        ShotMarkDelay, this);
}

void RouletteShootingUI::ShowRewards(const Ref<ReceivedRewards>& rewards) {
    const Handle<RouletteShootingUI> self = this;
    const auto onClose = [self] {
        if (!self) {
            return;
        }
        self->ResetAllHits();
        self->RefreshAll();
    };
    if (!rewards || rewards->GetList().empty()) {
        onClose();
        return;
    }
    UI::ShowRewards(rewards.Get(), {}, onClose);
}

Ref<ReceivedRewards> RouletteShootingUI::MergeRewards(const Ref<ReceivedRewards>& rewards) {
    const Ref<ReceivedRewards> merged = New<ReceivedRewards>();
    if (!rewards) {
        return merged;
    }
    RewardList plain;
    for (const Ref<IReward>& reward : rewards->Rewards) {
        if (dynamic_cast<const IChestReward*>(reward.Get())) {
            const RewardList* followUps = rewards->GetAdditionalRewards(reward);
            merged->Add(reward, followUps ? FollowUpRewards(*followUps) : FollowUpRewards{});
            continue;
        }
        plain.push_back(reward);
    }
    for (const Ref<IReward>& reward : RewardsExtension::Merge(plain)) {
        merged->Add(reward, std::nullopt);
    }
    return merged;
}

}
