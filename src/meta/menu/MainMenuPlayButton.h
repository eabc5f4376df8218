#pragma once

#include "meta/menu/RefreshableUI.h"

#include <vector>

namespace engine {

class Image;
class Label;

}

namespace game {

class ArenaConfig;
class Button;
class FeatureIconsListUI;
class IReward;

/// The Play button of the main screen: the current level, what its arena has in store, how strong its enemies are,
/// what it costs, and the coins that a running event adds to a win.
class MainMenuPlayButton final : public RefreshableUI {
public:
    Handle<game::Button> PlayButton;
    Handle<Label> PlayButtonLevelNum;
    Handle<Label> EnergyPriceText;
    Handle<Label> EnergyPriceXText;
    /// The enemies' power, coloured by the hero's lead.
    Handle<Label> Power;
    Handle<game::FeatureIconsListUI> FeatureIconsList;
    /// The storyteller of a lore level.
    Handle<Image> CharacterImage;
    /// By level type; an empty entry shows nothing.
    std::vector<Handle<SceneObject>> Panels;
    Handle<SceneObject> EventCoinContainer;
    Handle<Image> EventCoinIcon;
    Handle<Image> EventCoinBack;
    Handle<Label> EventCoinAmount;
    Ref<game::ArenaConfig> ArenaConfig;

    void Refresh() override;
    void ShowLevelNumber();
    void RefreshPower();
    void InitEventCoin(int levelType);
    /// The coins of the first running event among the profile's components; none without one.
    Ref<IReward> GetActiveEventCoinReward() const;
    void OnPlay();

private:
    int LevelEnergyPrice() const;
    Ref<game::ArenaConfig> CurrentArenaConfig() const;
    void ShowLoreCharacter(int level, int levelType);

    void WhenStarted() override;
};

}
