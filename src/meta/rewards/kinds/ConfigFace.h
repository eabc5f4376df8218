#pragma once

#include "battle/runtime/core/Rarity.h"
#include "engine/object/Object.h"
#include "engine/render/Sprite.h"

#include <string>

/// How a reward or a price shows the configuration it names (a hero, a pet, an equipment item): that
/// configuration's own caption, icon and rarity, and nothing while it names none.
namespace game::ConfigFace {

/// A configuration's own text, or none without it.
template <class Config, class Text>
std::string TextOf(const Ref<Config>& config, Text text) {
    return config ? ((*config).*text)() : std::string();
}

/// A configuration's icon, or none without it.
template <class Config>
Ref<Sprite> IconOf(const Ref<Config>& config) {
    return config ? config->Icon : nullptr;
}

/// A configuration's rarity, or None without it.
template <class Config>
game::Rarity RarityOf(const Ref<Config>& config) {
    return config ? config->Rarity : game::Rarity::None;
}

}
