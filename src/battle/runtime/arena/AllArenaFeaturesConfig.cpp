/*
 * Serves as the catalogue of arena features and turns those of an arena into display lines.
 * ActiveArenaFeatures::ApplyFeatures finds features here by id and records them; GetFeaturesData
 * later reads that record from the arena's config, so it shows only what was applied before. It
 * puts lines for newly unlocked enemies in front, adds one for each applied feature, and sorts
 * them all by color.
 */
#include "battle/runtime/arena/AllArenaFeaturesConfig.h"

#include "battle/runtime/arena/ActiveArenaFeatures.h"
#include "battle/runtime/arena/ArenaConfig.h"
#include "battle/runtime/core/Battle.h"
#include "battle/runtime/core/BattleConfig.h"
#include "core/extensions/CollectionExtensions.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "presentation/localisation/LocalizationExtensions.h"

namespace game {

namespace {

// Puts unlisted colors behind the listed ones, as long as ColorsOrder has no more than this many
// entries.
constexpr int UnlistedColorOrder = 10000;

std::string DescriptionOf(const ArenaFeatureConfig& feature, const ArenaConfig& config) {
    // Parameters are worked out from the given arena, so one feature can read differently in two
    // arenas. Without them the text is only localized.
    if (!feature.DescriptionParams) {
        return Localized(feature.Description);
    }
    return LocalizationExtensions::LocalizedList(feature.Description, feature.DescriptionParams->GetParams(&config));
}

}

DESCRIBE(AllArenaFeaturesConfig, Asset) {
    FIELD(NewEnemyRegularIcon).Optional();
    FIELD(NewEnemyEliteIcon).Optional();
    FIELD(NewEnemyFeatureColor);
    FIELD(NewEnemyFeatureText);
    FIELD(BattleTextHideTime);
    FIELD(Colors);
    FIELD(Backgrounds);
    FIELD(ColorsOrder);
    FIELD(AllFeatures);
}

Ref<ArenaFeatureConfig> AllArenaFeaturesConfig::GetFeature(std::string_view id) const {
    // The first match wins if two features share an id. An unknown id gives an empty reference,
    // which ApplyFeatures relies on to skip it.
    for (const Ref<ArenaFeatureConfig>& feature : AllFeatures) {
        if (feature->Id() == id) {
            return feature;
        }
    }
    return {};
}

std::vector<Ref<ArenaFeatureConfig>> AllArenaFeaturesConfig::GetAdditionalFeaturesByType(ArenaFeatureType type) const {
    std::vector<Ref<ArenaFeatureConfig>> features;
    for (const Ref<ArenaFeatureConfig>& feature : AllFeatures) {
        // Both conditions must hold; matches keep their order in AllFeatures.
        if (feature->IsAdditionalFeature && feature->Type == type) {
            features.push_back(feature);
        }
    }
    return features;
}

auto AllArenaFeaturesConfig::GetFeaturesData(const ArenaConfig& config) const -> std::vector<FeatureData> {
    const ActiveArenaFeatures& active = *config.Features;
    std::vector<FeatureData> lines;
    if (active.NeedNewEnemyFeature) {
        lines = GetNewEnemyFeatureData(active.MainChainLevel);
    }
    for (const Ref<ArenaFeatureConfig>& feature : active.AppliedFeatures) {
        lines.push_back(
            {feature->Icon, DescriptionOf(*feature, config), feature->Color, feature->HideFeatureInLevelStart});
    }
    // The sort must be stable: lines of one color keep their order, with new enemies ahead of
    // features. Colors at positions 2, unlisted and 0 come out as 0, 2, unlisted.
    std::stable_sort(lines.begin(), lines.end(), [this](const FeatureData& first, const FeatureData& second) {
        return GetColorOrder(first.Color) < GetColorOrder(second.Color);
    });
    return lines;
}

auto AllArenaFeaturesConfig::GetNewEnemyFeatureData(int level) const -> std::vector<FeatureData> {
    std::vector<FeatureData> lines;
    for (const UnitConfigRef& enemy : Battle::Config->Meta->GetLevelUnlockEnemies(level)) {
        const EnemyClass enemyClass = enemy.EnemyClass();
        // Unlocked enemies of other classes get no line.
        if (enemyClass == EnemyClass::Basic || enemyClass == EnemyClass::Elite) {
            // The enemy's name is localized first and then inserted into the shared text. The icon
            // depends on the class, the color does not.
            lines.push_back({.Icon = enemyClass == EnemyClass::Basic ? NewEnemyRegularIcon : NewEnemyEliteIcon,
                             .Text = Localized(NewEnemyFeatureText, Localized(enemy.Get()->Name)),
                             .Color = NewEnemyFeatureColor});
        }
    }
    return lines;
}

Ref<Sprite> AllArenaFeaturesConfig::GetBackgroundSprite(ArenaFeatureColor color) const {
    // The color's number serves as the index, so Backgrounds has to follow the order of the enum.
    return CollectionExtensions::GetClamp(Backgrounds, static_cast<int>(color));
}

int AllArenaFeaturesConfig::GetColorOrder(ArenaFeatureColor color) const {
    const auto found = std::find(ColorsOrder.begin(), ColorsOrder.end(), color);
    // The position in ColorsOrder is the rank, lowest first. A color listed twice takes its
    // earlier place.
    return found == ColorsOrder.end() ? UnlistedColorOrder : static_cast<int>(found - ColorsOrder.begin());
}

}
