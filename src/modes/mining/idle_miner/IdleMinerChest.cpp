/*
 * Registers the chest's reflected fields and plays its two visual steps: the opening effect, then
 * the fade that removes the chest. Neither step reads or changes the rewards or the collected
 * flag.
 */
#include "modes/mining/idle_miner/IdleMinerChest.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/Describe.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "modes/mining/idle_miner/IdleMinerAnimUtils.h"

namespace game {

DESCRIBE(IdleMinerChest, IdleMinerObject) {
    FIELD(ChestSize);
    FIELD(ChestAnimator).Optional();
    FIELD(OpenParticles).Optional();
    FIELD(IsInterestingFlag);
    FIELD(Rewards);
    FIELD(IsCollected);
}

const char* const IdleMinerChest::OpenTrigger = "Open";

namespace {

constexpr float CollectionFadeSeconds = 0.5f;

}

void IdleMinerChest::ShowRewardVisual() {
    // Animator and particles are optional fields, so each is tested and a chest may have either,
    // both or neither.
    if (ChestAnimator) {
        ChestAnimator->SetTrigger(OpenTrigger);
    }
    if (OpenParticles) {
        OpenParticles->Play();
    }
}

void IdleMinerChest::PlayCollectionAnimation() {
    StartRoutine(IdleMinerAnimUtils::FadeOutAndDestroy(this, SpriteRenderer, CollectionFadeSeconds, false, 1.0f));
}

}
