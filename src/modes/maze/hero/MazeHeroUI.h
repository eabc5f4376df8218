#pragma once

#include "engine/scene/Component.h"

#include <cstdint>

namespace engine {
class Animator;
class SceneObject;
}

namespace game {

/// What shows over the hero as it gains levels: the level badge bounces and a "+n" rises.
class MazeHeroUI final : public Component {
public:
    Handle<engine::Animator> Animator;              ///< Optional: the badge's, with the state "Bounce".
    Handle<engine::SceneObject> AddLevelsTemplate;  ///< A text that rises and fades.
    Handle<engine::Transform> AddLevelsFxContainer;

    void PlayLevelUpFx(std::int32_t levels);
};

}
