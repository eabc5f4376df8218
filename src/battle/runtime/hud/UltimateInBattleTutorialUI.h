#pragma once

#include "engine/object/Event.h"
#include "engine/scene/Component.h"

#include <vector>

namespace game {

/// Explains the first ultimate. It cannot be dismissed at once.
class UltimateInBattleTutorialUI final : public Component {
public:
    float UnlockCloseTime = 0.0f;                           ///< Unscaled seconds.
    std::vector<Handle<SceneObject>> CloseUnlockedObjects;  ///< Shown once it can be closed.
    Event<> OnClosed;                                       ///< However it is destroyed.
    float UnlockCloseRemainTime = 0.0f;

    void Close();

private:
    void WhenCreated() override;
    void EachFrame() override;
    void WhenDestroyed() override;

    void Refresh();
};

}
