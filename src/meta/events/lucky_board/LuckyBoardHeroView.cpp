/*
 * Animates the hero from a single direction. SetMoving and SetIdle store it and switch the
 * animator's flag, while EachFrame eases lean, stretch and weapon swing towards the targets it
 * gives. Facing is separate and lives in the sign of Mirror's X scale.
 */
#include "meta/events/lucky_board/LuckyBoardHeroView.h"

#include "battle/runtime/hero/HeroWeaponsHolder.h"
#include "battle/units/unit/HeroView.h"
#include "engine/animation/Animator.h"
#include "engine/math/Quaternion.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Transform.h"
#include "meta/heroes/HeroesComponent.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/server_client/services/PublicHeroInfo.h"

#include <cmath>
#include <limits>

namespace game {

DESCRIBE(LuckyBoardHeroView, Component) {
    FIELD(HeroView).Optional();
    FIELD(WeaponsHolder).Optional();
    FIELD(Body);
    FIELD(Mirror);
    FIELD(Animator).Optional();
}

void LuckyBoardHeroView::WhenStarted() {
    // Taken before the first stretch, as EachFrame multiplies this scale instead of the current
    // one and so does not build up frame after frame.
    _restingScale = Body->LocalScale();
    SetIdle();
    if (HasProfile()) {
        const Ref<PublicHeroInfo> hero = Profile().Heroes().GetPublicHeroInfo();
        if (hero) {
            hero->InitView(HeroView, WeaponsHolder, std::numeric_limits<int32_t>::max(), false);
        }
    }
}

// The hero's clips do not set the body's scale every frame, so the stretch is laid over its resting scale.
void LuckyBoardHeroView::EachFrame() {
    // Direction (1, 0) aims for a lean of -20, (0, 1) for a height of 1.07, and a zero direction
    // eases both back to rest.
    _angle.Target = -20.0f * MovementDirection.X;
    _scale.Target = 1.0f + 0.07f * MovementDirection.Y;
    // This reads the lean before its update, so the weapons trail the body; a lean of -20 aims
    // them at -15.
    _weaponAngle.Target = 0.75f * _angle.Value;
    _angle.Update();
    _scale.Update();
    _weaponAngle.Update();
    Body->SetLocalRotation(Quaternion::AroundZ(_angle.Value));
    Body->SetLocalScale({_restingScale.X, _restingScale.Y * _scale.Value, _restingScale.Z});
    if (WeaponsHolder) {
        WeaponsHolder->GetTransform().SetLocalRotation(Quaternion::AroundZ(_weaponAngle.Value));
    }
}

void LuckyBoardHeroView::SetFacing(bool left) {
    Vector3 scale = Mirror->LocalScale();
    // Taking the absolute value first makes repeated calls harmless: facing left twice stays left,
    // at the same size.
    scale.X = std::abs(scale.X) * (left ? -1.0f : 1.0f);
    Mirror->SetLocalScale(scale);
}

void LuckyBoardHeroView::SetMoving(Vector2 direction) {
    MovementDirection = direction;
    if (Animator) {
        Animator->SetBool("IsMoving", true);
    }
}

void LuckyBoardHeroView::SetIdle() {
    MovementDirection = {};
    if (Animator) {
        Animator->SetBool("IsMoving", false);
    }
}

}
