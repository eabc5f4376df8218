/*
 * Drives the card that reveals an ultimate in battle and shows the charge progress. SetTo fills
 * the card and prepares the reveal; the methods described to the engine then report each stage
 * back to the BattleUltimate, which is kept from SetTo. The second stage of the reveal waits for
 * the first one and, if a tutorial was opened, for its closing. Until SetTo has run, the reports
 * do nothing.
 */
#include "battle/runtime/hud/UltimateInBattleUI.h"

#include "battle/runtime/core/Battle.h"
#include "battle/runtime/core/BattleConfig.h"
#include "battle/runtime/hud/BattleUltimate.h"
#include "battle/runtime/hud/UltimateInBattleTutorialUI.h"
#include "core/components/frames/FrameAnimator.h"
#include "core/extensions/CollectionExtensions.h"
#include "engine/reflect/Describe.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "presentation/animation/AnimationPlayer.h"
#include "presentation/animation/AnimationSequence.h"
#include "presentation/localisation/LocalizationExtensions.h"

namespace game {

namespace {

/// Above the tutorial's canvas.
constexpr int TutorialEffectOrder = 11100;

// Each name must match a state of the reveal animation. A value outside the enum passes the switch
// and throws.
const char* RevealStateOf(UltimateRarity rarity) {
    switch (rarity) {
    case UltimateRarity::Common:
        return "CommonReveal";
    case UltimateRarity::Epic:
        return "EpicReveal";
    case UltimateRarity::Legendary:
        return "LegendaryReveal";
    case UltimateRarity::Mythic:
        return "MythicReveal";
    }
    Throw(Format("The rarity {0} is out of range", static_cast<int>(rarity)));
}

}

DESCRIBE(UltimateInBattleUI, FlyingCardUI, ChargeHighlight) {
    FIELD(EmptyBack);
    FIELD(Back);
    FIELD(Icon);
    FIELD(AccentAnimation);
    FIELD(Progress);
    FIELD(RevealAnimation);
    FIELD(RotationAnimation);
    FIELD(Flame);
    FIELD(Name);
    FIELD(TutorialCanvas);
    FIELD(RevealEffectSorting);
    METHOD(ResetToInitial);
    METHOD(RevealStarted);
    METHOD(RevealFirstCompleted);
    METHOD(StartCompletedReveal);
    METHOD(RevealCompleted);
    METHOD(SetProgress);
}

void UltimateInBattleUI::SetTo(BattleUltimate& ultimate, const UltimateBonus& bonus, bool silent) {
    Ultimate = ultimate;
    Icon->SetSprite(bonus.Icon);
    Back->SetSprite(CollectionExtensions::GetSafe(ultimate.Config->RarityBacks, static_cast<int>(bonus.Rarity)));
    Name->SetText(Localized(bonus.Title));
    // A silent card gets only its pictures and name; no reveal is prepared and a pending tutorial
    // stays pending.
    if (silent) {
        return;
    }
    RevealAnimation->StartState = RevealStateOf(bonus.Rarity);
    Flame->SetActive(bonus.Rarity == UltimateRarity::Mythic);
    // Relies on the rarities being declared in ascending order.
    RotationAnimation->SetActive(bonus.Rarity >= UltimateRarity::Legendary);
    TutorialCanvas->SetOverrideSorting(false);
    // Reading the flag also clears it, so one request opens the tutorial for one card only.
    if (std::exchange(ultimate.ShowNextCollectedTutorial, false)) {
        ShowTutorial();
    }
}

void UltimateInBattleUI::ResetToInitial() {
    Flame->SetActive(false);
    RotationAnimation->SetActive(false);
    EmptyBack->SetActive(true);
    Back->SetActive(false);
}

void UltimateInBattleUI::RevealStarted() {
    if (Ultimate) {
        Ultimate->UltimateRevealStarted(*this);
    }
}

// The end of the first stage and the closing of the tutorial can come in either order, and the
// later one starts the second stage. If the tutorial is still open, this only leaves the flag for
// OnTutorialClosed; if it has closed already, the stage starts here.
void UltimateInBattleUI::RevealFirstCompleted() {
    RevealFirstWasCompleted = true;
    if (!IsTutorialVisible) {
        StartCompletedReveal();
    }
}

void UltimateInBattleUI::StartCompletedReveal() {
    GetComponent<AnimationPlayer>()->PlayAnimation("CompleteReveal");
}

void UltimateInBattleUI::RevealCompleted() {
    if (Ultimate) {
        Ultimate->UltimateRevealed(*this);
    }
}

void UltimateInBattleUI::SetProgress(float progress) {
    Progress->SetFillAmount(progress);
    // The highlight is filled to the same amount, so it covers only the charged part.
    HighlightImage->SetFillAmount(progress);
}

void UltimateInBattleUI::WhenCreated() {
    TakeHighlightAnimation();
    HighlightImage = HighlightAnimationHolder->GetComponent<Image>();
}

void UltimateInBattleUI::EachFrame() {
    // The fill of the progress image is the only record of the charge, so it is read back here
    // each frame.
    ShowHighlight(Progress->FillAmount());
}

void UltimateInBattleUI::GetToList() {
    if (Ultimate) {
        Ultimate->UltimateGetToList(*this);
    }
}

void UltimateInBattleUI::ShowTutorial() {
    const Handle<SceneObject> original = Battle::Config->UI.UltimateTutorialUI;
    // Without a configured tutorial IsTutorialVisible stays false, and the reveal runs through
    // without waiting.
    if (!original) {
        return;
    }
    // Lets the card go on animating above the tutorial even if game time stands still.
    AnimateInUnscaledTime();
    const Handle<UltimateInBattleTutorialUI> tutorial =
        Instantiate(original)->GetComponent<UltimateInBattleTutorialUI>();
    // Lifts the card out of its parent's sorting; the reveal effect has a sorting order of its own
    // and is raised separately.
    TutorialCanvas->SetOverrideSorting(true);
    RevealEffectSorting->SortingOrder = TutorialEffectOrder;
    tutorial->OnClosed.Add(this, &UltimateInBattleUI::OnTutorialClosed);
    IsTutorialVisible = true;
}

void UltimateInBattleUI::AnimateInUnscaledTime() {
    // Inactive children are included because parts such as the flame and the rotation can be
    // switched off now and on later.
    for (const Handle<AnimationPlayer>& player : GetComponentsInChildren<AnimationPlayer>(Inactive::Include)) {
        for (const Ref<AnimationSequence>& sequence : player->GetAnimations()) {
            sequence->IndependentUpdate = true;
        }
    }
    for (const Handle<FrameAnimator>& animator : GetComponentsInChildren<FrameAnimator>(Inactive::Include)) {
        animator->IndependentUpdate = true;
    }
}

void UltimateInBattleUI::OnTutorialClosed() {
    IsTutorialVisible = false;
    // If the first stage is still running, nothing starts here; RevealFirstCompleted will find the
    // tutorial gone and go on by itself.
    if (RevealFirstWasCompleted) {
        StartCompletedReveal();
    }
}

}
