#pragma once

#include "battle/runtime/arena/AllArenaFeaturesConfig.h"
#include "battle/runtime/hud/BattleWidget.h"

#include <vector>

namespace engine {
class Image;
class Label;
}

namespace game {

class ArenaConfig;

/// The icon of an arena feature, with its text for a while.
class FeatureIconUI final : public Component {
public:
    Handle<Image> Icon;
    Handle<Image> Back;  ///< Optional: without it the icon takes the feature's colour.
    Handle<Label> Text;  ///< Optional.

    void SetTo(const AllArenaFeaturesConfig::FeatureData& feature);

private:
    void HideText();
};

/// The icons of an arena's features, each once.
class FeatureIconsListUI final : public Component {
public:
    Handle<Transform> FeaturesPanel;  ///< Below its own object.
    std::vector<Handle<FeatureIconUI>> FeatureIcons;

    void Init(const ArenaConfig& config);

private:
    void WhenCreated() override;
};

/// Shows that list in the campaign's battles after the first.
class FeatureIconsOnBattleScreen final : public BattleWidget {
public:
    Handle<FeatureIconsListUI> FeatureIconsList;

private:
    void WhenStarted() override;
};

}
