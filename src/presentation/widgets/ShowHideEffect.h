#pragma once

#include "engine/math/Curve.h"
#include "engine/object/Event.h"
#include "engine/reflect/TypeInfo.h"

namespace engine {

class CanvasGroup;

}

namespace game {

enum class ShowHideState { Invisible, Showing, Visible, Hiding };

/// Shows and hides a canvas group along a scale curve and an alpha curve. Its owner calls Update each frame.
class ShowHideEffect final : public virtual Object {
public:
    float EffectTime;  ///< Seconds that a whole show or hide takes.
    Curve ScaleCurve;  ///< Both run from 0, hidden, to 1, shown.
    Curve AlphaCurve;
    Event<> OnStateChanged;
    Event<> OnEvaluateEffect;

    ShowHideEffect(float effectTime, Curve scaleCurve, Curve alphaCurve);

    void SetTarget(Handle<CanvasGroup> target);

    /// These two turn back from wherever the opposite has got to.
    void Show();
    void Hide();
    void ShowImmediate();
    void HideImmediate();
    void Update(float deltaTime);
    /// Puts the target where the curves say.
    void EvaluateEffect();

    ShowHideState CurrentState() const { return _currentState; }
    /// Visible and Invisible also move the time to their end.
    void SetState(ShowHideState state);
    /// Changes the state and nothing else.
    void SetCurrentState(ShowHideState state) { _currentState = state; }
    bool IsShowingOrHiding() const;
    bool IsShowingOrVisible() const;

    /// An effect that takes no time stands at the end that it heads for.
    float NormalizedEffectTime() const;
    void SetNormalizedEffectTime(float time);

private:
    Handle<CanvasGroup> _target;
    float _currentEffectTime = 0.0f;
    ShowHideState _currentState = ShowHideState::Invisible;
};

}
