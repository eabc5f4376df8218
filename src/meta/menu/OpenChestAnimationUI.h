#pragma once

#include "meta/profile/BehaviourWithPlayerProfile.h"
#include "meta/rewards/IReward.h"

namespace engine {
class Animator;
}

namespace game {

class ItemIconUI;
class Text;

/// The chest model of an ordinary chest's opening screen: it drops in, opens on one reward and shows it with its name,
/// beside a counter of the rewards still in the chest.
class OpenChestAnimationUI final : public BehaviourWithPlayerProfile {
public:
    Handle<ItemIconUI> Reward;
    Handle<Text> RewardName;
    Handle<Text> ChestName;
    Handle<engine::Animator> Animator;
    Handle<SceneObject> Counter;
    Handle<Text> CounterAmount;
    int Amount = 0;  ///< Rewards left on the counter.

    void Init(const Ref<IReward>& reward, bool drop, bool showAsReward, int amount);
    /// The counter shows amounts above 1, and 1 too when forced.
    void SetAmount(int amount, bool forceOne);
    /// Counts the opened reward off the counter, if the model is still there.
    static void DecreaseAmount(const Handle<OpenChestAnimationUI>& view);
    /// The model has opened: the counter drops a moment later.
    void DoDecreaseAmount();
    void SetAlEliteChest();
    void SetAsBossChest();
};

}
