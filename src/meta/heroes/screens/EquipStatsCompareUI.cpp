#include "meta/heroes/screens/EquipStatsCompareUI.h"

#include "engine/reflect/Describe.h"
#include "meta/heroes/screens/StatChangeUI.h"

namespace game {

DESCRIBE(EquipStatsCompareUI, Component) {
    FIELD(StatChangeRef);
}

}
