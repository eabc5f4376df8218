#pragma once

#include "meta/profile/BehaviourWithPlayerProfile.h"

#include <string>

namespace game {

class IEventPackDelegate;
class Text;

/// The button of an event's discount pack: its time left and an ads badge while its first item sells for an ad. It
/// removes itself as soon as the pack is no longer to be shown.
class EventPackButton final : public BehaviourWithPlayerProfile {
public:
    Ref<IEventPackDelegate> PackDelegate;
    Handle<SceneObject> Budge;  ///< The ads badge.
    Handle<Text> TimerText;
    std::string FinishedText = "common.finished";  ///< Key shown once the time is up.

    void UpdateTimer();
    /// Opens the pack popup.
    void ShowUI();

private:
    void WhenCreated() override;
    void Remove();
};

}
