#include "presentation/widgets/ShowHideEffect.h"

#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"

namespace game {

using enum ShowHideState;

ShowHideEffect::ShowHideEffect(float effectTime, Curve scaleCurve, Curve alphaCurve)
    : EffectTime(effectTime), ScaleCurve(std::move(scaleCurve)), AlphaCurve(std::move(alphaCurve)) {}

void ShowHideEffect::SetTarget(Handle<CanvasGroup> target) {
    _target = target;
    EvaluateEffect();
}

void ShowHideEffect::Show() {
    if (_currentState == Visible) {
        EvaluateEffect();
    } else {
        SetState(Showing);
    }
}

void ShowHideEffect::Hide() {
    if (_currentState == Invisible) {
        EvaluateEffect();
    } else {
        SetState(Hiding);
    }
}

void ShowHideEffect::ShowImmediate() {
    SetState(Visible);
    EvaluateEffect();
}

void ShowHideEffect::HideImmediate() {
    SetState(Invisible);
    EvaluateEffect();
}

void ShowHideEffect::Update(float deltaTime) {
    if (!IsShowingOrHiding()) {
        return;
    }
    _currentEffectTime += _currentState == Showing ? deltaTime : -deltaTime;
    if (_currentState == Showing && NormalizedEffectTime() >= 1.0f) {
        SetState(Visible);
    } else if (_currentState == Hiding && NormalizedEffectTime() <= 0.0f) {
        SetState(Invisible);
    }
    EvaluateEffect();
}

void ShowHideEffect::EvaluateEffect() {
    if (!_target) {
        return;
    }
    const float time = NormalizedEffectTime();
    const float scale = ScaleCurve.Evaluate(time);
    _target->GetTransform().SetLocalScale({scale, scale, scale});
    _target->SetAlpha(AlphaCurve.Evaluate(time));
    OnEvaluateEffect();
}

void ShowHideEffect::SetState(ShowHideState state) {
    if (std::exchange(_currentState, state) == state) {
        return;
    }
    if (!IsShowingOrHiding()) {
        SetNormalizedEffectTime(state == Visible ? 1.0f : 0.0f);
    }
    OnStateChanged();
}

bool ShowHideEffect::IsShowingOrHiding() const {
    return _currentState == Showing || _currentState == Hiding;
}

bool ShowHideEffect::IsShowingOrVisible() const {
    return _currentState == Showing || _currentState == Visible;
}

float ShowHideEffect::NormalizedEffectTime() const {
    if (EffectTime <= 0.0f) {
        return IsShowingOrVisible() ? 1.0f : 0.0f;
    }
    return _currentEffectTime / EffectTime;
}

void ShowHideEffect::SetNormalizedEffectTime(float time) {
    _currentEffectTime = EffectTime * time;
    EvaluateEffect();
}

}
