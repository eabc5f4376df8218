#include "meta/rewards/kinds/RewardVisuals.h"

#include "engine/render/Sprite.h"
#include "meta/menu/VisualConfig.h"
#include "meta/profile/Game.h"
#include "meta/profile/GameConfig.h"
#include "meta/rewards/resources/ResourceFlyEffectConfig.h"

namespace game::RewardVisuals {

namespace {

const VisualConfig* Visual() {
    const Ref<GameConfig>& config = Game::Config();
    return config && config->Visual ? config->Visual.Get() : nullptr;
}

}

Ref<Sprite> Get(Picture picture) {
    const VisualConfig* visual = Visual();
    if (!visual) {
        return nullptr;
    }
    switch (picture) {
    case Picture::GoldIcon:
        return visual->GoldIcon;
    case Picture::GemsIcon:
        return visual->GemsIcon;
    case Picture::EnergyIcon:
        return visual->EnergyIcon;
    default:
        return nullptr;
    }
}

Ref<ResourceFlyEffectConfig> Get(Fly) {
    // TODO(feature): the effect of the visual configuration's ResourcesFly set.
    return nullptr;
}

Ref<Sprite> RarityBackground(game::Rarity rarity) {
    const VisualConfig* visual = Visual();
    return visual ? visual->GetEquipmentRarityBackgrounds(static_cast<int>(rarity)) : nullptr;
}

}
