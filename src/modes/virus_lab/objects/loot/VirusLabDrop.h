#pragma once

#include "battle/units/effects/IUnitDrop.h"
#include "modes/virus_lab/objects/loot/VirusLabLootEntry.h"

#include <optional>

namespace game {

/// What a lab enemy throws when it dies: its cash drops first, then its coins, each as runtime items of the world.
class VirusLabDrop final : public IUnitDrop {
public:
    std::optional<VirusLabLootEntry> Loot;
    std::optional<VirusLabCoinsLootEntry> Coins;

    VirusLabDrop(std::optional<VirusLabLootEntry> loot, std::optional<VirusLabCoinsLootEntry> coins);

    /// Empty while no lab world runs.
    std::vector<Ref<DropItemConfig>> GetDrop() override;
};

}
