#pragma once

#include "meta/profile/BehaviourWithPlayerProfile.h"

#include <vector>

namespace engine {
class Image;
}

namespace game {

class HeroConfig;
class HeroTraitsUI;
class PriceIconUI;
class HeroViewForUI;
class Text;

/// The detailed popup of a hero: its name, look, stars and traits, and the panels to unlock, rank up, buy or select
/// it. As the information popup of a hero reward it shows the hero alone, without actions.
class HeroInfoDetailedUI final : public BehaviourWithPlayerProfile {
public:
    Handle<Text> Name;
    Handle<game::HeroViewForUI> HeroViewForUI;  ///< The hero in its default items.
    Handle<HeroTraitsUI> HeroTraitsUI;
    Handle<SceneObject> BuyPanel;
    Handle<PriceIconUI> BuyPrice;  ///< The price of buying the hero outright.
    Handle<SceneObject> SelectPanel;
    Handle<SceneObject> UpgradeButton;
    Handle<SceneObject> UpgradePanel;
    Handle<SceneObject> CanUpgradePanel;
    Handle<SceneObject> UnlockPanel;
    Handle<Text> UpdatePrice;
    std::vector<Handle<SceneObject>> Stars;
    Ref<HeroConfig> Hero;         ///< The hero shown.
    bool AsItemIconInfo = false;  ///< Shown as a reward's information: no actions, no stars, every trait locked.

    void Init(const Ref<HeroConfig>& hero, bool asItemIconInfo);
    void RefreshUI();
    void Select();
    void UpgadeLevel();
    void Buy();
    void Delete() {}

private:
    void WhenCreated() override;
    void WhenDestroyed() override;
};

}
