#pragma once

#include "engine/animation/StateBehaviour.h"
#include "engine/scene/Component.h"

#include <optional>

namespace engine {

class AnimationPose;
class AnimatorController;
class AnimatorGraph;
class AnimatorLayer;

/// When an animator advances. Manual leaves it to Animator::Update.
enum class AnimatorUpdate { Normal, FixedStep, Unscaled, Manual };

/// Runs a state machine of clips on its object and those below it; docs/animation.md gives the format. The events of
/// the clips call described methods on the components of this object. Deactivating the object takes the states and
/// parameters back to their defaults. An unknown state or parameter is ignored, with one warning.
class Animator final : public Component {
public:
    static constexpr int AnyLayer = -1;

    AnimatorUpdate UpdateMode = AnimatorUpdate::Normal;
    float Speed = 1.0f;
    /// A second factor, for fitting one state into a time without touching Speed.
    float PlaybackSpeed = 1.0f;

    Ref<AnimatorController> Controller() const { return _controller; }
    void SetController(const Ref<AnimatorController>& controller);

    /// Enters the state at the next update. Without a time, a state that is already playing just goes on.
    void Play(AnimatorId state, int layer = AnyLayer, std::optional<float> normalizedTime = {});
    /// The same, blending into it over that share of the current state's length.
    void CrossFade(AnimatorId state, float normalizedDuration, int layer = AnyLayer);
    bool HasState(AnimatorId state, int layer = AnyLayer);
    AnimatorStateInfo CurrentState(int layer = 0);
    bool IsInTransition(int layer = 0);

    bool HasParameter(AnimatorId name);
    void SetBool(AnimatorId name, bool value) { SetFloat(name, value ? 1.0f : 0.0f); }
    void SetInteger(AnimatorId name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetFloat(AnimatorId name, float value);
    /// A trigger stays set until a transition uses it.
    void SetTrigger(AnimatorId name) { SetBool(name, true); }
    void ResetTrigger(AnimatorId name) { SetBool(name, false); }
    bool GetBool(AnimatorId name) { return GetFloat(name) != 0.0f; }
    int GetInteger(AnimatorId name);
    float GetFloat(AnimatorId name);

    /// This animator's copies of the behaviours of all states.
    template <class T>
    std::vector<Ref<T>> GetBehaviours() {
        std::vector<Ref<T>> found;
        for (const Ref<StateBehaviour>& behaviour : AllBehaviours()) {
            if (const Ref<T> match = Cast<T>(behaviour)) {
                found.push_back(match);
            }
        }
        return found;
    }

    /// Advances by that many seconds, in any mode, and shows the pose. Update(0) shows a Play at once.
    void Update(float delta);
    /// Puts back what it has animated, starts over, and looks for the animated objects again.
    void Rebind();
    /// Builds its layers and its pose now, for an object made ahead of its use, so that its first update allocates
    /// nothing.
    void PrepareAhead();

    void CheckContent() const;

private:
    DESCRIBED;
    friend class AnimatorLayer;
    friend class AnimatorRunner;

    void WhenEnabled() override;
    void WhenDisabled() override;

    /// False without a controller.
    bool Prepare();
    void StartOver();
    void ResetParameters();
    void Advance(float delta);
    void ShowPose();
    void Request(AnimatorId state, int layer, std::optional<float> normalizedTime, float normalizedFade);
    std::optional<size_t> FindLayer(AnimatorId state, int layer);
    float* FindParameter(AnimatorId name);
    std::vector<Ref<StateBehaviour>> AllBehaviours();

    Ref<AnimatorController> _controller;
    Ref<AnimatorGraph> _graph;
    Ref<AnimationPose> _pose;
    std::vector<Ref<AnimatorLayer>> _layers;
    std::vector<float> _parameters;
    int _run = 0;  ///< Changes on starting over, which ends an update that is under way.
    bool _updating = false;
    bool _posed = false;
    bool _listed = false;
};

}
