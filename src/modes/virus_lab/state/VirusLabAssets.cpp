/*
 * Registers the fields of three small lab assets and the names of the input modes with the
 * reflection system. It holds no behaviour of its own.
 */
#include "engine/reflect/Describe.h"
#include "modes/virus_lab/state/VirusLabFlagConfig.h"
#include "modes/virus_lab/state/VirusLabInputMode.h"
#include "modes/virus_lab/state/VirusLabQuestItemConfig.h"
#include "modes/virus_lab/state/VirusLabTagConfig.h"

namespace game {

DESCRIBE(VirusLabFlagConfig, Asset) {
    FIELD(FlagId);
}

DESCRIBE(VirusLabTagConfig, Asset) {
    FIELD(TagId);
}

DESCRIBE(VirusLabQuestItemConfig, DropItemConfig) {
    FIELD(ItemId);
    FIELD(ShowPermanentEnemyMark);
}

DESCRIBE_ENUM(VirusLabInputMode, Battle, Scrolling);

}
