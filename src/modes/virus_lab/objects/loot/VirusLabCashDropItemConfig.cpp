/*
 * Describes the cash item's fields for reflection and makes runtime copies with their own amount
 * and weight.
 */
#include "modes/virus_lab/objects/loot/VirusLabCashDropItemConfig.h"

#include "engine/reflect/Describe.h"
#include "engine/reflect/Reflection.h"

namespace game {

DESCRIBE(VirusLabCashDropItemConfig, DropItemConfig) {
    FIELD(Amount);
    FIELD(Weight);
}

Ref<VirusLabCashDropItemConfig>
VirusLabCashDropItemConfig::CreateRuntime(const VirusLabCashDropItemConfig& itemTemplate, std::int32_t amount,
                                          std::int32_t weight) {
    // The template is cloned because writing amounts into it would change later drops too.
    Ref<VirusLabCashDropItemConfig> copy = engine::Clone(itemTemplate);
    copy->Amount = amount;
    copy->Weight = weight;
    return copy;
}

}
