/*
 * Converts the sets of cleared objects and collected drops to lists for saving and back after
 * loading.
 */
#include "modes/mining/idle_miner/ArenaData.h"

#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(ArenaData) {
    FIELD(ConfigIndex);
    FIELD(CurrentDepth);
    FIELD(CameraInitialized);
    FIELD(CameraViewY);
    FIELD(PendingDrops);
    FIELD(ClearedObjectIdsList);
    FIELD(CollectedSceneDropIdsList);
}

void ArenaData::BeforeWrite() {
    ClearedObjectIdsList.assign(ClearedObjectIds.begin(), ClearedObjectIds.end());
    CollectedSceneDropIdsList.assign(CollectedSceneDropIds.begin(), CollectedSceneDropIds.end());
}

void ArenaData::AfterRead() {
    // The sets are replaced, not merged, so ids held before the read are lost and duplicates in
    // the lists collapse.
    ClearedObjectIds = {ClearedObjectIdsList.begin(), ClearedObjectIdsList.end()};
    CollectedSceneDropIds = {CollectedSceneDropIdsList.begin(), CollectedSceneDropIdsList.end()};
}

}
