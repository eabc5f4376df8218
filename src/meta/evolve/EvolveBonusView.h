#pragma once

#include "engine/scene/Component.h"
#include "meta/evolve/EvolveConfig.h"

#include <cstdint>
#include <vector>

namespace engine {
class Image;
}

namespace game {

class EvolveRaritySwitcher;

class EvolveBonusConfig;
class Text;

/// What one bonus row shows: the bonus, its level and the part of it bought with offers.
struct EvolveBonusViewData {
    Ref<EvolveBonusConfig> Config;
    int32_t Level = 0;
    int32_t OfferLevels = 0;
};

/// One row of the evolve tab's bonus list: icon, title, level and value; a locked mark below level 1.
class EvolveBonusView final : public Component {
public:
    Handle<engine::Image> Icon;
    Handle<Text> Title;
    Handle<Text> LevelText;
    Handle<Text> ValueText;
    Handle<SceneObject> OfferBadge;                             ///< Optional: shown while offers added levels.
    Handle<SceneObject> Locked;                                 ///< Optional: shown below level 1.
    std::vector<Handle<EvolveRaritySwitcher>> RaritySwitchers;  ///< Set to the bonus's rarity.

    void SetTo(const EvolveBonusViewData& data);
    /// A bonus of an offer: the levels it adds to the bonus's current level and the value they add.
    void SetTo(const EvolveOfferConfig::BonusAndLevels& offer, int32_t currentLevel);
};

}
