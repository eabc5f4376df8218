#pragma once

#include "battle/runtime/arena/LevelPreset.h"
#include "meta/profile/BehaviourWithPlayerProfile.h"

namespace engine {

class Image;
class Label;

}

namespace game {

/// One level on the map of the main screen: done, current, next, or a boss's, with the reward that it brings.
class LevelMarker final : public BehaviourWithPlayerProfile {
public:
    Handle<SceneObject> CompletedMarker;
    Handle<SceneObject> CurrentMarker;
    Handle<SceneObject> NextMarker;
    Handle<SceneObject> LoreMarker;  ///< Marks a boss's level, or one with a story.
    Handle<SceneObject> RewardPanel;
    Handle<engine::Transform> CharacterPosition;
    Handle<Image> RewardIcon;
    Handle<Label> LevelNumber;  ///< Optional: the level's number on the mark.
    bool HasReward = false;

    // TODO(feature): the level's reward is shown on its panel once segments carry rewards.
    void Init(int level, int currentLevel, LevelType type);
    /// Shows the reward's badge while the level-change effect plays; nothing without a reward.
    void ActivateRewardForEffect(bool active);
    Handle<engine::Transform> GetRewardFxParent() const;

private:
    void ShowState(int level, int currentLevel, LevelType type);
};

}
