#pragma once

#include "battle/behaviours/tasks/UnitTasks.h"
#include "engine/scene/SceneObject.h"

namespace engine {
class Animator;
}

namespace game {

namespace Tasks::Actions {

/// Plays a state of the animator of the unit's view.
class PlayUnitAnimation final : public RoutineTask {
public:
    enum class AnimationType { Loop, Once };

    TreeParameter<std::string> AnimationId;
    int Layer = -1;             ///< -1: the one that has the state.
    float FadeDuration = 0.0f;  ///< A fraction of the state's length.
    AnimationType Type = AnimationType::Loop;
    TreeParameter<float> Time = {1.0f};  ///< Once: the animator's "<AnimationId>Speed" becomes 1 / Time.
    bool WaitForCompletion = false;

    std::string NodeText() const override;

private:
    std::string OnInit() override;
    void OnExecute() override;
    Handle<Animator> FindAnimator() const;
};

/// Leaves an effect where the unit stands.
class PlayUnitFx final : public UnitActionTask {
public:
    TreeParameter<Handle<SceneObject>> FxTemplate;
    TreeParameter<float> Size = {1.0f};

    std::string NodeText() const override;

private:
    std::string OnInit() override;
    void OnExecute() override;
};

}

}
