/*
 * Describes a level's tutorial asset to reflection, with each of its three lists optional.
 */
#include "meta/tutorials/LevelTutorialConfig.h"

#include "engine/reflect/Describe.h"
#include "meta/tutorials/QuestConfig.h"

namespace game {

DESCRIBE(LevelTutorialConfig, Asset) {
    FIELD(InBattleTutorials).Optional();
    FIELD(OutOfBattleTutorials).Optional();
    FIELD(AdditionalTutorials).Optional();
}

}
