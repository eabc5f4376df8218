/*
 * Plays an upgrade on the evolve bar as a chain of timed phases: the move to the target level, the
 * reward found there, and the slide to the next segment. SetTo resets the chain and rebuilds the
 * markers, and SetTargetUpgradedLevel starts it. EachFrame advances the phases by the frame time
 * and then lays out the container, markers and bar from the resulting state. A phase starts its
 * successor itself: FinishMove begins the reward or the slide, CompleteReward begins the slide,
 * and the end of the slide runs OnSegmentChangedAction, through which the owner can call SetTo
 * with new segments.
 */
#include "meta/evolve/EvolveProgressSliderUI.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/Slider.h"
#include "meta/evolve/EvolveGenericRewardView.h"
#include "meta/evolve/EvolvePeriodicBonusLevelUpRewardView.h"
#include "meta/evolve/EvolveScreenView.h"
#include "meta/evolve/EvolveStatusLevelUpRewardView.h"
#include "meta/menu/UI.h"
#include "meta/rewards/ReceivedRewards.h"
#include "presentation/localisation/Text.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

float Clamp01(float value) {
    return std::clamp(value, 0.0F, 1.0F);
}

float Lerp(float from, float to, float progress) {
    return from + (to - from) * progress;
}

/// Progress of a timer over a length; a length of 0 or less is over at once.
float Progress(float time, float length) {
    // The length is tested before dividing, so a zero length cannot produce an invalid number. A
    // time of 0.5 over a length of 2 gives 0.25; a time of 3 is capped at 1.
    return length > 0 ? Clamp01(time / length) : 1.0F;
}

}

DESCRIBE(EvolveProgressSliderUI, Component) {
    FIELD(Container);
    FIELD(Bar);
    FIELD(RewardsContainer);
    FIELD(LevelText);
    FIELD(StartOffset).Optional();
    FIELD(ChangeLevelTime).Optional();
    FIELD(ChangeSegmentTime).Optional();
    FIELD(DelayBeforeStatus).Optional();
    FIELD(DelayBeforeGenericReward).Optional();
    FIELD(DelayBeforeSpecialBonus).Optional();
}

// Pins the container's left edge to a point measured from the parent's centre, which ComputeLayout
// relies on when it subtracts the anchor. The pools get their parent here; until then MarkerOf
// gives no views.
void EvolveProgressSliderUI::WhenCreated() {
    Container->SetPivot({0.0F, 0.5F});
    Container->SetAnchors({0.5F, 0.5F}, {0.5F, 0.5F});
    _statusMarkers.Init(RewardsContainer);
    _periodicMarkers.Init(RewardsContainer);
    _genericMarkers.Init(RewardsContainer);
    ComputeLayout();
}

// Drops a move, reward or slide in progress. Called at the end of a slide, it puts the new first
// segment exactly where the second one came to rest, so returning the slide progress from 1 to 0
// makes no jump.
void EvolveProgressSliderUI::SetTo(int32_t upgradedLevel, const EvolveComponent::SegmentData& currentSegmentData,
                                   const EvolveComponent::SegmentData& nextSegmentData,
                                   std::function<void()> onSegmentChangedAction) {
    FirstSegmentData = currentSegmentData;
    SecondSegmentData = nextSegmentData;
    OnSegmentChangedAction = std::move(onSegmentChangedAction);
    IsProcessingTargetLevel = false;
    IsProcessingRewardAtTargetLevel = false;
    IsProcessingSegmentChange = false;
    IsSegmentChangedAtTargetLevel = false;
    RewardAtTargetLevel = nullptr;
    ReceivedRewardsAtTargetLevel = nullptr;
    TargetLevel = static_cast<float>(upgradedLevel);
    CurrentLevel = TargetLevel;
    ChangeSegmentProgress = 0;
    // The marker lists must exist before the layout, which positions what they hold.
    SetUpMarkers();
    ComputeLayout();
}

// Starts from CurrentLevel, so an upgrade during a plain move carries on from where the bar
// stands. In a segment from 10 to 20, a request for 21 stops at 20. Check IsLockedByAnimation
// first, because this call replaces the pending reward and its received rewards.
void EvolveProgressSliderUI::SetTargetUpgradedLevel(int32_t upgradedLevel,
                                                    const Ref<ReceivedRewards>& receivedRewards) {
    const int32_t level = std::min(upgradedLevel, FirstSegmentData.EndLevel);
    if (static_cast<float>(level) == TargetLevel) {
        return;
    }
    TargetChangedLevel = CurrentLevel;
    TargetLevel = static_cast<float>(level);
    ProcessingTargetLevelTime = 0;
    IsProcessingTargetLevel = true;
    RewardAtTargetLevel = nullptr;
    // The first reward at the level is the one played; null entries are passed over.
    for (const Ref<EvolveComponent::SegmentReward>& reward : FirstSegmentData.Rewards) {
        if (reward && reward->Level == level) {
            RewardAtTargetLevel = reward;
            break;
        }
    }
    ReceivedRewardsAtTargetLevel = receivedRewards;
    IsSegmentChangedAtTargetLevel = level == FirstSegmentData.EndLevel;
}

// A plain move does not lock, so quick upgrades can follow each other. A move that leads to a
// reward or the segment's end locks from its start, since FinishMove still needs the stored target
// data.
bool EvolveProgressSliderUI::IsLockedByAnimation() const {
    const bool moveEndsInSomething = IsProcessingTargetLevel && (RewardAtTargetLevel || IsSegmentChangedAtTargetLevel);
    return IsProcessingRewardAtTargetLevel || IsProcessingSegmentChange || moveEndsInSomething;
}

void EvolveProgressSliderUI::PlayChangeSegmentFx() {
    ProcessingSegmentChangeTime = 0;
    IsProcessingSegmentChange = true;
}

// The order follows the chain, so a phase that ends in this frame can hand over to the next one in
// the same frame. The layout comes last to show the result.
void EvolveProgressSliderUI::EachFrame() {
    const float delta = Time::Delta();
    AdvanceMove(delta);
    AdvanceReward(delta);
    AdvanceSlide(delta);
    ComputeLayout();
}

void EvolveProgressSliderUI::AdvanceMove(float delta) {
    if (!IsProcessingTargetLevel) {
        return;
    }
    ProcessingTargetLevelTime += delta;
    // Moving from 12 to 13 with a ChangeLevelTime of 1, the bar stands at 12.25 after a quarter of
    // a second.
    CurrentLevel = Lerp(TargetChangedLevel, TargetLevel, Progress(ProcessingTargetLevelTime, ChangeLevelTime));
    if (ProcessingTargetLevelTime >= ChangeLevelTime) {
        FinishMove();
    }
}

// The reward goes before the slide: when the level has both, the slide waits for CompleteReward.
void EvolveProgressSliderUI::FinishMove() {
    CurrentLevel = TargetLevel;
    IsProcessingTargetLevel = false;
    if (RewardAtTargetLevel) {
        PlayRewardAtTargetLevel();
    } else if (IsSegmentChangedAtTargetLevel) {
        PlayChangeSegmentFx();
    }
}

void EvolveProgressSliderUI::PlayRewardAtTargetLevel() {
    IsProcessingRewardAtTargetLevel = true;
    _rewardShown = false;
    if (Cast<EvolveComponent::StatusLevelUpReward>(RewardAtTargetLevel)) {
        _rewardDelay = DelayBeforeStatus;
    } else if (Cast<EvolveComponent::PeriodicBonusLevelUpReward>(RewardAtTargetLevel)) {
        _rewardDelay = DelayBeforeSpecialBonus;
    } else {
        _rewardDelay = DelayBeforeGenericReward;
    }
    // Without a delay the reward is shown at once instead of waiting for AdvanceReward.
    if (_rewardDelay <= 0) {
        ShowRewardAtTargetLevel();
    }
}

void EvolveProgressSliderUI::AdvanceReward(float delta) {
    // The processing flag stays set while the reward is on display, so _rewardShown is what keeps
    // it from being shown again each frame.
    if (!IsProcessingRewardAtTargetLevel || _rewardShown) {
        return;
    }
    _rewardDelay -= delta;
    if (_rewardDelay <= 0) {
        ShowRewardAtTargetLevel();
    }
}

// Hands the completion callback to whatever shows the reward. A status or periodic reward without
// a screen above falls through to the marker search, where its view is not a generic one, so it
// completes at once and the bar does not stay locked.
void EvolveProgressSliderUI::ShowRewardAtTargetLevel() {
    _rewardShown = true;
    const Handle<EvolveScreenView> screen = GetComponentInParent<EvolveScreenView>();
    // The callback can run long after this call, so it holds a handle and checks that the slider
    // still exists.
    auto done = [slider = Handle(this)] {
        if (slider) {
            slider->CompleteReward();
        }
    };
    if (const auto status = Cast<EvolveComponent::StatusLevelUpReward>(RewardAtTargetLevel); status && screen) {
        screen->ShowStatusUpgradedPopup(status->NewStatusLevel, done);
        return;
    }
    if (const auto periodic = Cast<EvolveComponent::PeriodicBonusLevelUpReward>(RewardAtTargetLevel);
        periodic && screen) {
        screen->ShowSpecialBonusUpgradedPopup(periodic->BonusConfig, periodic->NewBonusLevel, done);
        return;
    }
    // The reward's own marker supplies the position passed to ShowRewards.
    Handle<Component> marker;
    for (const auto& [reward, view] : _markerByReward) {
        if (reward == RewardAtTargetLevel) {
            marker = view;
        }
    }
    const Handle<EvolveGenericRewardView> generic = Cast<EvolveGenericRewardView>(marker);
    if (!generic) {
        done();
        return;
    }
    UI::ShowRewards(ReceivedRewardsAtTargetLevel.Get(), {}, done, false, generic->FlyPosition());
}

// At a segment's end the slide starts in the same call, so IsLockedByAnimation does not turn false
// between the two phases.
void EvolveProgressSliderUI::CompleteReward() {
    IsProcessingRewardAtTargetLevel = false;
    if (IsSegmentChangedAtTargetLevel) {
        PlayChangeSegmentFx();
    }
}

void EvolveProgressSliderUI::AdvanceSlide(float delta) {
    if (!IsProcessingSegmentChange) {
        return;
    }
    ProcessingSegmentChangeTime += delta;
    ChangeSegmentProgress = Progress(ProcessingSegmentChangeTime, ChangeSegmentTime);
    if (ChangeSegmentProgress < 1.0F) {
        return;
    }
    ChangeSegmentProgress = 1.0F;
    // Cleared before the action runs, so the action finds the slide finished. Without an action
    // the progress stays at 1 and ShowBarValue reads the second segment.
    IsProcessingSegmentChange = false;
    // Runs a copy, because the action may call SetTo, which assigns OnSegmentChangedAction and
    // would otherwise replace the function while it is running.
    if (const std::function<void()> action = OnSegmentChangedAction) {
        action();
    }
}

// Recomputed each frame from the parent's current size. With a window 1000 wide from -500 and an
// offset of 100, the container is 2200 wide with its left edge at -600. The first segment runs
// from 200 to 1000 inside it, so it appears from -400 to 400. The second runs from 1200 to 2000
// and appears in the same place once the container has slid by 1000.
void EvolveProgressSliderUI::ComputeLayout() {
    const Handle<engine::RectTransform> parent = Cast<engine::RectTransform>(Container->GetTransform().Parent());
    if (!parent) {
        return;
    }
    // The parent's rectangle is the window the segments show through.
    const Rect window = parent->LocalRect();
    const float left = window.X;
    const float width = window.Width;
    const float offset = StartOffset;
    const float anchor = window.X + window.Width * 0.5F;
    const float containerWidth = 2.0F * (width + offset);
    const Vector2 position = Container->AnchoredPosition();
    Container->SetAnchoredPosition({(left - offset) - width * Clamp01(ChangeSegmentProgress) - anchor, position.Y});
    Container->SetSizeDelta({containerWidth, Container->SizeDelta().Y});
    FirstSegment = {.StartPosition = 2.0F * offset, .EndPosition = width};
    SecondSegment = {.StartPosition = width + 2.0F * offset, .EndPosition = 2.0F * width};
    for (SliderValuesData* segment : {&FirstSegment, &SecondSegment}) {
        // Bar values are shares of the container's width: in the example above, 200 of 2200 is
        // about 0.09 and 1000 of 2200 about 0.45. An empty container gives 0 instead of a division
        // by zero.
        segment->StartValue = containerWidth > 0 ? segment->StartPosition / containerWidth : 0.0F;
        segment->EndValue = containerWidth > 0 ? segment->EndPosition / containerWidth : 0.0F;
    }
    PlaceMarkers(_firstMarkers, FirstSegment);
    PlaceMarkers(_secondMarkers, SecondSegment);
    ShowBarValue();
}

// Anchors each marker to the left edge, so that segment positions can be used directly as x; its
// height is kept. A marker halfway along a segment from 200 to 1000 stands at 600.
void EvolveProgressSliderUI::PlaceMarkers(const std::vector<Marker>& markers, const SliderValuesData& segment) const {
    for (const Marker& marker : markers) {
        const Handle<engine::RectTransform> rect = Cast<engine::RectTransform>(&marker.View->GetTransform());
        if (!rect) {
            continue;
        }
        const float x =
            segment.StartPosition + (segment.EndPosition - segment.StartPosition) * Clamp01(marker.Fraction);
        rect->SetAnchors({0.0F, 0.5F}, {0.0F, 0.5F});
        rect->SetAnchoredPosition({x, rect->AnchoredPosition().Y});
    }
}

void EvolveProgressSliderUI::ShowBarValue() {
    const float slide = Clamp01(ChangeSegmentProgress);
    float value = 0;
    if (IsProcessingSegmentChange) {
        // During the slide the bar fills the gap between the segments, from the end of the first
        // to the start of the second, so it reaches the new segment's start as the slide ends.
        value = Lerp(FirstSegment.EndValue, SecondSegment.StartValue, slide);
    } else {
        const bool second = ChangeSegmentProgress >= 1.0F;
        const SliderValuesData& segment = second ? SecondSegment : FirstSegment;
        const EvolveComponent::SegmentData& data = second ? SecondSegmentData : FirstSegmentData;
        value = Lerp(segment.StartValue, segment.EndValue, Clamp01(Fraction(data, CurrentLevel)));
    }
    Bar->SetNormalizedValue(value);
    // Shows the target at once, while the bar is still moving towards it.
    LevelText->SetText(Format("{0}", static_cast<int32_t>(TargetLevel)));
}

// Level 13 in a segment from 10 to 20 gives 0.3. Levels outside are held to the ends, and a
// segment without length gives 0.
float EvolveProgressSliderUI::Fraction(const EvolveComponent::SegmentData& segment, float level) {
    const float length = static_cast<float>(segment.EndLevel - segment.StartLevel);
    return length > 0 ? Clamp01((level - static_cast<float>(segment.StartLevel)) / length) : 0.0F;
}

void EvolveProgressSliderUI::SetUpMarkers() {
    _markerByReward.clear();
    // The counters run on through both segments, so the second takes pool views after those of the
    // first instead of reusing them. The final counts then tell the pools where the unused views
    // begin.
    int status = 0;
    int periodic = 0;
    int generic = 0;
    _firstMarkers = MarkersOf(FirstSegmentData, &status, &periodic, &generic);
    _secondMarkers = MarkersOf(SecondSegmentData, &status, &periodic, &generic);
    if (_statusMarkers.Inited()) {
        _statusMarkers.DisableStartsWith(status);
    }
    if (_periodicMarkers.Inited()) {
        _periodicMarkers.DisableStartsWith(periodic);
    }
    if (_genericMarkers.Inited()) {
        _genericMarkers.DisableStartsWith(generic);
    }
}

// Also adds to _markerByReward, which SetUpMarkers must clear beforehand. A reward without a view
// gets into neither list.
std::vector<EvolveProgressSliderUI::Marker>
EvolveProgressSliderUI::MarkersOf(const EvolveComponent::SegmentData& segment, int* status, int* periodic,
                                  int* generic) {
    std::vector<Marker> markers;
    for (const Ref<EvolveComponent::SegmentReward>& reward : segment.Rewards) {
        if (!reward) {
            continue;
        }
        const Handle<Component> view = MarkerOf(*reward, status, periodic, generic);
        if (!view) {
            continue;
        }
        markers.push_back({.View = view, .Fraction = Fraction(segment, static_cast<float>(reward->Level))});
        _markerByReward.emplace_back(reward, view);
    }
    return markers;
}

// Takes the next view of the reward's kind and advances only that kind's counter. An unknown kind
// or a pool not yet initialised gives an empty handle.
Handle<Component> EvolveProgressSliderUI::MarkerOf(const EvolveComponent::SegmentReward& reward, int* status,
                                                   int* periodic, int* generic) {
    if (const auto* rise = Cast<EvolveComponent::StatusLevelUpReward>(&reward); rise && _statusMarkers.Inited()) {
        const Handle<EvolveStatusLevelUpRewardView> view = _statusMarkers.Get((*status)++);
        view->SetTo(*rise);
        return view;
    }
    if (const auto* bonus = Cast<EvolveComponent::PeriodicBonusLevelUpReward>(&reward);
        bonus && _periodicMarkers.Inited()) {
        const Handle<EvolvePeriodicBonusLevelUpRewardView> view = _periodicMarkers.Get((*periodic)++);
        view->SetTo(*bonus);
        return view;
    }
    if (const auto* paid = Cast<EvolveComponent::GenericReward>(&reward); paid && _genericMarkers.Inited()) {
        const Handle<EvolveGenericRewardView> view = _genericMarkers.Get((*generic)++);
        view->SetTo(paid->Reward);
        return view;
    }
    return {};
}

}
