#pragma once

#include "engine/scene/Component.h"
#include "meta/rewards/IReward.h"

#include <cstdint>
#include <functional>
#include <string>

namespace game {

class Button;
class ItemIconUI;
class Text;

/// What one cell of a roulette's milestone strip shows.
struct RouletteMilestoneView {
    Ref<IReward> Reward;
    bool CanCollect = false;
    bool Collected = false;
    std::string Text;  ///< The attempts, as the event counts them.
};

/// One cell of a roulette's milestone strip: the reward, its attempts, and its collect button or collected mark. The
/// three roulettes name their own cells on top of this.
class RouletteMilestoneCellUI : public Component {
public:
    Handle<ItemIconUI> ItemIcon;
    Handle<SceneObject> CollectButtonContainer;
    Handle<game::Button> CollectButton;
    Handle<SceneObject> CollectFxContainer;
    Handle<SceneObject> CollectedContainer;
    Handle<Text> AttemptsText;
    std::int32_t Index = 0;
    std::function<void(std::int32_t)> OnCollectAction;

    void SetTo(std::int32_t index, const RouletteMilestoneView& view, std::function<void(std::int32_t)> onCollect);

private:
    void WhenCreated() override;
    void OnCollect();
};

}
