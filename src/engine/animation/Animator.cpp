/*
 * Plays an AnimatorController on a scene object: a runner steps the listed animators, and each
 * advances its layers and then writes one combined pose. Layers, parameters and pose are built on
 * first need, so nearly every public call goes through Prepare, which also reports a missing
 * controller. The vector of float parameters is shared with the layers, which test transitions
 * against it and clear used triggers in it. Callbacks may start the animator over in the middle of
 * an update; the _run counter is how the update notices and stops.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/AnimatorLayer.h"
#include "engine/math/Math.h"
#include "engine/object/Log.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Loop.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

namespace engine {

/// Advances the enabled animators, in the order in which they were enabled.
class AnimatorRunner {
public:
    // The _listed flag keeps an animator from being listed twice: one that is disabled and enabled
    // again before the next sweep in Frame is still listed and keeps its place.
    static void Add(Animator& animator) {
        if (!std::exchange(animator._listed, true)) {
            _animators.push_back(animator);
        }
    }

    static void Step() {
        ForEachEnabled([](Animator& animator) {
            if (animator.UpdateMode == AnimatorUpdate::FixedStep) {
                animator.Update(Time::FixedStep);
            }
        });
    }

    static void Frame() {
        ForEachEnabled(&AdvanceByFrame);
        // Entries are erased after the pass, since erasing during it would shift the indices that
        // ForEachEnabled walks.
        std::erase_if(_animators, &LeavesList);
    }

    static void Clear() { _animators.clear(); }

private:
    template <class Function>
    static void ForEachEnabled(Function function) {
        // Indexing with a fresh size() on each turn is needed because an update may enable another
        // animator, whose push_back would invalidate iterators. The newcomer is then reached in
        // the same pass.
        for (size_t index = 0; index < _animators.size(); ++index) {
            Animator* animator = _animators[index].Get();
            if (animator && animator->IsActiveAndEnabled()) {
                function(*animator);
            }
        }
    }

    static void AdvanceByFrame(Animator& animator) {
        if (animator.UpdateMode == AnimatorUpdate::Normal) {
            animator.Update(Time::Delta());
        } else if (animator.UpdateMode == AnimatorUpdate::Unscaled) {
            animator.Update(Time::UnscaledAnimationDelta());
        } else if (animator.UpdateMode == AnimatorUpdate::FixedStep && !animator._posed) {
            // An object fresh from a pool must not be drawn in the last pose of its former life.
            animator.Update(0.0f);
        }
    }

    // Also writes _listed back, so that an animator dropped from the list can be added again by
    // its next WhenEnabled.
    static bool LeavesList(const Handle<Animator>& animator) {
        if (animator) {
            animator->_listed = animator->IsActiveAndEnabled();
        }
        return !animator || !animator->_listed;
    }

    static inline std::vector<Handle<Animator>> _animators;
};

FRAME_SYSTEM(FixedStep, -10, AnimatorRunner::Step);
FRAME_SYSTEM(Animation, -10, AnimatorRunner::Frame);

ON_RESET {
    AnimatorRunner::Clear();
}

DESCRIBE_ENUM(AnimatorUpdate, Normal, FixedStep, Unscaled, Manual);

DESCRIBE(Animator, Component) {
    FIELD(_controller);
    FIELD(UpdateMode);
    FIELD(Speed);
    type.Shorthand("Controller");
    type.AddMethod("Play", [](void* animator, const Json& state) {
        // The explicit time of 0 restarts the state even when it is already playing.
        static_cast<Animator*>(animator)->Play(state.AsText(), Animator::AnyLayer, 0.0f);
    });
    type.AddMethod("SetTrigger", [](void* animator, const Json& name) {
        static_cast<Animator*>(animator)->SetTrigger(name.AsText());
    });
}

void Animator::SetController(const Ref<AnimatorController>& controller) {
    // Must come first: it puts the objects back to rest through the old pose. Clearing the layers
    // then makes Prepare build from the new controller, as it builds only when there are none.
    Rebind();
    _layers.clear();
    _controller = controller;
}

void Animator::Play(AnimatorId state, int layer, std::optional<float> normalizedTime) {
    Request(state, layer, normalizedTime, 0.0f);
}

void Animator::CrossFade(AnimatorId state, float normalizedDuration, int layer) {
    Request(state, layer, std::nullopt, normalizedDuration);
}

bool Animator::HasState(AnimatorId state, int layer) {
    // Unlike Play, asking here logs no warning for an unknown state.
    return FindLayer(state, layer).has_value();
}

AnimatorStateInfo Animator::CurrentState(int layer) {
    // The at() throws for a layer that the controller lacks, and AnyLayer is no valid index here.
    return Prepare() ? _layers.at(layer)->Info(*this) : AnimatorStateInfo{};
}

bool Animator::IsInTransition(int layer) {
    return Prepare() && _layers.at(layer)->IsFading();
}

bool Animator::HasParameter(AnimatorId name) {
    return Prepare() && _graph->FindParameter(name);
}

void Animator::SetFloat(AnimatorId name, float value) {
    if (float* parameter = FindParameter(name)) {
        *parameter = value;
    }
}

int Animator::GetInteger(AnimatorId name) {
    return Math::RoundToInt(GetFloat(name));
}

float Animator::GetFloat(AnimatorId name) {
    const float* parameter = FindParameter(name);
    return parameter ? *parameter : 0.0f;
}

void Animator::Update(float delta) {
    // A callback that calls Update on its own animator returns here at once, so layers are not
    // advanced recursively.
    if (std::exchange(_updating, true)) {
        return;
    }
    Guard([&] { Advance(delta); });
    _updating = false;
}

void Animator::Rebind() {
    StartOver();
    // Dropping the pose makes the next Advance create a new one for the current hierarchy.
    if (const Ref<AnimationPose> pose = std::exchange(_pose, {})) {
        pose->BeginAtRest();
        pose->Write();
    }
}

void Animator::PrepareAhead() {
    if (Prepare() && !_pose) {
        _pose = New<AnimationPose>(_graph->Layout, GetTransform());
    }
}

void Animator::CheckContent() const {
    if (_controller) {
        AnimationPose::Check(*_controller->Graph()->Layout, GetTransform());
    }
}

void Animator::WhenEnabled() {
    AnimatorRunner::Add(*this);
}

void Animator::WhenDisabled() {
    // Disabling only the component keeps its state and parameters; they are reset when the object
    // itself is inactive in the hierarchy.
    if (!GetSceneObject().IsActiveInHierarchy()) {
        StartOver();
    }
}

bool Animator::Prepare() {
    if (_layers.empty() && _controller) {
        _graph = _controller->Graph();
        for (size_t index = 0; index < _graph->Layers.size(); ++index) {
            _layers.push_back(New<AnimatorLayer>(_graph, index));
        }
        ResetParameters();
    }
    return !_layers.empty();
}

void Animator::StartOver() {
    ++_run;
    _posed = false;
    PlaybackSpeed = 1.0f;
    for (const Ref<AnimatorLayer>& layer : _layers) {
        layer->StartOver();
    }
    // Without layers _graph may still be null, and Prepare will fill the parameters anyway.
    if (!_layers.empty()) {
        ResetParameters();
    }
}

void Animator::ResetParameters() {
    _parameters.clear();
    // Values stand in the order of the graph's parameters, so one index serves both vectors.
    for (const AnimatorGraph::Parameter& parameter : _graph->Parameters) {
        _parameters.push_back(parameter.Default);
    }
}

void Animator::Advance(float delta) {
    if (!Prepare()) {
        return;
    }
    if (!_pose) {
        _pose = New<AnimationPose>(_graph->Layout, GetTransform());
    }
    _pose->Prefetch();
    // StartOver changes _run. If a callback caused that, the remaining layers and the pose are
    // skipped, because _pose may already be gone.
    const int run = _run;
    for (size_t index = 0; index < _layers.size(); ++index) {
        _layers[index]->Advance(*this, delta);
        if (run != _run || IsDestroyed()) {
            return;
        }
    }
    ShowPose();
}

void Animator::ShowPose() {
    AnimationPose& pose = *_pose;
    // Starts from rest on every update, so that nothing of the last pose lingers in properties the
    // current clips leave alone. Later layers are laid over earlier ones.
    pose.BeginAtRest();
    for (const Ref<AnimatorLayer>& layer : _layers) {
        layer->Overlay(pose);
    }
    // From here on a newly entered state may fade, as there is a shown pose to blend from.
    _posed = true;
    pose.Write();
}

void Animator::Request(AnimatorId state, int layer, std::optional<float> normalizedTime, float normalizedFade) {
    // With AnyLayer only the first layer that has the state receives the request. FindLayer has
    // already called Prepare, so the second call below just tells an unknown state from a missing
    // controller, which gives no warning.
    if (const std::optional<size_t> index = FindLayer(state, layer)) {
        _layers[*index]->Request(*_graph->Layers[*index].FindState(state), normalizedTime, normalizedFade);
    } else if (Prepare()) {
        _graph->WarnOfUnknown(state);
    }
}

std::optional<size_t> Animator::FindLayer(AnimatorId state, int layer) {
    Prepare();
    for (size_t index = 0; index < _layers.size(); ++index) {
        if ((layer == AnyLayer || layer == static_cast<int>(index)) && _graph->Layers[index].FindState(state)) {
            return index;
        }
    }
    return std::nullopt;
}

float* Animator::FindParameter(AnimatorId name) {
    if (!Prepare()) {
        return nullptr;
    }
    const std::optional<size_t> index = _graph->FindParameter(name);
    if (!index) {
        _graph->WarnOfUnknown(name);
        return nullptr;
    }
    // The pointer is good only until ResetParameters refills the vector, so callers use it at once
    // and do not keep it.
    return &_parameters[*index];
}

std::vector<Ref<StateBehaviour>> Animator::AllBehaviours() {
    Prepare();
    std::vector<Ref<StateBehaviour>> behaviours;
    for (const Ref<AnimatorLayer>& layer : _layers) {
        layer->CollectBehaviours(behaviours);
    }
    return behaviours;
}

}
