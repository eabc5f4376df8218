/*
 * Parses a saved record, runs the steps it is still behind on and returns it as text. The steps
 * must stay in rising order: a record at 1 goes to 2 and then 3, while one at 2 skips the first.
 */
#include "meta/profile/PlayerProfilePatcher.h"

#include "engine/object/Error.h"
#include "engine/reflect/Json.h"
#include "meta/profile/Patcher2.h"
#include "meta/profile/Patcher3.h"

namespace game {

std::string PlayerProfilePatcher::PatchSerializedProfile(std::string_view json) {
    Json record = Json::Parse(json);
    if (!record.IsObject()) {
        Throw("A saved record is a JSON object");
    }
    PatchIfNeeded(record, 2, Patcher2());
    PatchIfNeeded(record, 3, Patcher3());
    return record.Dump();
}

void PlayerProfilePatcher::PatchIfNeeded(Json& record, int targetVersion, const ISavePatcher& patcher) {
    if (record["SaveVersion"].AsInteger() >= targetVersion) {
        return;
    }
    // The version is stamped only after the step has returned without throwing.
    patcher.Patch(record);
    record.Set("SaveVersion", targetVersion);
}

}
