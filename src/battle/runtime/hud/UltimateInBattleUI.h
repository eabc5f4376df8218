#pragma once

#include "battle/runtime/hud/ChargeHighlight.h"
#include "battle/runtime/hud/FlyingCardUI.h"

namespace engine {
class Canvas;
class Image;
class Label;
class SortingGroup;
}

namespace game {

class BattleUltimate;
class FrameAnimator;
class UltimateBonus;

/// The card of a collected ultimate. Its own AnimationPlayer has the stages "Reveal" and "CompleteReveal".
class UltimateInBattleUI final : public FlyingCardUI, public ChargeHighlight {
public:
    Handle<Image> EmptyBack;
    Handle<Image> Back;
    Handle<Image> Icon;
    Handle<SceneObject> AccentAnimation;
    Handle<Image> Progress;
    Handle<FrameAnimator> RevealAnimation;  ///< Inactive until the reveal shows it, so that it starts in its state.
    Handle<SceneObject> RotationAnimation;  ///< From legendary up.
    Handle<SceneObject> Flame;              ///< For mythic ones.
    Handle<Label> Name;
    Handle<Canvas> TutorialCanvas;  ///< Lifts the card above the tutorial, as does the next.
    Handle<SortingGroup> RevealEffectSorting;
    Handle<Image> HighlightImage;
    Handle<BattleUltimate> Ultimate;
    bool RevealFirstWasCompleted = false;
    bool IsTutorialVisible = false;

    /// A silent card is only filled in, and is not going to be revealed.
    void SetTo(BattleUltimate& ultimate, const UltimateBonus& bonus, bool silent);

    /// These are for its animations to call.
    void ResetToInitial();
    void RevealStarted();
    void RevealFirstCompleted();
    void StartCompletedReveal();
    void RevealCompleted();
    void SetProgress(float progress);

private:
    void WhenCreated() override;
    void EachFrame() override;
    void GetToList() override;

    void ShowTutorial();
    void AnimateInUnscaledTime();
    void OnTutorialClosed();
};

}
