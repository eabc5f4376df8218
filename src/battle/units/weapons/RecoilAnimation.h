#pragma once

#include "battle/units/weapons/AttackAnimation.h"
#include "engine/math/Vector3.h"

namespace game {

class RecoilTween;

/// Fires at once, then kicks a part of the view back and returns it.
class RecoilAnimation final : public AttackAnimation {
public:
    float RecoilDistance = 0.5f;
    float Time = 0.1f;       ///< Seconds each way.
    Handle<Transform> View;  ///< Optional.

    void Play() override;
    void PlayFake() override;

private:
    void WhenCreated() override;
    void WhenDestroyed() override;
    Ref<RecoilTween> Recoil();
    Ref<RecoilTween> IdleRecoilTween();
    void EndAttack();

    Vector3 _originPosition;
    std::vector<Ref<RecoilTween>> _recoilTweens;  ///< Each is played again once the tween runner has let it go.
};

}
