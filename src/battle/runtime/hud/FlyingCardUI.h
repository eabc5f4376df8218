#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"

namespace game {

/// A card that is revealed somewhere, and then flies into the list of collected bonuses.
class FlyingCardUI : public Component {
public:
    struct MoveToListEffectData {
        Handle<RectTransform> FlyTarget;  ///< Where, and at what scale, the card ends.
        float Time = 0.0f;                ///< Seconds.
        engine::Ease Ease = engine::Ease::Unset;
    };

    MoveToListEffectData MoveToListEffect;

    /// Does nothing while it is inactive.
    void MoveToList();

private:
    /// The flight has ended.
    virtual void GetToList() = 0;

    Routine Fly();
};

}
