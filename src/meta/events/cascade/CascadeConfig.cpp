/*
 * Registers the cascade event's asset fields for reflection and maps a launch number to one of the
 * configured variants, so rising launch numbers cycle through the list.
 */
#include "meta/events/cascade/CascadeConfig.h"

#include "engine/reflect/Describe.h"
#include "meta/events/cascade/CascadeUI.h"

#include <cstdlib>

namespace game {

DESCRIBE(CascadeConfig::LeaguesConfig) {
    FIELD(Captions).Optional();
    FIELD(Icons).Optional();
}

DESCRIBE(CascadeConfig, EventActiveByTimeConfig) {
    FIELD(UI).Optional();
    FIELD(InAppConfig);
    FIELD(Tier);
    FIELD(SaleTier1);
    FIELD(SaleTier2);
    FIELD(SaleStageThreshold);
    FIELD(Leagues).Optional();
    FIELD(Variants);
}

int CascadeConfig::VariantIndexAt(int num) const {
    if (Variants.empty()) {
        return 0;
    }
    // With 3 variants, launch 7 gives 1 and launch -4 gives 1 too; the empty list is answered
    // above because the modulo would divide by zero.
    return std::abs(num) % static_cast<int>(Variants.size());
}

Ref<CascadeTypeConfig> CascadeConfig::VariantAt(int num) const {
    if (Variants.empty()) {
        return nullptr;
    }
    return Variants[static_cast<size_t>(VariantIndexAt(num))];
}

}
