#pragma once

#include "engine/scene/Component.h"

#include <cstdint>

namespace game {

class ILevelRewardsProgress;
class ILevelUpdater;
class ItemIconUI;
class MiningDependenciesUI;
class MiningGame;
class Text;

/// The next depth reward and the depth it needs. It can be taken as soon as the real field reaches that depth; its
/// marker waits until the field has visibly scrolled there.
class LevelRewardProgressUI final : public Component {
public:
    Handle<MiningDependenciesUI> DependenciesUI;
    Handle<ItemIconUI> Reward;
    Handle<Text> TargetText;
    Handle<engine::SceneObject> ReadyToCollect;

    MiningGame& Mining() const;
    ILevelUpdater& LevelUpdater() const;
    ILevelRewardsProgress& LevelRewards() const;
    std::int32_t TargetValue() const { return _targetValue; }

    void Initialize();
    void Refresh();
    void CollectReward();

private:
    std::int32_t _targetValue = 0;

    void WhenStarted() override;
};

}
