/*
 * Describes the coin item's amount for reflection and makes runtime copies of the template, which
 * itself stays unchanged.
 */
#include "modes/virus_lab/objects/loot/VirusLabCoinsDropItemConfig.h"

#include "engine/reflect/Describe.h"
#include "engine/reflect/Reflection.h"

namespace game {

DESCRIBE(VirusLabCoinsDropItemConfig, DropItemConfig) {
    FIELD(Amount);
}

Ref<VirusLabCoinsDropItemConfig>
VirusLabCoinsDropItemConfig::CreateRuntime(const VirusLabCoinsDropItemConfig& itemTemplate, std::int32_t amount) {
    // Coins carry no weight, so just the amount is replaced.
    Ref<VirusLabCoinsDropItemConfig> copy = engine::Clone(itemTemplate);
    copy->Amount = amount;
    return copy;
}

}
