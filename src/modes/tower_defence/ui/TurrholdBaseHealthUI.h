#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Image;
class Label;
class Slider;
class Sprite;
}

namespace game {

class TurrholdBase;

/// The health of a tower-defence base: a bar from 0 to 1 and the health as a number against its maximum.
class TurrholdBaseHealthUI final : public Component {
public:
    Handle<engine::Slider> Slider;
    Handle<Label> HealthText;  ///< Optional.
    Handle<Image> Icon;        ///< Optional.
    Handle<TurrholdBase> Base;

    /// Follows this base from now on, shown full.
    void Init(TurrholdBase& base);
    /// Health as a fraction of the maximum.
    void OnHealthChanged(float normalizedHealth);
    void UpdateHealthText();
    void SetIcon(Ref<Sprite> sprite);

private:
    void WhenEnabled() override;
    void WhenDisabled() override;
    void Subscribe();
    void Unsubscribe();
};

}
