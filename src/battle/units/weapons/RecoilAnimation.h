#pragma once

#include "battle/units/weapons/AttackAnimation.h"
#include "engine/math/Vector3.h"

namespace engine {
class Tween;
}

namespace game {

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
    Ref<Tween> Recoil();
    void EndAttack();

    Vector3 _originPosition;
    std::vector<Ref<Tween>> _recoilTweens;
};

}
