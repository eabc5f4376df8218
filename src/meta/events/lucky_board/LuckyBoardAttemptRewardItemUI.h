#pragma once

#include "meta/profile/BehaviourWithPlayerProfile.h"

#include <cstdint>
#include <functional>

namespace game {

class Button;
class ItemIconUI;
class Text;

/// One roll milestone: its reward, the rolls made towards it, and its collect button or collected mark.
class LuckyBoardAttemptRewardItemUI final : public BehaviourWithPlayerProfile {
public:
    Handle<ItemIconUI> ItemIcon;
    Handle<game::Button> CollectButton;
    Handle<SceneObject> CollectContainer;
    Handle<SceneObject> CollectEffect;
    Handle<SceneObject> CollectedMark;
    Handle<Text> ProgressText;
    std::int32_t Index = 0;

    void SetTo(std::int32_t index, std::function<void(std::int32_t)> onCollect);

private:
    void WhenCreated() override;
    void OnCollect();

    std::function<void(std::int32_t)> _onCollect;
};

}
