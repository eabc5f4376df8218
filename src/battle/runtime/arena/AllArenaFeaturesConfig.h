#pragma once

#include "battle/runtime/arena/ArenaFeatureConfig.h"
#include "core/services/OnPreprocessBuildConfigAsset.h"
#include "engine/math/Color.h"

namespace game {

/// The catalogue of arena features, and how they are shown.
class AllArenaFeaturesConfig final : public OnPreprocessBuildConfigAsset {
public:
    /// One line of the list that the player sees.
    struct FeatureData {
        Ref<Sprite> Icon;
        std::string Text;  ///< In the current language.
        ArenaFeatureColor Color = ArenaFeatureColor::Green;
        bool HideFeatureInLevelStart = false;
    };

    Ref<Sprite> NewEnemyRegularIcon;  ///< Optional, as is the next.
    Ref<Sprite> NewEnemyEliteIcon;
    ArenaFeatureColor NewEnemyFeatureColor = ArenaFeatureColor::Green;
    std::string NewEnemyFeatureText;  ///< A text key; {0} is the enemy's name.
    float BattleTextHideTime = 0.0f;  ///< Seconds for which the HUD spells the features out.
    std::vector<Color> Colors;        ///< By ArenaFeatureColor, as is the next.
    std::vector<Ref<Sprite>> Backgrounds;
    std::vector<ArenaFeatureColor> ColorsOrder;
    std::vector<Ref<ArenaFeatureConfig>> AllFeatures;

    /// None for an unknown id.
    Ref<ArenaFeatureConfig> GetFeature(std::string_view id) const;
    std::vector<Ref<ArenaFeatureConfig>> GetAdditionalFeaturesByType(ArenaFeatureType type) const;

    /// The new enemies and the applied features of a battle, in the order of their colours.
    std::vector<FeatureData> GetFeaturesData(const ArenaConfig& config) const;
    std::vector<FeatureData> GetNewEnemyFeatureData(int level) const;
    Ref<Sprite> GetBackgroundSprite(ArenaFeatureColor color) const;
    /// A colour that is not listed comes last.
    int GetColorOrder(ArenaFeatureColor color) const;

    void OnPreprocessBuild() override {}
    void CollectAllFeatures() {}
};

}
