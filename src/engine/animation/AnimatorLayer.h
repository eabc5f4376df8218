#pragma once

#include "engine/animation/AnimationPose.h"
#include "engine/animation/AnimatorGraph.h"
#include "engine/animation/ClipCursor.h"

namespace engine {

/// Where one layer of one Animator stands. A cross-fade blends from the pose that was showing when it began, so one
/// fade may cut into another without a jump.
class AnimatorLayer final : public virtual Object {
public:
    AnimatorLayer(const Ref<AnimatorGraph>& graph, size_t index);

    /// The state is entered by the next Advance; a later request replaces an earlier one.
    void Request(size_t state, std::optional<float> normalizedTime, float normalizedFade);
    /// Stops early when one of the callbacks makes the layer start over.
    void Advance(Animator& animator, float delta);
    void Overlay(AnimationPose& pose) const;
    /// Back to the first state, not yet entered, without leaving the current one.
    void StartOver();

    AnimatorStateInfo Info(const Animator& animator) const;
    bool IsFading() const { return _fadeLeft > 0.0f; }
    void CollectBehaviours(std::vector<Ref<StateBehaviour>>& behaviours) const;

private:
    struct Change {
        size_t State = 0;
        std::optional<float> NormalizedTime;
        float Fade = 0.0f;
    };

    using Hook = void (StateBehaviour::*)(Animator&, const AnimatorStateInfo&, int);

    const AnimatorGraph::Layer& Definition() const { return _graph->Layers[_index]; }
    const AnimatorGraph::State& State() const { return Definition().States[_state]; }
    float StateSpeed(const Animator& animator) const;
    bool PassedExitTime(float exitTime, double timeBefore) const;

    // Each of these returns false when a callback has made the layer start over.
    bool ChooseState(Animator& animator);
    bool TakeTransition(Animator& animator, std::optional<double> timeBefore);
    bool Enter(Animator& animator, size_t state, float normalizedTime, float fadeSeconds);
    bool Tell(Animator& animator, Hook hook);

    Ref<AnimatorGraph> _graph;
    size_t _index = 0;
    size_t _state = 0;
    ClipCursor _cursor;
    std::optional<Change> _request;
    float _fadeLength = 0.0f;
    float _fadeLeft = 0.0f;
    int _run = 0;
    bool _entered = false;
    AnimationPose::Samples _fadeFrom;
    std::vector<std::pair<size_t, Ref<StateBehaviour>>> _behaviours;  ///< Each with its state.
};

}
