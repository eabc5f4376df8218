#include "meta/rewards/kinds/RewardVisuals.h"

#include "engine/render/Sprite.h"
#include "meta/rewards/resources/ResourceFlyEffectConfig.h"

namespace game::RewardVisuals {

Ref<Sprite> Get(Picture) {
    // TODO(feature): the sprite of the game configuration's visual configuration.
    return nullptr;
}

Ref<ResourceFlyEffectConfig> Get(Fly) {
    // TODO(feature): the effect of the visual configuration's ResourcesFly set.
    return nullptr;
}

Ref<Sprite> RarityBackground(game::Rarity) {
    // TODO(feature): VisualConfig::GetEquipmentRarityBackgrounds.
    return nullptr;
}

}
