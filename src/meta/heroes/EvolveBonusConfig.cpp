#include "meta/heroes/EvolveBonusConfig.h"

#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(EvolveBonusConfig, Asset) {
    FIELD(Id);
    FIELD(ApplyAsRelativePercent);
}

}
