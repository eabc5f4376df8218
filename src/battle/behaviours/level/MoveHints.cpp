/*
 * Removes movement hints from the scene in answer to the hero's move status. Both components
 * subscribe to the hero's UnitMove when they start. The tutorial also measures each move from
 * where it began, at every stop and in each frame of the move.
 */
#include "battle/behaviours/level/MoveHints.h"

#include "battle/runtime/core/Battle.h"
#include "battle/runtime/core/BattleExtensions.h"
#include "battle/runtime/hero/Hero.h"
#include "battle/units/UnitTransform.h"
#include "battle/units/unit/UnitMove.h"
#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(DestroyWhenHeroMove, Component) {}

DESCRIBE(HeroMoveTutorial, Component) {
    FIELD(Tutoiral);
    FIELD(Distance);
    METHOD(OnStartMove);
    METHOD(OnStopMove);
}

void DestroyWhenHeroMove::WhenStarted() {
    BattleExtensions::HeroMove()->OnMoveStatusChanged.Add(this, &DestroyWhenHeroMove::HandleMoveStatusChanged);
}

void DestroyWhenHeroMove::HandleMoveStatusChanged() {
    // Unsubscribed first, as destruction may come later and another change must not run this
    // again.
    BattleExtensions::HeroMove()->OnMoveStatusChanged.RemoveAll(this);
    Destroy(GetSceneObject());
}

void HeroMoveTutorial::OnStartMove() {
    HeroPosition = Battle::Active->Hero->Transform->Position;
    Tutoiral->SetActive(false);
}

void HeroMoveTutorial::OnStopMove() {
    // Each move is measured alone: with a Distance of 3, two moves of 2 with a stop between them
    // bring the hint back both times.
    if (HasGoneFarEnough()) {
        Destroy(GetSceneObject());
    } else {
        Tutoiral->SetActive(true);
    }
}

void HeroMoveTutorial::WhenStarted() {
    Battle::Active->UnlockHeroOnWaveStarted();
    BattleExtensions::HeroMove()->OnMoveStatusChanged.Add(this, &HeroMoveTutorial::HandleMoveStatusChanged);
}

void HeroMoveTutorial::EachFrame() {
    if (Moving && HasGoneFarEnough()) {
        Destroy(GetSceneObject());
    }
}

void HeroMoveTutorial::WhenDestroyed() {
    // The hero's move may be gone by the time the hint is destroyed, so it is tested here.
    if (const Ref<UnitMove> move = BattleExtensions::HeroMove()) {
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
