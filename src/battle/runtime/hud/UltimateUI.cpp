/*
 * Moves the charge bar smoothly towards the hero's collected progress and turns a full charge into
 * an ultimate. EachFrame consumes the charge and passes a random bonus to BattleUltimate; the
 * handler that Init binds to its event shows the card and applies the bonus. Until Init has set
 * Ultimate, EachFrame does nothing.
 */
#include "battle/runtime/hud/UltimateUI.h"

#include "battle/runtime/core/Battle.h"
#include "battle/runtime/hero/Hero.h"
#include "battle/runtime/hud/BattleUltimate.h"
#include "battle/runtime/hud/UltimateInBattleUI.h"
#include "engine/math/Math.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/Slider.h"
#include "presentation/animation/AnimationPlayer.h"

namespace game {

DESCRIBE(UltimateUI, Component, ChargeHighlight) {
    FIELD(ProgressSlider);
    FIELD(SmoothTime);
    FIELD(UltimateInBattleUITemplate);
}

void UltimateUI::Init(Hero& hero) {
    if (Battle::Active && Battle::Active->Type() == BattleType::Chain) {
        Destroy(GetSceneObject());
        return;
    }
    Ultimate = hero.Ultimate;
    // Set directly, so that the bar starts at the true progress instead of climbing to it.
    ProgressSlider->SetValue(Ultimate->CollectedProgress());
    TakeHighlightAnimation();
    Ultimate->OnActivateCollectedUltimate.Add(this, &UltimateUI::ActivateCollectedUltimate);
}

void UltimateUI::ActivateCollectedUltimate(UltimateBonus& bonus) {
    Ultimate->UltimateEffectStarted();
    const Handle<UltimateInBattleUI> card = Instantiate(UltimateInBattleUITemplate, GetTransform());
    card->SetTo(*Ultimate, bonus, false);
    card->GetComponent<AnimationPlayer>()->PlayAnimation("Reveal");
    Ultimate->ActivateUltimate(bonus, true);
}

void UltimateUI::EachFrame() {
    if (!Ultimate) {
        return;
    }
    // CurrentVelocity has to survive between frames, as SmoothDamp both reads and updates it. The
    // highlight below gets the smoothed value and so agrees with the bar on screen.
    ProgressSlider->SetValue(Math::SmoothDamp(ProgressSlider->Value(), Ultimate->CollectedProgress(), CurrentVelocity,
                                              SmoothTime, Math::Infinity, Time::Delta()));
    ShowHighlight(ProgressSlider->Value());
    if (CanActivate()) {
        Ultimate->Consume();
        Ultimate->ActivateCollectedUltimate(Ultimate->GetRandomCollectedBonus(false));
    }
}

bool UltimateUI::CanActivate() const {
    // Ultimate is read here without a null check, which EachFrame has already made. While
    // IsUltimateEffectActive is set, a further full charge waits.
    const bool waveRuns = Battle::Active && !Battle::Dirty && !Battle::Active->WaveCompleted;
    return waveRuns && Ultimate->HasUltimateToConsume() && !Ultimate->IsUltimateEffectActive;
}

}
