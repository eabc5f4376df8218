/*
 * Draws the panel of a build point in one of three states: full details, level only, or hidden.
 * Show, ShowLevelOnly and Hide set IsVisible and LevelOnly, and UpdateUI refreshes just what the
 * current state displays. The _shown fields remember what was last written, so repeated refreshes
 * rebuild no text until the cost, level or language changes. Spent coins are made as children of
 * the panel, fly to a target and shrink away when the panel is hidden.
 */
#include "modes/tower_defence/ui/TurrholdBuildPointUI.h"

#include "engine/format/Format.h"
#include "engine/math/Math.h"
#include "engine/reflect/Describe.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "meta/menu/ResourcesFlyEffectElementUI.h"
#include "meta/rewards/resources/MetaResourceConfig.h"
#include "meta/rewards/resources/MetaResourceKinds.h"
#include "meta/rewards/resources/ResourceFlyEffectConfig.h"
#include "modes/tower_defence/build_points/TurrholdBuildPoint.h"
#include "modes/tower_defence/state/TurrholdComponent.h"
#include "modes/tower_defence/state/TurrholdConfig.h"
#include "modes/tower_defence/state/TurrholdSpendConfig.h"
#include "presentation/localisation/LocalizationExtensions.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace game {

DESCRIBE(TurrholdBuildPointUI, Component) {
    FIELD(Content);
    FIELD(TooltipContainer).Optional();
    FIELD(BuildIcon).Optional();
    FIELD(UpgradeIcon).Optional();
    FIELD(ProgressBar).Optional();
    FIELD(PriceText).Optional();
    FIELD(PriceNotEnoughText).Optional();
    FIELD(PriceIcon).Optional();
    FIELD(LevelContainer).Optional();
    FIELD(LevelText).Optional();
    FIELD(EmptyTowerIcon).Optional();
    FIELD(BuildNameText).Optional();
    FIELD(UpgradeInfoContainer).Optional();
    FIELD(UpgradeNameText).Optional();
    FIELD(UpgradeValueText).Optional();
    FIELD(DamageNameKey).Optional();
    FIELD(RangeNameKey).Optional();
    FIELD(FirerateNameKey).Optional();
    FIELD(FreezDurationNameKey).Optional();
    FIELD(DamageIcon).Optional();
    FIELD(RangeIcon).Optional();
    FIELD(FirerateIcon).Optional();
    FIELD(FreezDurationIcon).Optional();
    FIELD(CoinFlyTarget).Optional();
}

namespace {

void ShowIf(const Handle<SceneObject>& object, bool active) {
    if (object) {
        object->SetActive(active);
    }
}

template <class T>
void ShowIf(const Handle<T>& item, bool active) {
    if (item) {
        item->GetSceneObject().SetActive(active);
    }
}

void SetText(const Handle<Label>& label, std::string text) {
    if (label) {
        label->SetText(std::move(text));
    }
}

// Only the plus is added here, since a negative number brings its own minus when it is formatted.
std::string Sign(float delta) {
    return delta >= 0.0f ? "+" : "";
}

// As close to a whole number as float arithmetic can tell.
bool IsWhole(float delta, float rounded) {
    const float scale = std::max(std::fabs(delta), std::fabs(rounded));
    // The tolerance grows with the size of the numbers: near 3 it is about 0.000003, so 3.0000002
    // counts as whole while 2.5 against 2 does not. The tiny second term keeps it above zero when
    // both numbers are 0, where the strict comparison would otherwise fail.
    const float tolerance = std::max(1e-6f * scale, 8.0f * std::numeric_limits<float>::denorm_min());
    return std::fabs(delta - rounded) < tolerance;
}

/// Shrinks one flown coin to nothing on unscaled time; its destruction is already scheduled.
Routine ShrinkCoin(Handle<Transform> coin, float duration) {
    const Vector3 startScale = coin->LocalScale();
    float elapsed = 0.0f;
    // The handle is tested again on each frame because the scheduled destruction can remove the
    // coin between two frames.
    while (coin && elapsed < duration) {
        elapsed += Time::UnscaledDelta();
        // With a duration of 0.5, a coin is at half size after 0.25 seconds. The last frame may
        // overshoot, and the bound at zero keeps the scale from turning negative.
        coin->SetLocalScale(startScale * std::max(0.0f, 1.0f - elapsed / duration));
        co_yield NextFrame;
    }
}

}

void TurrholdBuildPointUI::Initialize(Handle<TurrholdBuildPoint> buildPoint, Handle<TurrholdComponent> component) {
    BuildPoint = buildPoint;
    Component = component;
    // What was shown for an earlier point is forgotten; otherwise an equal level would leave that
    // point's name and icon in place.
    _shownCost.reset();
    _shownDetailsLevel.reset();
    _shownLevel.reset();
    const Ref<TurrholdConfig>& config = Component->Config();
    // Stays null when there is no configuration or coin resource, and SpawnCoinFly then does
    // nothing.
    FlyConfig = config && config->CoinsResource ? config->CoinsResource->FlyInUIEffect : nullptr;
    if (ProgressBar) {
        ProgressBar->Fill = FillDirection::Right;
    }
    SetProgress(0.0f);
    Hide();
}

void TurrholdBuildPointUI::Show() {
    Content->GetSceneObject().SetActive(true);
    // Both flags must be set before UpdateUI, which branches on them: a leftover LevelOnly would
    // refresh the level alone.
    IsVisible = true;
    LevelOnly = false;
    SetDetailsVisible(true);
    UpdateUI();
}

void TurrholdBuildPointUI::ShowLevelOnly() {
    Content->GetSceneObject().SetActive(true);
    // False although the content is on: IsVisible stands for the full details only.
    IsVisible = false;
    LevelOnly = true;
    SetDetailsVisible(false);
    SetProgress(0.0f);
    UpdateLevelDisplay();
}

void TurrholdBuildPointUI::Hide() {
    // Initialize gets here as well, after Component is set, so coins left from an earlier use of
    // the panel fade too.
    FadeOutFlyingCoins();
    Content->GetSceneObject().SetActive(false);
    IsVisible = false;
    LevelOnly = false;
    SetProgress(0.0f);
}

void TurrholdBuildPointUI::SetDetailsVisible(bool visible) {
    ShowIf(TooltipContainer, visible);
}

void TurrholdBuildPointUI::UpdateUI() {
    if (!BuildPoint || !Component) {
        return;
    }
    if (LevelOnly) {
        UpdateLevelDisplay();
        return;
    }
    if (!IsVisible) {
        return;
    }
    // Has to come before the details and the level, so that a new language clears their remembered
    // levels and both texts are written again below.
    LanguageChanged();
    BuildPointState& state = Component->GetBuildPointState(BuildPoint->PointId());
    const bool hasNext = BuildPoint->HasNextStep(state);
    const bool isUpgrade = BuildPoint->IsUpgrade(state);
    ShowIf(BuildIcon, !isUpgrade);
    ShowIf(UpgradeIcon, isUpgrade);
    // With nothing left to buy, the bar is full and the price blank. The remembered cost is
    // dropped as well, because ShowPrice would otherwise skip an equal cost later and leave the
    // blank text.
    if (!hasNext) {
        SetProgress(1.0f);
        SetText(PriceText, "");
        _shownCost.reset();
        return;
    }
    const int32_t cost = BuildPoint->GetCurrentCost(state);
    const bool affordable = Component->Coins() >= cost;
    SetProgress(BuildPoint->CurrentFillProgress());
    // Both labels carry the same number and just one of them is shown; coins equal to the cost are
    // enough.
    ShowIf(PriceText, affordable);
    ShowIf(PriceNotEnoughText, !affordable);
    ShowPrice(cost);
    ShowIf(BuildNameText, !isUpgrade);
    ShowDetails(state);
    ShowLevel(state.Level);
}

bool TurrholdBuildPointUI::LanguageChanged() {
    if (!_shownLanguage.Changed()) {
        return false;
    }
    // The remembered cost is left alone, since the price text is formatted from the number without
    // a translation.
    _shownDetailsLevel.reset();
    _shownLevel.reset();
    return true;
}

void TurrholdBuildPointUI::ShowPrice(int32_t cost) {
    // After a reset the optional is empty and equals no number, so the next cost is written even
    // if it is 0.
    if (_shownCost == cost) {
        return;
    }
    _shownCost = cost;
    SetText(PriceText, Format("{0}", cost));
    SetText(PriceNotEnoughText, Format("{0}", cost));
}

/// The icon, the name and the upgrade's stat follow from the level alone, and the texts from the language.
void TurrholdBuildPointUI::ShowDetails(const BuildPointState& state) {
    if (_shownDetailsLevel == state.Level) {
        return;
    }
    _shownDetailsLevel = state.Level;
    // A step without an icon leaves the sprite that is already there.
    if (const Ref<Sprite> icon = BuildPoint->GetCurrentIcon(state); icon && BuildIcon) {
        BuildIcon->SetSprite(icon);
    }
    SetText(BuildNameText, BuildPoint->GetCurrentName(state));
    // True holds here because UpdateUI returns before this call when there is no next step.
    UpdateUpgradeInfo(state, true);
}

void TurrholdBuildPointUI::UpdateLevelDisplay() {
    if (!BuildPoint || !Component) {
        return;
    }
    BuildPointState& state = Component->GetBuildPointState(BuildPoint->PointId());
    ShowLevel(state.Level);
    if (!EmptyTowerIcon) {
        return;
    }
    const bool empty = state.Level == 0;
    EmptyTowerIcon->GetSceneObject().SetActive(empty);
    if (!empty) {
        return;
    }
    // Without a place icon the image still appears, with the sprite it already has.
    if (const Ref<Sprite> placeIcon = BuildPoint->GetPlaceIcon(state)) {
        EmptyTowerIcon->Sprite = placeIcon;
    }
}

void TurrholdBuildPointUI::ShowLevel(int32_t level) {
    // A point that does not show its level leaves the container and the text untouched.
    if (!BuildPoint->ShowLevel()) {
        return;
    }
    ShowIf(LevelContainer, level > 0);
    // Needed here too, because UpdateLevelDisplay reaches this method without the check in
    // UpdateUI.
    LanguageChanged();
    if (_shownLevel == level) {
        return;
    }
    _shownLevel = level;
    SetText(LevelText, level >= 1 ? Localized("common.level_short", level) : "");
}

void TurrholdBuildPointUI::UpdateUpgradeInfo(const BuildPointState& state, bool hasNext) {
    // A first build improves nothing yet, so the stat block appears only for upgrades.
    const bool shown = hasNext && BuildPoint && BuildPoint->IsUpgrade(state);
    ShowIf(UpgradeInfoContainer, shown);
    if (!shown) {
        return;
    }
    const TurrholdUpgradeInfo info = BuildPoint->GetNextUpgradeInfo(state);
    ShowIf(DamageIcon, info.Type == TurrholdUpgradeType::Damage);
    ShowIf(RangeIcon, info.Type == TurrholdUpgradeType::Range);
    ShowIf(FirerateIcon, info.Type == TurrholdUpgradeType::Firerate);
    ShowIf(FreezDurationIcon, info.Type == TurrholdUpgradeType::FreezDuration);
    SetText(UpgradeNameText, GetUpgradeTypeName(info.Type));
    SetText(UpgradeValueText, FormatUpgradeDelta(info));
}

void TurrholdBuildPointUI::SetProgress(float progress) {
    if (ProgressBar) {
        ProgressBar->SetFillAmount(progress);
    }
}

std::string TurrholdBuildPointUI::GetUpgradeTypeName(TurrholdUpgradeType type) const {
    switch (type) {
    case TurrholdUpgradeType::Damage:
        return Localized(DamageNameKey);
    case TurrholdUpgradeType::Range:
        return Localized(RangeNameKey);
    case TurrholdUpgradeType::Firerate:
        return Localized(FirerateNameKey);
    case TurrholdUpgradeType::FreezDuration:
        return Localized(FreezDurationNameKey);
    default:
        return "";
    }
}

std::string TurrholdBuildPointUI::FormatUpgradeDelta(const TurrholdUpgradeInfo& info) {
    // Fire rate reads as a percentage of the current value, durations as seconds, and the other
    // stats as plain numbers.
    switch (info.Type) {
    case TurrholdUpgradeType::Firerate:
        return FormatDeltaPercent(info.Delta, info.CurrentValue);
    case TurrholdUpgradeType::FreezDuration:
    case TurrholdUpgradeType::BurnDuration:
        return Localized("common.seconds", FormatDelta(info.Delta));
    default:
        return FormatDelta(info.Delta);
    }
}

std::string TurrholdBuildPointUI::FormatDeltaPercent(float delta, float current) {
    // Without a positive current value there is nothing to take a percentage of, so the plain
    // change is shown and the division avoided.
    if (current <= 0.0f) {
        return FormatDelta(delta);
    }
    // A change of 0.5 on a current value of 2 gives 25, shown as +25%.
    const int percent = Math::RoundToInt(delta / current * 100.0f);
    return Format("{0}{1}%", Sign(delta), percent);
}

std::string TurrholdBuildPointUI::FormatDelta(float delta) {
    const float rounded = Math::RoundToEven(delta);
    // A change of 3 reads +3 and one of 2.5 reads +2.5; the check lets a value such as 3.0000002
    // take the whole-number form.
    if (IsWhole(delta, rounded)) {
        return Format("{0}{1}", Sign(delta), Math::ToInt(rounded));
    }
    return Format("{0}{1:0.#}", Sign(delta), delta);
}

void TurrholdBuildPointUI::SetCoinFlySource(Handle<Transform> source) {
    CoinFlySource = source;
}

void TurrholdBuildPointUI::SpawnCoinFly(Vector3 heroWorldPosition) {
    if (!FlyConfig || !FlyConfig->Template || !Component) {
        return;
    }
    const Ref<TurrholdConfig>& config = Component->Config();
    Vector3 start = heroWorldPosition;
    // A source that was set wins and is used as it is; the configured offset applies only to the
    // hero's position.
    if (CoinFlySource) {
        start = CoinFlySource->Position();
    } else if (config && config->SpendConfig) {
        start.X += config->SpendConfig->HeroFlyOffset.X;
        start.Y += config->SpendConfig->HeroFlyOffset.Y;
    }
    const Handle<Transform> target = CoinFlyTarget ? CoinFlyTarget : Handle<Transform>(&GetTransform());
    const Handle<SceneObject> coin = engine::Instantiate(FlyConfig->Template, Handle<Transform>(&GetTransform()));
    const Handle<ResourcesFlyEffectElementUI> element = coin->GetComponent<ResourcesFlyEffectElementUI>();
    // A copy without the fly element cannot be sent off, so it is destroyed at once and not left
    // under the panel.
    if (!element) {
        Destroy(coin);
        return;
    }
    // The coin is a child of the panel, so the start here and the target below are both converted
    // from world to the panel's local space. Without a CoinFlyTarget the coin heads for the
    // panel's own origin.
    coin->GetTransform().SetLocalPosition(GetTransform().InverseTransformPoint(start));
    const Ref<Sprite> icon = config && config->CoinsResource ? config->CoinsResource->Icon : nullptr;
    element->Init(icon, FlyConfig, {}, GetTransform().InverseTransformPoint(target->Position()), 0, 1);
}

void TurrholdBuildPointUI::FadeOutFlyingCoins() {
    if (!Component || !Component->Config() || !Component->Config()->SpendConfig) {
        return;
    }
    const float duration = Component->Config()->SpendConfig->CoinFadeOutDuration;
    // A duration of zero or less turns the fade off, and coins in flight are left alone.
    if (duration <= 0.0f) {
        return;
    }
    for (const Handle<ResourcesFlyEffectElementUI>& coin :
         GetComponentsInChildren<ResourcesFlyEffectElementUI>(Inactive::Include)) {
        // Destruction is scheduled apart from the shrinking, so removing the coin does not depend
        // on the routine reaching its end.
        Destroy(Handle<SceneObject>(&coin->GetSceneObject()), duration);
        StartRoutine(ShrinkCoin(Handle<Transform>(&coin->GetTransform()), duration));
    }
}

}
