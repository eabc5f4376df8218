#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Label;
class Slider;
}

namespace game {

class Hero;

/// The health bar over a hero. In a fight between players it names the hero instead of showing figures.
class HeroHealthUI final : public Component {
public:
    Handle<Label> HealthText;
    Handle<Slider> HealthSlider;
    Handle<SceneObject> Holder;  ///< Optional.
    bool HideWhenFull = false;
    Handle<Label> HeroName;
    Handle<SceneObject> HeroNameContainer;
    Handle<SceneObject> UltimateContainer;
    Handle<game::Hero> Hero;

    void Init(game::Hero& hero);

private:
    void WhenDestroyed() override;

    void ShowName();
    void Refresh();
};

}
