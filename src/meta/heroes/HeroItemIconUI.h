#pragma once

#include "meta/profile/BehaviourWithPlayerProfile.h"

#include <functional>
#include <vector>

namespace engine {
class Image;
class Slider;
class Sprite;
}

namespace game {

class HeroConfig;
class HeroInfoDetailedUI;
class Text;

/// A hero of the collection's list: its icon on its rarity, the copies towards the next rank, its stars, and marks for
/// a hero that can be unlocked or ranked up, a locked one and the selected one. A tap opens the hero's detailed popup
/// and makes it the hero that the screen shows; the unlock and rank-up marks pay with copies at once.
class HeroItemIconUI final : public BehaviourWithPlayerProfile {
public:
    Handle<engine::Image> Icon;
    Handle<engine::Image> Back;
    std::vector<Ref<Sprite>> BackByRarities;
    Handle<Text> Copies;
    Handle<Text> Stars;
    Handle<engine::Slider> CopiesProgress;
    Handle<SceneObject> Unlocked;
    Handle<SceneObject> UnlockPanel;
    Handle<SceneObject> UpgradePanel;
    Handle<SceneObject> Locked;
    Handle<SceneObject> Selected;
    Handle<SceneObject> SelectedUI;                       ///< Optional: shown while the screen shows this hero.
    Handle<game::HeroInfoDetailedUI> HeroInfoDetailedUI;  ///< The detailed popup's template.

    Ref<game::HeroConfig> HeroConfig;  ///< The hero shown.
    std::function<bool(const game::HeroConfig*)> IsUISelected;
    std::function<void(const Ref<game::HeroConfig>&)> OnSelect;  ///< Set by the screen: show this hero.

    void Init(const Ref<game::HeroConfig>& hero);
    /// Buys the hero outright for its price.
    void Buy();
    /// Ranks the hero up with its copies, or offers the copies missing.
    void Upgrade();
    /// Unlocks the hero with its copies, or offers the copies missing.
    void Unlock();
    /// Opens the hero's detailed popup; the screen shows the hero from then on.
    void Select();

private:
    void InitAgain();
};

}
