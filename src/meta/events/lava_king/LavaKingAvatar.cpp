/*
 * Plays the hop of a face and the loss of a heart, going straight to the end state when the
 * animator or effect is missing.
 */
#include "meta/events/lava_king/LavaKingAvatar.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"

namespace game {

DESCRIBE(LavaKingAvatar, PlayerIconUI) {
    FIELD(Animator).Optional();
    METHOD(OnLoseAnimationEnd);
}

DESCRIBE(LavaKingLiveUI, Component) {
    FIELD(FullHeart);
    FIELD(HeartLoseFx).Optional();
}

void LavaKingAvatar::Play(bool lose) {
    if (Animator) {
        Animator->SetTrigger(lose ? "Lose" : "Move");
        return;
    }
    if (lose) {
        // With no animation there is no end event to hide the face.
        OnLoseAnimationEnd();
    }
}

void LavaKingAvatar::OnLoseAnimationEnd() {
    GetSceneObject().SetActive(false);
}

void LavaKingLiveUI::SetFull(bool full) {
    FullHeart->SetActive(full);
}

void LavaKingLiveUI::Lose() {
    FullHeart->SetActive(false);
    if (HeartLoseFx) {
        // Switched off first so that an effect still showing starts over.
        HeartLoseFx->SetActive(false);
        HeartLoseFx->SetActive(true);
        CallAfter(0.6f, &LavaKingLiveUI::HideLoseFx);
    }
}

void LavaKingLiveUI::HideLoseFx() {
    HeartLoseFx->SetActive(false);
}

}
