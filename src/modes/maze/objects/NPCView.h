#pragma once

#include "engine/scene/Component.h"
#include "modes/maze/arena_objects/IMazeQuestArrowSource.h"

namespace game {

class MazeInteractionReceiver;

/// The figure of a quest giver, whose taps reach the giver.
class NPCView final : public Component, public IMazeQuestArrowSource {
public:
    Handle<SceneObject> Npc;                              ///< Optional.
    Handle<MazeInteractionReceiver> InteractionReceiver;  ///< Optional.
    Handle<engine::Transform> QuestArrowAnchor;           ///< Optional.

    Vector3 QuestArrowPosition() const override;
};

}
