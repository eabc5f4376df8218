#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"

namespace game {

/// The token of one level-up of the rollback chain: it is revealed, then flies into the list of collected bonuses.
class RollbackLevelUpInBattleUI final : public Component {
public:
    struct MoveToListEffectData {
        Handle<RectTransform> FlyTarget;  ///< Where, and at what scale, the token ends.
        float Time = 0.0f;                ///< Seconds.
        engine::Ease Ease = engine::Ease::Unset;
    };

    MoveToListEffectData MoveToListEffect;

    /// Its reveal animation calls these two.
    void RevealStarted();
    void RevealCompleted();
    /// Does nothing while it is inactive.
    void MoveToList();

private:
    Routine Fly();
};

}
