#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Animator;
}

namespace game {

class IUnitDrop;

/// What all chests do once they are won: they open, throw their loot and vanish. Times are seconds from the win.
class ChestLoot {
public:
    Ref<IUnitDrop> Drop;
    Handle<engine::Animator> Animator;  ///< Optional: gets the trigger "Collect".
    float CollectAnimTime = 0.2f;       ///< The chest vanishes, having dropped by then at the latest.
    float DropAnimTime = 0.5f;
    float CollectTime = 0.0f;
    bool IsDropped = false;

    virtual ~ChestLoot() = default;

protected:
    void PlayOpening();
    /// Call it every frame from the win on.
    void UpdateOpening(SceneObject& chest);
    virtual void OnDrop() {}
};

}
