/*
 * Registers the item's fields for reflection, picks its picture by cell type and rejects ids below
 * 1.
 */
#include "modes/mining/dig/MiningItemConfig.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "meta/rewards/IReward.h"

namespace game {

DESCRIBE(MiningItemConfig::ItemSprites) {
    FIELD(Sprites);
}

DESCRIBE(MiningItemConfig, Asset) {
    FIELD(Id);
    FIELD(Sprites);
    FIELD(QuickMiningLimits);
    FIELD(Reward).Optional();
}

Ref<Sprite> MiningItemConfig::ItemSprites::GetSpriteForCell(MiningCellType cellType) const {
    const auto index = static_cast<std::size_t>(cellType);
    // A negative type would turn into a huge unsigned index, so this one comparison guards both
    // ends of the list.
    if (index >= Sprites.size()) {
        return nullptr;
    }
    return Sprites[index];
}

void MiningItemConfig::CheckContent() const {
    if (Id < 1) {
        Throw("a mining item needs an Id of 1 or more");
    }
}

}
