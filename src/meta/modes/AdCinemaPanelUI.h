#pragma once

#include "meta/profile/BehaviourWithPlayerProfile.h"

namespace game {

/// The ad cinema's panel in the modes list: its badge, and the button that opens the cinema.
class AdCinemaPanelUI final : public BehaviourWithPlayerProfile {
public:
    Handle<SceneObject> Notification;  ///< Optional.

    void Open();

private:
    void WhenStarted() override;
    void UpdateBadge();
};

}
