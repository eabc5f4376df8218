#include "battle/runtime/hero/RollbackLevelUpInBattleUI.h"

#include "battle/runtime/core/Battle.h"
#include "battle/runtime/hero/BattleRollbackChainLevelUps.h"
#include "engine/math/Math.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

namespace game {

DESCRIBE(RollbackLevelUpInBattleUI::MoveToListEffectData) {
    FIELD(FlyTarget);
    FIELD(Time);
    FIELD(Ease);
}

DESCRIBE(RollbackLevelUpInBattleUI, Component) {
    FIELD(MoveToListEffect);
    METHOD(RevealStarted);
    METHOD(RevealCompleted);
    METHOD(MoveToList);
}

void RollbackLevelUpInBattleUI::RevealStarted() {
    if (Battle::Active) {
        Battle::Active->RollbackChainLevelUps->LevelUpRevealStarted(*this);
    }
}

void RollbackLevelUpInBattleUI::RevealCompleted() {
    if (Battle::Active) {
        Battle::Active->RollbackChainLevelUps->LevelUpRevealed(*this);
    }
}

void RollbackLevelUpInBattleUI::MoveToList() {
    if (GetSceneObject().IsActiveInHierarchy()) {
        MoveToListEffect.FlyTarget->SetParent(GetTransform().Parent(), Keep::WorldPlacement);
        StartRoutine(Fly());
    }
}

Routine RollbackLevelUpInBattleUI::Fly() {
    const Handle<RectTransform> token = GetRectTransform();
    const Handle<RectTransform> target = MoveToListEffect.FlyTarget;
    const Vector2 startPosition = token->AnchoredPosition();
    const Vector3 startScale = token->LocalScale();
    for (float elapsed = 0.0f; elapsed < MoveToListEffect.Time; elapsed += Time::FixedStep) {
        const float share = EasedValue(0.0f, 1.0f, elapsed / MoveToListEffect.Time, MoveToListEffect.Ease);
        token->SetAnchoredPosition(Vector2::Lerp(startPosition, target->AnchoredPosition(), share));
        token->SetLocalScale(Vector3::Lerp(startScale, target->LocalScale(), share));
        co_yield NextFixedStep;
    }
    token->SetAnchoredPosition(target->AnchoredPosition());
    token->SetLocalScale(target->LocalScale());
    Destroy(target->GetSceneObject());
    if (Battle::Active) {
        Battle::Active->RollbackChainLevelUps->LevelUpGetToList(*this);
    }
}

}
