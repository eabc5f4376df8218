#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/animation/StateBehaviour.h"

namespace engine {

class AnimatorGraph;

/// A way out of a state, as content writes it.
struct AnimatorTransition {
    std::string To;
    std::string When;               ///< Conditions joined by "&&": "IsMoving && !Hurt && Selected == 2".
    std::optional<float> ExitTime;  ///< In runs of the state. Without conditions it is 1.
    std::optional<float> Fade;      ///< Seconds, in place of the controller's.
};

/// One state, as content writes it.
struct AnimatorState {
    Ref<AnimationClip> Clip;  ///< Without one, the state shows the rest pose and lasts a second.
    float Speed = 1.0f;
    std::string SpeedParameter;  ///< A second factor.
    std::string Next;            ///< The state to go to when the clip ends.
    std::vector<AnimatorTransition> Transitions;
    std::vector<Ref<StateBehaviour>> Behaviours;
};

/// States of which one plays at a time, the first to begin with.
struct AnimatorStateMachine {
    OrderedMap<std::string, AnimatorState> States;
    std::vector<AnimatorTransition> AnyState;  ///< Tried before those of the current state.
};

/// What an Animator plays; docs/animation.md gives the format. Its own states are layer 0.
class AnimatorController final : public Asset, public AnimatorStateMachine {
public:
    OrderedMap<std::string, Json> Parameters;  ///< The default of each: a flag, a number, or "Trigger".
    std::vector<AnimatorStateMachine> Layers;  ///< Further layers, each laid over those before it.
    float Fade = 0.0f;                         ///< Seconds that a transition blends for.

    /// Made on first use. Throws when a name leads nowhere.
    Ref<AnimatorGraph> Graph() const;
    void CheckContent() const;

private:
    mutable Ref<AnimatorGraph> _graph;
};

}
