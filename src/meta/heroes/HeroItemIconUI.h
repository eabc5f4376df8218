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
/// a hero that can be unlocked or ranked up, a locked one and the selected one. A tap shows the hero on the screen.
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
    Handle<SceneObject> SelectedUI;  ///< Shown while the screen shows this hero.

    std::function<bool(const HeroConfig*)> IsUISelected;
    std::function<void(const Ref<HeroConfig>&)> OnSelect;

    void Init(const Ref<HeroConfig>& hero);
    const Ref<HeroConfig>& Hero() const { return _hero; }
    void Select();

private:
    Ref<HeroConfig> _hero;
};

}
