/*
 * Plays the opening of a gacha chest: taps use up a tap count, some of them raise the rarity, and
 * one more press opens the chest. Init, InitPredefinedReward and, for a preview, WhenStarted set
 * the starting rarity and tap count, then call Begin, which spreads the rarity steps over the
 * taps. EachFrame sends presses to Tap and at last to Open, which starts the timed calls that hide
 * the stars, unlock Close and show the contents. The rewards are fixed by the entry methods, so
 * the taps only present them.
 */
#include "meta/gacha/OpenGachaChestUpgradeUI.h"

#include "core/extensions/InputHelper.h"
#include "core/services/HapticService.h"
#include "engine/animation/Animator.h"
#include "engine/math/Random.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "meta/gacha/GachaChestConfig.h"
#include "meta/menu/UI.h"
#include "meta/menu/VisualConfig.h"
#include "meta/profile/PlayerProfile.h"
#include "presentation/audio/SoundFx.h"

#include <algorithm>

namespace game {

DESCRIBE(OpenGachaChestUpgradeUI::BackgroundColorSwatch) {
    FIELD(color1);
    FIELD(color2);
    FIELD(color3);
    FIELD(color4);
    FIELD(color5);
}

DESCRIBE(OpenGachaChestUpgradeUI, OpenChestUIBase) {
    FIELD(HitSounds).Optional();
    FIELD(back).Optional();
    FIELD(shape1).Optional();
    FIELD(shape2).Optional();
    FIELD(shape3).Optional();
    FIELD(shape4).Optional();
    FIELD(colorSwatches).Optional();
    FIELD(transition).Optional();
    FIELD(switchColorBackDelay).Optional();
    FIELD(shakingContainer).Optional();
    FIELD(chest).Optional();
    FIELD(punch).Optional();
    FIELD(starSlots).Optional();
    FIELD(starHideDelay).Optional();
    FIELD(TestConfig).Optional();
    FIELD(TestStartRarity).Optional();
    FIELD(PredefinedTapCount).Optional();
    FIELD(PredefinedStartRarity).Optional();
    FIELD(ClosePanelUnlockTime).Optional();
    FIELD(HapticTime).Optional();
    METHOD(Close);
}

namespace {

constexpr const char* DefaultSource = "GachaChest";

void Trigger(const Handle<engine::Animator>& animator, const char* name) {
    if (animator) {
        animator->SetTrigger(name);
    }
}

void SetShown(const Handle<SceneObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

void TakeColour(const Handle<engine::Image>& image, Color colour, bool keepAlpha) {
    if (!image) {
        return;
    }
    if (keepAlpha) {
        colour.A = image->GetColor().A;
    }
    image->SetColor(colour);
}

// Relies on the rarities being consecutive numbers. It checks no upper end; Tap calls it once for
// each finished stage, so the number of stages limits the climb.
game::Rarity Raised(game::Rarity rarity) {
    return static_cast<game::Rarity>(static_cast<int>(rarity) + 1);
}

}

void OpenGachaChestUpgradeUI::Init(const Ref<IChestReward>& chestReward, const RewardList& rewards, Callback onClose,
                                   bool) {
    // Has to be set before WhenStarted runs, or a TestConfig would replace this state.
    _initialised = true;
    _onClose = std::move(onClose);
    _gachaReward = Cast<GachaChestReward>(chestReward);
    _config = _gachaReward ? _gachaReward->Config : nullptr;
    _currentRarity = _startRarity = _gachaReward ? _gachaReward->StartRarity : game::Rarity::Uncommon;
    // Without a configuration there are no taps, and the first press opens the chest.
    _tapCount = _tapsRemaining = _config ? _config->TapCount : 0;
    _preResolvedRewards = rewards;
    // An unresolved reward is granted here, before the animation, and what it yields replaces the
    // list passed in; a null result counts as empty. FinalRarity is read only afterwards, so a
    // value settled by the grant would count in the steps.
    if (_gachaReward && !_gachaReward->IsResolved && HasProfile()) {
        const std::string source = _gachaReward->Source.empty() ? DefaultSource : _gachaReward->Source;
        const FollowUpRewards granted = _gachaReward->Add(Profile(), source);
        _preResolvedRewards = granted ? *granted : RewardList{};
    }
    const int32_t steps =
        _gachaReward ? static_cast<int>(_gachaReward->FinalRarity) - static_cast<int>(_startRarity) : 0;
    Begin(steps);
}

void OpenGachaChestUpgradeUI::InitPredefinedReward(int32_t stars, const RewardList& received, Callback onClose) {
    _initialised = true;
    _onClose = std::move(onClose);
    _tapCount = _tapsRemaining = PredefinedTapCount;
    _currentRarity = _startRarity = PredefinedStartRarity;
    _preResolvedRewards = received;
    // The steps are the stars still missing, at most one for each tap. With 5 taps and a start of
    // 1 star, 4 stars need 3 steps, while 9 stars are cut to 5.
    Begin(std::clamp(stars - GetStarCount(_startRarity), 0, _tapCount));
}

int32_t OpenGachaChestUpgradeUI::PredefinedMinStars() const {
    return GetStarCount(PredefinedStartRarity);
}

int32_t OpenGachaChestUpgradeUI::PredefinedMaxStars() const {
    return PredefinedTapCount + PredefinedMinStars();
}

int32_t OpenGachaChestUpgradeUI::GetStarCount(game::Rarity rarity) {
    const int value = static_cast<int>(rarity);
    const bool counted =
        value >= static_cast<int>(game::Rarity::Rare) && value <= static_cast<int>(game::Rarity::Mythic);
    // From Rare to Mythic the number of the rarity is its star count; a rarity outside that range
    // shows one star.
    return counted ? value : 1;
}

void OpenGachaChestUpgradeUI::WhenStarted() {
    if (_initialised || !TestConfig) {
        return;
    }
    _config = TestConfig;
    _currentRarity = _startRarity = TestStartRarity;
    _tapCount = _tapsRemaining = TestConfig->TapCount;
    // A preview has no steps, so its taps play their effects but never raise the rarity.
    Begin(0);
}

void OpenGachaChestUpgradeUI::Begin(int32_t steps) {
    SpreadTaps(steps);
    for (const Handle<SceneObject>& effect : transition) {
        SetShown(effect, false);
    }
    ShowStars();
    ApplyCurrentSwatch();
}

void OpenGachaChestUpgradeUI::SpreadTaps(int32_t steps) {
    _tapsPerStage.clear();
    _currentStage = 0;
    _tapsInStage = 0;
    if (steps < 1) {
        return;
    }
    // Each stage starts with one tap, and the taps left over are dealt out at random. With 2 steps
    // and 5 taps, {1, 1} gets three more and may end as {3, 2}, again 5 in all.
    _tapsPerStage.assign(static_cast<size_t>(steps), 1);
    for (int32_t extra = steps; extra < _tapCount; ++extra) {
        _tapsPerStage[static_cast<size_t>(engine::Random::Range(0, steps))] += 1;
    }
}

void OpenGachaChestUpgradeUI::ShowStars() {
    // This is both the number of lit stars and the index of the next slot to light, which Tap
    // relies on.
    _currentStarIndex = GetStarCount(_currentRarity);
    for (size_t i = 0; i < starSlots.size(); ++i) {
        if (starSlots[i]) {
            starSlots[i]->GetSceneObject().SetActive(static_cast<int32_t>(i) < _currentStarIndex);
        }
    }
}

int32_t OpenGachaChestUpgradeUI::SwatchIndex(game::Rarity rarity) const {
    const int value = static_cast<int>(rarity);
    const bool counted =
        value >= static_cast<int>(game::Rarity::Rare) && value <= static_cast<int>(game::Rarity::Mythic);
    // Rarity number 4 asks for swatch 3; with only three swatches it gets the last, index 2. An
    // empty list gives -1, which ApplySwatch turns away.
    const int32_t index = counted ? value - 1 : 0;
    return std::min(index, static_cast<int32_t>(colorSwatches.size()) - 1);
}

void OpenGachaChestUpgradeUI::ApplySwatch(game::Rarity rarity) {
    const int32_t index = SwatchIndex(rarity);
    if (index < 0 || index >= static_cast<int32_t>(colorSwatches.size())) {
        return;
    }
    const BackgroundColorSwatch& swatch = colorSwatches[static_cast<size_t>(index)];
    TakeColour(back, swatch.color1, false);
    TakeColour(shape1, swatch.color2, true);
    TakeColour(shape2, swatch.color3, true);
    TakeColour(shape3, swatch.color4, true);
    TakeColour(shape4, swatch.color5, true);
}

void OpenGachaChestUpgradeUI::ApplyCurrentSwatch() {
    ApplySwatch(_currentRarity);
}

void OpenGachaChestUpgradeUI::EachFrame() {
    if (_isOpened || !InputHelper::PointerPressed()) {
        return;
    }
    // The tap that brings the count to 0 does not open the chest; that takes another press.
    if (_tapsRemaining > 0) {
        Tap();
    } else {
        Open();
    }
}

void OpenGachaChestUpgradeUI::Tap() {
    if (!HitSounds.empty()) {
        const int32_t made = _tapCount - _tapsRemaining;
        // The first tap plays sound 0, and once the list ends its last sound repeats: three sounds
        // over five taps play 0, 1, 2, 2, 2.
        const size_t index = std::min(static_cast<size_t>(std::max(made, 0)), HitSounds.size() - 1);
        if (HitSounds[index]) {
            HitSounds[index]->PlaySound();
        }
    }
    _tapsRemaining -= 1;
    Trigger(punch, "Punch");
    Trigger(chest, "Punch");
    Trigger(shakingContainer, "Punch");
    HapticService::Haptic(UI::Config().Haptic.OpenGachaSafe);
    // Without stages, or after the last one, a tap has only its sound, punch and haptic.
    if (_tapsPerStage.empty() || _currentStage >= static_cast<int32_t>(_tapsPerStage.size())) {
        return;
    }
    _tapsInStage += 1;
    // For stages of {2, 1} the first tap is only counted, while the second and the third each
    // raise the rarity.
    if (_tapsInStage < _tapsPerStage[static_cast<size_t>(_currentStage)]) {
        return;
    }
    _currentStage += 1;
    _tapsInStage = 0;
    _currentRarity = Raised(_currentRarity);
    // The slot is lit before the index moves, because the index names the first unlit star.
    if (_currentStarIndex < static_cast<int32_t>(starSlots.size()) &&
        starSlots[static_cast<size_t>(_currentStarIndex)]) {
        starSlots[static_cast<size_t>(_currentStarIndex)]->GetSceneObject().SetActive(true);
    }
    _currentStarIndex = std::min(_currentStarIndex + 1, GetStarCount(_currentRarity));
    // Each rise takes the next effect in the list; when they run out, the rise goes on without
    // one.
    if (_transitionIndex < static_cast<int32_t>(transition.size())) {
        SetShown(transition[static_cast<size_t>(_transitionIndex)], true);
    }
    _transitionIndex += 1;
    // The delayed call reads the rarity when it fires, so after two quick rises the first call can
    // already apply the second colour.
    CallAfter(switchColorBackDelay, &OpenGachaChestUpgradeUI::ApplyCurrentSwatch);
}

void OpenGachaChestUpgradeUI::Open() {
    // From here on EachFrame ignores presses, so the chest opens only once.
    _isOpened = true;
    Trigger(chest, "Open");
    Trigger(shakingContainer, "Open");
    _starsToHide = 0;
    HideStars();
    // Scheduled ahead of the returns below, so that Close is unlocked on every path.
    CallAfter(ClosePanelUnlockTime, &OpenGachaChestUpgradeUI::SetCanClose);
    if (!_onClose && !_config && _preResolvedRewards.empty()) {
        return;
    }
    // A preview has no rewards to show and just removes itself after the delay.
    if (!_initialised) {
        CallAfter(ClosePanelUnlockTime, &OpenGachaChestUpgradeUI::DestroyAfterPreview);
        return;
    }
    CallAfter(ClosePanelUnlockTime, &OpenGachaChestUpgradeUI::ShowContents);
}

void OpenGachaChestUpgradeUI::HideStars() {
    // Hides one star a call and schedules itself again until it has passed the lit stars or the
    // slots. An empty slot still takes its delay.
    if (_starsToHide >= _currentStarIndex || _starsToHide >= static_cast<int32_t>(starSlots.size())) {
        return;
    }
    if (const Handle<engine::Animator>& star = starSlots[static_cast<size_t>(_starsToHide)]) {
        star->Play("Hide");
    }
    _starsToHide += 1;
    CallAfter(starHideDelay, &OpenGachaChestUpgradeUI::HideStars);
}

void OpenGachaChestUpgradeUI::SetCanClose() {
    _canClose = true;
}

void OpenGachaChestUpgradeUI::ShowContents() {
    const Handle<OpenGachaChestUpgradeUI> self(this);
    // The popup's callback holds its own copy, so the close action runs even if this screen is
    // destroyed first.
    const Callback onClose = _onClose;
    // With nothing to show, the screen closes and runs the close action at once.
    if (_preResolvedRewards.empty()) {
        Destroy(GetSceneObject());
        if (onClose) {
            onClose();
        }
        return;
    }
    const Handle<SceneObject> popup = UI::ShowRewards(_preResolvedRewards, {}, [self, onClose] {
        if (self) {
            Destroy(self->GetSceneObject());
        }
        if (onClose) {
            onClose();
        }
    });
    RaiseAboveThis(popup);
}

void OpenGachaChestUpgradeUI::RaiseAboveThis(const Handle<SceneObject>& popup) const {
    const Handle<engine::Canvas> own = GetComponent<engine::Canvas>();
    const Handle<engine::Canvas> shown = popup ? popup->GetComponent<engine::Canvas>() : nullptr;
    // A popup already above this screen is left alone. With an own order of 10, a popup at 12
    // stays, while one at 5 or 10 moves to 11 on the same layer.
    if (!own || !shown || shown->SortingOrder > own->SortingOrder) {
        return;
    }
    shown->SetOverrideSorting(true);
    shown->SortingLayer = own->SortingLayer;
    shown->SortingOrder = own->SortingOrder + 1;
}

void OpenGachaChestUpgradeUI::DestroyAfterPreview() {
    Destroy(GetSceneObject());
}

void OpenGachaChestUpgradeUI::Close() {
    if (!_isOpened || !_canClose) {
        return;
    }
    // Copied before Destroy, so that the call afterwards reads no member of the destroyed object.
    const Callback onClose = _onClose;
    Destroy(GetSceneObject());
    if (onClose) {
        onClose();
    }
}

}
