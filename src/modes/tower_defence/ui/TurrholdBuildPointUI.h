#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "modes/tower_defence/towers/TurrholdUpgradeType.h"
#include "presentation/localisation/ShownLanguage.h"

#include <cstdint>
#include <optional>
#include <string>

namespace engine {
class Image;
class Label;
class SpriteRenderer;
}

namespace game {

class BuildPointState;
class ResourceFlyEffectConfig;
class TurrholdBuildPoint;
class TurrholdComponent;

/// The sign over a tower-defence build point: the price and how far the payment has filled, the name and level of
/// what it builds, the stat an upgrade improves and by how much. It also flies the paid coins into the point.
class TurrholdBuildPointUI final : public Component {
public:
    Handle<Transform> Content;             ///< Everything shown.
    Handle<SceneObject> TooltipContainer;  ///< The details.
    Handle<Image> BuildIcon;
    Handle<Image> UpgradeIcon;
    Handle<Image> ProgressBar;         ///< A filled image.
    Handle<Label> PriceText;           ///< When the coins cover the price.
    Handle<Label> PriceNotEnoughText;  ///< When they do not.
    Handle<Image> PriceIcon;
    Handle<SceneObject> LevelContainer;
    Handle<Label> LevelText;
    Handle<SpriteRenderer> EmptyTowerIcon;  ///< In the world, over an empty place.
    Handle<Label> BuildNameText;
    Handle<SceneObject> UpgradeInfoContainer;
    Handle<Label> UpgradeNameText;
    Handle<Label> UpgradeValueText;
    std::string DamageNameKey;
    std::string RangeNameKey;
    std::string FirerateNameKey;
    std::string FreezDurationNameKey;
    Handle<SceneObject> DamageIcon;
    Handle<SceneObject> RangeIcon;
    Handle<SceneObject> FirerateIcon;
    Handle<SceneObject> FreezDurationIcon;
    Handle<Transform> CoinFlyTarget;  ///< Where coins fly to; this element when empty.

    Handle<TurrholdBuildPoint> BuildPoint;
    Handle<TurrholdComponent> Component;
    Ref<ResourceFlyEffectConfig> FlyConfig;
    Handle<Transform> CoinFlySource;  ///< Where coins start instead of the hero, when set.
    bool IsVisible = false;           ///< The full display.
    bool LevelOnly = false;           ///< Only the level.

    void Initialize(Handle<TurrholdBuildPoint> buildPoint, Handle<TurrholdComponent> component);
    void Show();
    void ShowLevelOnly();
    void Hide();
    void SetDetailsVisible(bool visible);
    void UpdateUI();
    void UpdateLevelDisplay();
    void UpdateUpgradeInfo(const BuildPointState& state, bool hasNext);

    void SpawnCoinFly(Vector3 heroWorldPosition);
    void FadeOutFlyingCoins();
    void SetCoinFlySource(Handle<Transform> source);

    std::string GetUpgradeTypeName(TurrholdUpgradeType type) const;
    static std::string FormatUpgradeDelta(const TurrholdUpgradeInfo& info);
    /// Delta as a percentage of current, or the plain delta when current is not above 0.
    static std::string FormatDeltaPercent(float delta, float current);
    /// Whole numbers plainly, others with one optional decimal; a plus sign from 0 up.
    static std::string FormatDelta(float delta);

private:
    /// What the texts were last written from: the sign refreshes every frame, its texts only when these change.
    std::optional<int32_t> _shownCost;
    std::optional<int32_t> _shownDetailsLevel;  ///< The level whose icon, name and upgrade the sign shows.
    std::optional<int32_t> _shownLevel;
    ShownLanguage _shownLanguage;

    /// Whether the language changed since the texts were last written; forgets what they showed if it did.
    bool LanguageChanged();
    void ShowPrice(int32_t cost);
    void ShowDetails(const BuildPointState& state);
    void SetProgress(float progress);
    void ShowLevel(int32_t level);
};

}
