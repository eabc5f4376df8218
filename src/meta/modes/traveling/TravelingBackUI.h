#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace game {

/// An endless strip of background pieces that slides left while the hero travels.
class TravelingBackUI final : public Component {
public:
    std::vector<Handle<SceneObject>> Backs;  ///< Left to right.
    float Speed = 200.0f;                    ///< Units a second.
    bool IsTraveling = false;
    float MinPosition = 0.0f;
    float MaxPosition = 0.0f;

    void StartTraveling() { IsTraveling = true; }
    void CompleteTraveling() { IsTraveling = false; }
    void DoUpdate(float deltaTime);

private:
    void WhenCreated() override;
};

}
