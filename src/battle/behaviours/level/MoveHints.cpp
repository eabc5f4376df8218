#include "battle/behaviours/level/MoveHints.h"

#include "battle/runtime/core/Battle.h"
#include "battle/runtime/hero/Hero.h"
#include "battle/units/UnitTransform.h"
#include "battle/units/unit/UnitMove.h"
#include "engine/reflect/Describe.h"

namespace game {

namespace {

/// None when there is no hero that walks.
Ref<UnitMove> HeroMove() {
    return Battle::Active && Battle::Active->Hero ? Cast<UnitMove>(Battle::Active->Hero->Move) : nullptr;
}

}

DESCRIBE(DestroyWhenHeroMove, Component) {}

DESCRIBE(HeroMoveTutorial, Component) {
    FIELD(Tutoiral);
    FIELD(Distance);
    METHOD(OnStartMove);
    METHOD(OnStopMove);
}

void DestroyWhenHeroMove::WhenStarted() {
    HeroMove()->OnMoveStatusChanged.Add(this, &DestroyWhenHeroMove::HandleMoveStatusChanged);
}

void DestroyWhenHeroMove::HandleMoveStatusChanged() {
    HeroMove()->OnMoveStatusChanged.RemoveAll(this);
    Destroy(GetSceneObject());
}

void HeroMoveTutorial::OnStartMove() {
    HeroPosition = Battle::Active->Hero->Transform->Position;
    Tutoiral->SetActive(false);
}

void HeroMoveTutorial::OnStopMove() {
    if (HasGoneFarEnough()) {
        Destroy(GetSceneObject());
    } else {
        Tutoiral->SetActive(true);
    }
}

void HeroMoveTutorial::WhenStarted() {
    Battle::Active->UnlockHeroOnWaveStarted();
    HeroMove()->OnMoveStatusChanged.Add(this, &HeroMoveTutorial::HandleMoveStatusChanged);
}

void HeroMoveTutorial::EachFrame() {
    if (Moving && HasGoneFarEnough()) {
        Destroy(GetSceneObject());
    }
}

void HeroMoveTutorial::WhenDestroyed() {
    if (const Ref<UnitMove> move = HeroMove()) {
        move->OnMoveStatusChanged.RemoveAll(this);
    }
}

void HeroMoveTutorial::HandleMoveStatusChanged(bool moving) {
    Moving = moving;
    if (moving) {
        OnStartMove();
    } else {
        OnStopMove();
    }
}

bool HeroMoveTutorial::HasGoneFarEnough() const {
    return Battle::Active && Vector2::Distance(Battle::Active->Hero->Transform->Position, HeroPosition) > Distance;
}

}
