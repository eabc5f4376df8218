#include "battle/units/weapons/RecoilAnimation.h"

#include "battle/units/weapons/RecoilTween.h"
#include "battle/units/weapons/WeaponAnimationEvents.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Transform.h"

namespace game {

DESCRIBE(RecoilAnimation, AttackAnimation) {
    FIELD(RecoilDistance);
    FIELD(Time);
    FIELD(View).Optional();
}

void RecoilAnimation::WhenCreated() {
    if (View) {
        _originPosition = View->LocalPosition();
    }
}

void RecoilAnimation::WhenDestroyed() {
    for (const Ref<RecoilTween>& tween : std::exchange(_recoilTweens, {})) {
        tween->Kill();
    }
}

void RecoilAnimation::Play() {
    if (Events) {
        Events->StartAttack();
        Events->DoAttack();
    }
    if (View) {
        Recoil()->OnComplete(this, &RecoilAnimation::EndAttack);
    } else {
        EndAttack();
    }
}

void RecoilAnimation::PlayFake() {
    if (View) {
        Recoil();
    }
}

Ref<RecoilTween> RecoilAnimation::Recoil() {
    View->SetLocalPosition(_originPosition);
    // Not from where the view is when the tween starts: an earlier recoil may have moved it again by then.
    Ref<RecoilTween> tween = IdleRecoilTween();
    tween->Play(View, _originPosition.X, _originPosition.X - RecoilDistance, Time);
    return tween;
}

Ref<RecoilTween> RecoilAnimation::IdleRecoilTween() {
    // An earlier recoil may still be running, as the view keeps the latest one's place.
    for (const Ref<RecoilTween>& tween : _recoilTweens) {
        if (tween->IsIdle()) {
            return tween;
        }
    }
    return _recoilTweens.emplace_back(New<RecoilTween>());
}

void RecoilAnimation::EndAttack() {
    if (Events) {
        Events->EndAttack();
    }
}

}
