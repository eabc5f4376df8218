#pragma once

#include "engine/scene/Component.h"

namespace game {

class Drop;
class DropItemConfig;
class IDroppedReward;

/// Hands a drop that lies in a level to the battle.
class DropInitOnStart final : public Component {
public:
    Ref<DropItemConfig> Item;
    Handle<game::Drop> Drop;  ///< By default the one on the same object.

private:
    void WhenStarted() override;
};

/// Lays a reward of the meta-game on the ground where it stands.
class DropRewardSpawn final : public Component {
public:
    Ref<IDroppedReward> Reward;

private:
    void WhenStarted() override;
};

}
