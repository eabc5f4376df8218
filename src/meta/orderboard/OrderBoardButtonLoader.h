#pragma once

#include "meta/profile/BehaviourWithPlayerProfile.h"

namespace game {

/// Puts the order board's button on the main screen that fits the campaign level: none before the board unlocks, the
/// single-task button of the early game, then the full board's button.
class OrderBoardButtonLoader final : public BehaviourWithPlayerProfile {
public:
    Handle<SceneObject> Start;
    Handle<SceneObject> Common;

private:
    void WhenCreated() override;
};

}
