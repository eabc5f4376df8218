/*
 * Registers the fields of the cash and coins loot entries for reflection; totals are computed, not
 * described.
 */
#include "modes/virus_lab/objects/loot/VirusLabLootEntry.h"

#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(VirusLabLootEntry) {
    FIELD(CashAmount);
    FIELD(Weight);
    FIELD(DropCount);
}

DESCRIBE(VirusLabCoinsLootEntry) {
    FIELD(CoinsAmount);
    FIELD(DropCount);
}

}
