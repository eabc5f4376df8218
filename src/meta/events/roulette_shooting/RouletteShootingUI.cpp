/*
 * Runs the shooting screen: a press is settled on the event in one call, and the sector indexes it
 * returns are then played back as marks before the merged rewards are shown. PerformSpinsIfNeeded
 * starts the playback, StepShotAnimation advances it frame by frame, and CompleteShotAnimation
 * ends it, either in its own time or on a skip. ShotAnimation and IsWaitingRewards carry the state
 * between frames, and InteractionLocked reads both to keep the input blocked. Closing the rewards
 * clears the marks and refreshes the whole screen.
 */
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

RouletteShootingComponent& RouletteShootingUI::ScreenEvent() const {
    return Profile().RouletteShooting();
}

void RouletteShootingUI::OpenDiscount() const {
    UI::OpenRouletteShootingDiscount();
}

void RouletteShootingUI::PrepareScreen() {
    // The order of the views is the order of the sectors: RefreshAll and MarkHit use a sector's
    // index directly as an index into RewardUis. Inactive views are included, so switching one off
    // does not shift the others.
    RewardUis = RewardUisContainer->GetComponentsInChildren<RouletteShootingRewardUI>(Inactive::Include);
    ChangeRewardButton->onClick().Add(this, &RouletteShootingUI::OpenChangeRewardPopup);
}

void RouletteShootingUI::WhenStarted() {
    RefreshAll();
    AttemptItemsListUi->ScrollToNotCollectedReward();
}

void RouletteShootingUI::EachFrame() {
    BlockInput(InputBlockers, InteractionLocked());
    // The double tap is timed in unscaled time and the shots in scaled time, so a changed time
    // scale alters the pace of the shots but not the tap interval.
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
    // The event and the layout may disagree on the number of sectors: with 8 sectors and 6 views,
    // the first 6 are drawn and the other 2 have no view.
    const std::size_t shown = std::min(sectors.size(), RewardUis.size());
    for (std::size_t index = 0; index < shown; ++index) {
        RewardUis[index]->SetTo(sectors[index]);
    }
    MainRewardAttemptsText->GetSceneObject().SetActive(event.MainSectorHasRules());
    if (event.MainSectorHasRules()) {
        MainRewardAttemptsText->SetText(
            Localized("rouletteshooting_ui.item.remain_attempts", event.GetMainRemainAttempts()));
    }
    AttemptItemsListUi->Refresh(CollectAttemptAction());
    RefreshControls();
}

// --- Player actions -------------------------------------------------------------------------------------------------

bool RouletteShootingUI::InteractionLocked() const {
    // Covers the stages of a press in turn: spins asked for but not yet performed, shots being
    // played, and the pause before the rewards.
    return HasSpinsToPerform() || ShotAnimation.IsProcessing || IsWaitingRewards;
}

void RouletteShootingUI::PerformFreeShots() {
    PerformFreeSpins();
}

void RouletteShootingUI::PerformChipsShots() {
    PerformChipsSpins();
}

void RouletteShootingUI::OpenChangeRewardPopup() {
    const RouletteShootingComponent& event = Profile().RouletteShooting();
    OpenMainRewardChoice(event.GetMainRewardsList(), event.GetMainReward(),
                         [this](const Ref<IReward>& chosen) { SelectMainReward(chosen); });
}

void RouletteShootingUI::SelectMainReward(const Ref<IReward>& reward) {
    RouletteShootingComponent& event = Profile().RouletteShooting();
    // The event selects by position, so the chosen reward is looked up in the current list; one
    // that is not found there changes nothing.
    const std::int32_t index = IndexOfReward(event.GetMainRewardsList(), reward);
    if (index < 0) {
        return;
    }
    event.SelectMainReward(index);
    RefreshAll();
}

void RouletteShootingUI::CollectAttemptReward(std::int32_t index) {
    CollectAttempt(index);
}

Ref<ReceivedRewards> RouletteShootingUI::CollectFromEvent(std::int32_t index) {
    return Profile().RouletteShooting().CollectAttemptReward(index);
}

// --- The shots ------------------------------------------------------------------------------------------------------

void RouletteShootingUI::PerformSpinsIfNeeded() {
    if (PerformSpinsCount <= 0) {
        return;
    }
    RouletteShootingComponent& event = Profile().RouletteShooting();
    const bool skip = event.SkipAnimations() || SkipAnimationsOnce;
    // The one-time skip is used up here even if the event then refuses the spins, so it cannot
    // carry over to a later press.
    SkipAnimationsOnce = false;
    RouletteShootingComponent::ShotsResult result;
    // A free run is a single free attempt whatever the count says; only a chips run passes the
    // count on.
    const bool performed = IsPerformingFreeSpins ? event.PerformFreeAttempt(result)
                                                 : event.PerformChipsAttempts(PerformSpinsCount, result);
    // Cleared on a refusal too, otherwise the next call would try the same request again.
    PerformSpinsCount = 0;
    if (!performed) {
        RefreshAll();
        return;
    }
    if (skip) {
        ShowAllShotsAtOnce(result);
        return;
    }
    // The event has already settled the press, so the chips and buttons are brought up to date
    // before the shots play. The sectors and milestones wait for the RefreshAll that runs when the
    // rewards close.
    RefreshChipsAmount();
    RefreshSpinButtons();
    ResetAllHits();
    StartShotAnimation(std::move(result));
}

void RouletteShootingUI::StartShotAnimation(RouletteShootingComponent::ShotsResult result) {
    // CurrentIndex is the last shot played, so -1 makes the first step play shot 0. The first wait
    // is FirstShotDelay; the later ones are drawn at random.
    ShotAnimation = {.IsProcessing = true,
                     .Result = std::move(result),
                     .CurrentIndex = -1,
                     .ElapsedTime = 0,
                     .NextInterval = FirstShotDelay,
                     .IsShowingResult = false};
}

// Takes at most one step per call. With the default times and 3 shots, the first lands after 0.5 s
// and the next two after 0.1 to 0.25 s each; one more such interval finds no shot left, and the
// rewards follow 0.3 s after that.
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
    // Time beyond the interval is dropped, so a slow frame pushes the remaining shots back instead
    // of landing several at once.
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

// Ends the playback from any point, both when ResultDelay has passed and when the player skips the
// run.
void RouletteShootingUI::CompleteShotAnimation() {
    const std::vector<std::int32_t>& shots = ShotAnimation.Result.SectorIndexes;
    bool markedNow = false;
    // Marks only what has not been played yet. If 3 of 9 shots have landed, CurrentIndex is 2 and
    // shots 3 to 8 are marked now; after a full playback CurrentIndex is 9 and the loop does
    // nothing.
    for (std::size_t index = static_cast<std::size_t>(ShotAnimation.CurrentIndex + 1); index < shots.size(); ++index) {
        // MarkHit stands on the left so that it still runs once markedNow is true.
        markedNow = MarkHit(shots[index], false) || markedNow;
    }
    // The rewards must be merged before the reset below, which discards the result; the shots
    // reference points into that result and must not be used afterwards.
    const Ref<ReceivedRewards> rewards = MergeRewards(ShotAnimation.Result.Rewards);
    ShotAnimation = {};
    // Marks that have only just appeared stay for ShotMarkDelay before the rewards cover them;
    // without new marks the rewards open at once.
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
    // This path never sets IsProcessing, so the wait started here is what keeps the input locked.
    ShowRewardsAfterMarkDelay(MergeRewards(result.Rewards));
}

void RouletteShootingUI::ResetAllHits() {
    for (const Handle<RouletteShootingRewardUI>& view : RewardUis) {
        view->ResetHits();
    }
}

bool RouletteShootingUI::MarkHit(std::int32_t sector, bool withFx) {
    // The event can name a sector that the layout has no view for; such a shot still counts for
    // the rewards but leaves no mark.
    if (sector < 0 || sector >= static_cast<std::int32_t>(RewardUis.size())) {
        return false;
    }
    const Handle<RouletteShootingRewardUI>& view = RewardUis[static_cast<std::size_t>(sector)];
    if (withFx) {
        view->ActivateRandomHit(ShotMarkDelay);
    } else {
        view->ActivateRandomHitWithoutFx();
    }
    // True means the sector has a view, even if that view had no free mark left to show.
    return true;
}

void RouletteShootingUI::ShowRewardsAfterMarkDelay(Ref<ReceivedRewards> rewards) {
    // Set in the same call that ends the shots, so the lock has no gap before the rewards.
    IsWaitingRewards = true;
    const Handle<RouletteShootingUI> self = this;
    RoutineHelper::InvokeWithDelay(
        [self, rewards] {
            if (!self) {
                return;
            }
            // Cleared before ShowRewards, because with nothing to show that call refreshes the
            // screen at once, and the refresh must find this wait over.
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
    // With no rewards no window opens and nothing would call onClose later, so the marks are
    // cleared and the screen refreshed right here.
    if (!rewards || rewards->GetList().empty()) {
        onClose();
        return;
    }
    UI::ShowRewards(rewards.Get(), {}, onClose);
}

// Joins the rewards of all shots into one list for the window. Chests come first and stay
// separate, each with its own follow-up rewards; the others are merged and added after them, so
// the order of the shots is not kept. A null input gives an empty result, not null.
Ref<ReceivedRewards> RouletteShootingUI::MergeRewards(const Ref<ReceivedRewards>& rewards) {
    const Ref<ReceivedRewards> merged = New<ReceivedRewards>();
    if (!rewards) {
        return merged;
    }
    RewardList plain;
    for (const Ref<IReward>& reward : rewards->Rewards) {
        if (dynamic_cast<const IChestReward*>(reward.Get())) {
            // The follow-ups are looked up by the chest itself, so a chest put through Merge could
            // lose the link to its contents.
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
