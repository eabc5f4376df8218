#include "battle/units/weapons/RecoilAnimation.h"

#include "battle/units/weapons/WeaponAnimationEvents.h"
#include "core/extensions/TransformExtensions.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"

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
    for (const Ref<Tween>& tween : std::exchange(_recoilTweens, {})) {
        tween->Kill();
    }
}

void RecoilAnimation::Play() {
    if (Events) {
        Events->StartAttack();
        Events->DoAttack();
    }
    if (View) {
        Recoil()->OnComplete([self = Handle(this)] { self->EndAttack(); });
    } else {
        EndAttack();
    }
}

void RecoilAnimation::PlayFake() {
    if (View) {
        Recoil();
    }
}

Ref<Tween> RecoilAnimation::Recoil() {
    View->SetLocalPosition(_originPosition);
    // Not from where the view is when the tween starts: an earlier recoil may have moved it again by then.
    const auto move = [view = View](float x) { TransformExtensions::SetLocalX(*view, x); };
    Ref<Tween> tween = Tweens::Number(_originPosition.X, _originPosition.X - RecoilDistance, Time, move);
    tween->SetTarget(View)->SetLoops(2, LoopType::Yoyo);
    std::erase_if(_recoilTweens, [](const Ref<Tween>& earlier) { return !earlier->IsActive(); });
    _recoilTweens.push_back(tween);
    return tween;
}

void RecoilAnimation::EndAttack() {
    if (Events) {
        Events->EndAttack();
    }
}

}
