#pragma once

#include "engine/scene/Component.h"
#include "meta/rewards/IReward.h"

namespace game {

/// A row of reward icons, rewards of one kind merged into one icon. It copies its icon, an ItemIconUI child of it, for
/// each reward.
class MailRewardsUI final : public Component {
public:
    Handle<SceneObject> Tile;

    void Show(const RewardList& rewards);

private:
    void AddTile(const Ref<IReward>& reward);
};

}
