#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace game {

class MazeObjectQuestLock;

/// What a completed quest changes elsewhere in the arena: the camera flies there, things appear and locks open.
class MazeQuestCompletedCinematic final : public Component {
public:
    std::vector<Handle<SceneObject>> Views;
    std::vector<Handle<MazeObjectQuestLock>> Locks;
    float AppearDelay = 0.3f;  ///< Seconds, as are the two below.
    float UnlockDelay = 0.5f;
    float ReturnDelay = 1.0f;

    void ShowViews();
    void OpenLocks();
    void ApplyCompleted();
    void Play();
    Routine PlayImpl();
};

}
