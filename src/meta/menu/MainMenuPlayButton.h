#pragma once

#include "meta/menu/RefreshableUI.h"

#include <vector>

namespace engine {

class Label;

}

namespace game {

class ArenaConfig;
class Button;
class FeatureIconsListUI;

/// The Play button of the main screen: the current level, what its arena has in store, and what it costs.
class MainMenuPlayButton final : public RefreshableUI {
public:
    Handle<game::Button> PlayButton;
    Handle<Label> PlayButtonLevelNum;
    Handle<Label> EnergyPriceText;
    Handle<Label> EnergyPriceXText;
    Handle<game::FeatureIconsListUI> FeatureIconsList;
    /// By level type; an empty entry shows nothing.
    std::vector<Handle<SceneObject>> Panels;
    Ref<game::ArenaConfig> ArenaConfig;

    void Refresh() override;
    void OnPlay();

private:
    int LevelEnergyPrice() const;

    void WhenStarted() override;
};

}
