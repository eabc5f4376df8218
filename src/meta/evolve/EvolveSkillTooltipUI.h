#pragma once

#include "engine/scene/Component.h"

namespace engine {
struct Finger;
}

namespace game {

class Button;

/// A bubble that tells of an extra evolve skill. It stays while shown until a finger lifts anywhere but on its buy
/// button.
class EvolveSkillTooltipUI final : public Component {
public:
    Handle<game::Button> BuyButton;  ///< Optional.

    void Show();
    void Hide();
    /// Buys nothing: the skill is not sold.
    void OnBuy();

private:
    void WhenCreated() override;
    void WhenDisabled() override;
    void WhenDestroyed() override;
    void OnFingerUp(const engine::Finger& finger);
};

}
