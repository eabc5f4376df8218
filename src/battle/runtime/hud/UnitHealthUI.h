#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Label;
class Slider;
}

namespace game {

class Unit;

/// The health bar of one unit, made by the action CreateHealthUI. Only the slider must be given.
class UnitHealthUI final : public Component {
public:
    Handle<Label> HealthText;
    Handle<Slider> HealthSlider;
    Handle<SceneObject> Holder;  ///< What HideWhenFull hides.
    bool HideWhenFull = false;
    Handle<Label> Name;  ///< Filled for enemies only.
    Handle<game::Unit> Unit;

    void Init(game::Unit& unit);

private:
    void WhenStarted() override;
    void WhenDestroyed() override;
    void AdoptUnitOfBody();
    void Refresh();
};

}
