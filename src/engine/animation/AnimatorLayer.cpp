/*
 * Runs one layer's state machine for one animator. Each Advance first settles the state, from a
 * pending request or a transition without an exit time, then moves the clip's time, and last tries
 * the transitions with an exit time. Entering a state captures the shown pose for the fade and
 * tells the behaviours; Overlay later turns clip time and fade into a pose. Callbacks can start
 * the layer over at several points, so the steps return false to unwind without touching the new
 * run.
 */
#include "engine/animation/AnimatorLayer.h"

#include "engine/animation/Animator.h"
#include "engine/object/Log.h"

#include <cmath>

namespace engine {

AnimatorLayer::AnimatorLayer(const Ref<AnimatorGraph>& graph, size_t index)
    : _graph(graph), _index(index), _fadeFrom(graph->Layout->Properties.size()) {
    for (size_t state = 0; state < Definition().States.size(); ++state) {
        for (const Ref<StateBehaviour>& behaviour : Definition().States[state].Behaviours) {
            // Behaviours are cloned, since the graph is shared by many animators and each needs
            // its own copies.
            _behaviours.emplace_back(state, Clone(*behaviour));
        }
    }
}

void AnimatorLayer::Request(size_t state, std::optional<float> normalizedTime, float normalizedFade) {
    _request = Change{state, normalizedTime, normalizedFade};
}

void AnimatorLayer::Advance(Animator& animator, float delta) {
    if (!ChooseState(animator)) {
        return;
    }
    // Read only now: a behaviour may have changed the speed on entering.
    const float seconds = delta * animator.Speed * animator.PlaybackSpeed;
    const double timeBefore = _cursor.Time();
    // The fade follows the animator's speed but not the state's, and runs down even when playing
    // backwards.
    _fadeLeft = std::max(_fadeLeft - std::abs(seconds), 0.0f);
    // A request made by a callback during this step takes precedence over exit times and waits for
    // the next Advance.
    if (_cursor.Advance(*State().Clip, seconds * StateSpeed(animator), animator.GetSceneObject()) && !_request) {
        TakeTransition(animator, timeBefore);
    }
}

void AnimatorLayer::Overlay(AnimationPose& pose) const {
    pose.Overlay(State().ClipIndex, _cursor.Time());
    if (IsFading()) {
        // The weight of the old pose falls from 1 to 0: with 0.05 s left of 0.2 s it is 0.25.
        // IsFading also ensures that _fadeLength is not 0.
        pose.BlendBack(_fadeFrom, Definition().Properties, _fadeLeft / _fadeLength);
    }
}

void AnimatorLayer::StartOver() {
    ++_run;
    _state = 0;
    _entered = false;
    _request.reset();
    _fadeLeft = 0.0f;
    _cursor.Start(0.0);
}

AnimatorStateInfo AnimatorLayer::Info(const Animator& animator) const {
    const AnimationClip& clip = *State().Clip;
    const float speed = std::abs(StateSpeed(animator));
    // A clip of 2 s at speed -0.5 lasts 4 s. At speed 0 the clip's own length is given, which
    // avoids a division by zero.
    const float length = speed > 0.0f ? clip.Length / speed : clip.Length;
    return {State().Id, length, static_cast<float>(_cursor.Time() / clip.Length), clip.Loop};
}

void AnimatorLayer::CollectBehaviours(std::vector<Ref<StateBehaviour>>& behaviours) const {
    for (const auto& [state, behaviour] : _behaviours) {
        behaviours.push_back(behaviour);
    }
}

float AnimatorLayer::StateSpeed(const Animator& animator) const {
    const AnimatorGraph::State& state = State();
    return state.Speed * (state.SpeedParameter ? animator._parameters[*state.SpeedParameter] : 1.0f);
}

/// A looping state passes its exit time once in each loop; any other has passed it for good.
bool AnimatorLayer::PassedExitTime(float exitTime, double timeBefore) const {
    const AnimationClip& clip = *State().Clip;
    double exit = static_cast<double>(exitTime) * clip.Length;
    // Moves the exit to the first one not before timeBefore. With a length of 2 s and an exit time
    // of 0.75 the exit is at 1.5 s; from 3.0 s the next is at 3.5 s. An exit time above 1 counts
    // whole runs and is not repeated.
    if (clip.Loop && exitTime <= 1.0f && timeBefore > exit) {
        exit += std::ceil((timeBefore - exit) / clip.Length) * clip.Length;
    }
    return _cursor.HasReached(exit);
}

bool AnimatorLayer::ChooseState(Animator& animator) {
    const std::optional<Change> request = std::exchange(_request, std::nullopt);
    if (request && (!_entered || request->State != _state || request->NormalizedTime)) {
        // The share becomes seconds at the current speed: 0.25 of a 2 s clip playing at speed 2 is
        // 0.25 s.
        const float fade = request->Fade * Info(animator).Length;
        return Enter(animator, request->State, request->NormalizedTime.value_or(0.0f), fade);
    }
    if (!_entered && !Enter(animator, 0, 0.0f, 0.0f)) {
        return false;
    }
    return TakeTransition(animator, std::nullopt);
}

/// Before time moves, only the transitions without an exit time are tried; afterwards only those with one.
bool AnimatorLayer::TakeTransition(Animator& animator, std::optional<double> timeBefore) {
    const auto holds = [&](const AnimatorGraph::Condition& condition) { return condition.Holds(animator._parameters); };
    for (const AnimatorGraph::Transition& transition : State().Transitions) {
        const std::optional<float> exitTime = transition.ExitTime;
        const bool due = timeBefore ? exitTime && PassedExitTime(*exitTime, *timeBefore) : !exitTime;
        if (!due || !std::ranges::all_of(transition.Conditions, holds)) {
            continue;
        }
        // Clears just the triggers of the transition taken, and before Enter, so a trigger set
        // again by a callback survives.
        for (const AnimatorGraph::Condition& condition : transition.Conditions) {
            if (condition.IsTrigger) {
                animator._parameters[condition.Parameter] = 0.0f;
            }
        }
        return Enter(animator, transition.To, 0.0f, transition.Fade);
    }
    return true;
}

bool AnimatorLayer::Enter(Animator& animator, size_t state, float normalizedTime, float fadeSeconds) {
    // The exit hook runs while _state is still the old one, so that Tell picks its behaviours and
    // Info describes it.
    if (_entered && !Tell(animator, &StateBehaviour::OnStateExit)) {
        return false;
    }
    // Without a pose shown since starting over there is nothing to blend from, so the state
    // appears at once.
    _fadeLength = animator._posed ? fadeSeconds : 0.0f;
    _fadeLeft = _fadeLength;
    if (IsFading()) {
        // Taking the pose as it stands, even halfway through another fade, is what keeps an
        // interrupted fade from jumping.
        _fadeFrom = animator._pose->Current();
    }
    _state = state;
    _entered = true;
    _cursor.Start(static_cast<double>(normalizedTime) * State().Clip->Length);
    animator._pose->Invalidate(State().ClipIndex);
    return Tell(animator, &StateBehaviour::OnStateEnter);
}

bool AnimatorLayer::Tell(Animator& animator, Hook hook) {
    const int run = _run;
    for (const auto& [state, behaviour] : _behaviours) {
        // StartOver sets _state to 0, so without the run check the hook would go on to behaviours
        // of the first state.
        if (state == _state && run == _run) {
            Guard([&] { (*behaviour.*hook)(animator, Info(animator), static_cast<int>(_index)); });
        }
    }
    return run == _run && !animator.IsDestroyed();
}

}
