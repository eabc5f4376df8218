#pragma once

#include "meta/profile/BehaviourWithPlayerProfile.h"

#include <cstdint>
#include <functional>

namespace game {

class Button;
class ItemIconUI;
class Text;

/// A milestone of the community competition: its reward, its points and whether it waits or is taken.
class FrontierCompetitionRewardUI final : public BehaviourWithPlayerProfile {
public:
    Handle<ItemIconUI> Item;
    Handle<SceneObject> CollectButtonContainer;
    Handle<game::Button> CollectButton;
    Handle<SceneObject> CollectEffect;
    Handle<SceneObject> CollectedContainer;
    Handle<Text> PointsText;
    std::int32_t Index = 0;
    std::function<void(std::int32_t)> OnCollectAction;

    void SetTo(std::int32_t index, std::function<void(std::int32_t)> onCollect);
    void OnCollectButton();

private:
    void WhenCreated() override;
};

}
