/*
 * Supplies the looks of an obstacle behind the hooks of IdleMinerObject: half transparent as its
 * reward visual, and a fade of 0.3 seconds that ends with the object destroyed.
 */
#include "modes/mining/idle_miner/IdleMinerObstacle.h"

#include "engine/reflect/Describe.h"
#include "engine/render/SpriteRenderer.h"
#include "modes/mining/idle_miner/IdleMinerAnimUtils.h"

namespace game {

DESCRIBE(IdleMinerObstacle, IdleMinerObject) {
    FIELD(ObjectConfig);
}

namespace {

constexpr float CollectionFadeSeconds = 0.3f;

}

void IdleMinerObstacle::ShowRewardVisual() {
    if (SpriteRenderer) {
        SpriteRenderer->Color = {1.0f, 1.0f, 1.0f, 0.5f};
    }
}

void IdleMinerObstacle::PlayCollectionAnimation() {
    StartRoutine(IdleMinerAnimUtils::FadeOutAndDestroy(this, SpriteRenderer, CollectionFadeSeconds, false, 1.0f));
}

}
