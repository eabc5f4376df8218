#pragma once

#include "engine/animation/AnimationLayout.h"
#include "engine/animation/AnimatorController.h"

#include <span>

namespace engine {

/// An AnimatorController with its names turned into indices, shared by all the animators that play it.
class AnimatorGraph final : public virtual Object {
public:
    enum class Comparison { Equal, NotEqual, LessOrEqual, GreaterOrEqual, Less, Greater };

    struct Parameter {
        AnimatorId Id;
        float Default = 0.0f;
        bool IsTrigger = false;
    };

    struct Condition {
        size_t Parameter = 0;
        Comparison Test = Comparison::NotEqual;
        float Value = 0.0f;
        bool IsTrigger = false;

        bool Holds(std::span<const float> parameters) const;
    };

    struct Transition {
        size_t To = 0;
        std::vector<Condition> Conditions;
        std::optional<float> ExitTime;
        float Fade = 0.0f;
    };

    struct State {
        AnimatorId Id;
        Ref<AnimationClip> Clip;
        size_t ClipIndex = 0;  ///< In the layout.
        float Speed = 1.0f;
        std::optional<size_t> SpeedParameter;
        std::vector<Transition> Transitions;  ///< Those from any state first.
        std::vector<Ref<StateBehaviour>> Behaviours;
    };

    struct Layer {
        std::vector<State> States;
        std::vector<size_t> Properties;  ///< Those of the layout that its clips animate.

        std::optional<size_t> FindState(AnimatorId id) const;
    };

    explicit AnimatorGraph(const AnimatorController& controller);

    std::vector<Parameter> Parameters;
    std::vector<Layer> Layers;
    Ref<AnimationLayout> Layout = New<AnimationLayout>();

    std::optional<size_t> FindParameter(AnimatorId id) const;
    /// Warns, once for each name, that the controller has no such state or parameter.
    void WarnOfUnknown(AnimatorId id);

private:
    void AddLayer(const AnimatorStateMachine& machine);
    State MakeState(const std::string& name, const AnimatorState& source);
    void AddTransitions(Layer& layer, size_t from, const AnimatorState& source,
                        const AnimatorStateMachine& machine) const;
    Transition MakeTransition(const Layer& layer, const AnimatorTransition& source) const;
    Condition ParseCondition(std::string_view text) const;
    size_t RequireParameter(std::string_view name) const;

    std::string _name;
    float _fade = 0.0f;
    std::vector<AnimatorId> _warnedOf;
};

}
