/*
 * Slides an energy bar towards the collected progress and brings out a token for each level-up not
 * yet shown. SetUp is tried at creation and again every frame until the arena exists; it then
 * either removes the bar or readies it, and from there on EachFrame does the work.
 */
#include "battle/runtime/hero/RollbackLevelUpsUI.h"

#include "battle/runtime/core/Battle.h"
#include "battle/runtime/hero/BattleRollbackChainLevelUps.h"
#include "engine/math/Math.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/Slider.h"
#include "presentation/animation/AnimationPlayer.h"

namespace game {

DESCRIBE(RollbackLevelUpsUI, Component, ChargeHighlight) {
    FIELD(ProgressSlider);
    FIELD(SmoothTime);
    FIELD(RollbackChainLevelUpTemplate);
}

void RollbackLevelUpsUI::WhenCreated() {
    SetUp();
}

void RollbackLevelUpsUI::EachFrame() {
    SetUp();
    if (!HighlightAnimation || !Battle::Active) {
        return;
    }
    BattleRollbackChainLevelUps& levelUps = *Battle::Active->RollbackChainLevelUps;
    ProgressSlider->SetValue(Math::SmoothDamp(ProgressSlider->Value(), levelUps.CollectedProgress(), _currentVelocity,
                                              SmoothTime, Math::Infinity, Time::Delta()));
    ShowHighlight(ProgressSlider->Value());
    // A level-up earned during a reveal waits its turn: with 3 collected and 1 shown, the second
    // starts once no effect is active, and the third after that.
    if (!levelUps.IsEffectActive && levelUps.ShownLevelUpsCount < levelUps.CollectedLevelUpsCount) {
        RevealNext(levelUps);
    }
}

void RollbackLevelUpsUI::SetUp() {
    // A bar that is part of the scene is created before the battle knows its mode.
    if (_isSetUp || !Battle::Active || !Battle::Active->IsArenaCreated()) {
        return;
    }
    // Set before the mode is tested, so that a bar being destroyed does not go through this again.
    _isSetUp = true;
    if (Battle::Active->Type() != BattleType::Chain) {
        Destroy(GetSceneObject());
        return;
    }
    // The bar starts at the true value instead of sliding there from the one saved in the scene.
    ProgressSlider->SetValue(Battle::Active->RollbackChainLevelUps->CollectedProgress());
    TakeHighlightAnimation();
}

void RollbackLevelUpsUI::RevealNext(BattleRollbackChainLevelUps& levelUps) {
    levelUps.EffectStarted();
    levelUps.AddShownLevelUps();
    Instantiate(RollbackChainLevelUpTemplate, GetTransform())->PlayAnimation("Reveal");
}

}
