#pragma once

#include "core/pools/BehavioursPoolList.h"
#include "engine/scene/Component.h"
#include "meta/profile/BehaviourWithPlayerProfile.h"

#include <functional>

namespace game {

class ItemIconUI;
class Text;

/// One cell of the survival strip: the reward while it is earned and not collected, its number and the
/// not-completed mark while it is not yet earned, and nothing once it is collected.
class SurvivalRewardUI final : public Component {
public:
    Handle<game::ItemIconUI> ItemIcon;
    Handle<Text> Index;
    Handle<SceneObject> NotCompleted;
};

/// The strip of stage rewards of the survival screen, laid out in the configured sequence.
class SurvivalStageUI final : public BehaviourWithPlayerProfile {
public:
    using CollectAction = std::function<void()>;

    Handle<Transform> RewardsContainer;
    BehavioursPoolList<SurvivalRewardUI> RewardUis;
    CollectAction CollectRewards;

    /// Fills a cell a reward; a tap on an earned reward runs the action.
    void Init(CollectAction collect);

private:
    void WhenCreated() override;
    void ShowCell(int position, int rewardIndex);
};

}
