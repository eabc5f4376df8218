#pragma once

#include "meta/profile/BehaviourWithPlayerProfile.h"

#include <functional>
#include <vector>

namespace engine {

class Image;

}

namespace game {

class Button;
class Text;

/// One task row of the power fund: the hero's power against the target, the gems, and whether it waits, can be
/// collected or was collected.
class PowerFundTaskUI final : public BehaviourWithPlayerProfile {
public:
    Handle<Text> ProgressText;
    Handle<engine::Image> GemsIcon;  ///< Optional.
    Handle<Text> GemsAmount;
    std::vector<Handle<SceneObject>> NotCompleted;
    Handle<SceneObject> Completed;
    Handle<SceneObject> Collected;
    Handle<SceneObject> Notification;  ///< Optional.
    Handle<game::Button> CollectButton;
    int32_t TaskIndex = -1;
    std::function<void(int32_t)> OnCollectAction;

    void SetTo(int32_t taskIndex, std::function<void(int32_t)> onCollect);

private:
    void OnCollect();
    void WhenCreated() override;
};

}
