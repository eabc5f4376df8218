#pragma once

#include "battle/runtime/arena/LevelPreset.h"
#include "battle/runtime/core/IBattleModule.h"
#include "core/interfaces/IUpdatable.h"
#include "meta/profile/BehaviourWithPlayerProfile.h"

#include <vector>

namespace engine {

class Image;
class Label;

}

namespace game {

class IReward;

/// Ticks the animated parts of the characters that stand at story levels of the map, on the background battle's
/// steps, so that they stand still while it is paused. A battle gets at most one.
class UpdateLevelMarkBattleModule final : public IBattleModule {
public:
    std::vector<Ref<IUpdatable>> Updatables;

    void Update(float time) override;
};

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

    /// The reward is that of the level on its segment, none where it pays nothing.
    void Init(int level, int currentLevel, LevelType type, const Ref<IReward>& reward);
    /// Shows the reward's badge while the level-change effect plays; nothing without a reward.
    void ActivateRewardForEffect(bool active);
    Handle<engine::Transform> GetRewardFxParent() const;

private:
    void ShowReward(int level, int currentLevel, const Ref<IReward>& reward);
    void PlaceCharacter(int level, int currentLevel, LevelType type);
    static UpdateLevelMarkBattleModule& MarkModule();
    void ShowState(int level, int currentLevel, LevelType type);
};

}
