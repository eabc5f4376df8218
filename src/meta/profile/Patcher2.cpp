/*
 * Packs the mining cells from the inside out: each cell is edited in a copied array, that array
 * replaces its chunk's "Cells", the chunks replace "Chunks", and the field goes back into the
 * record last. A missing array or cell member throws before that final write.
 */
#include "meta/profile/Patcher2.h"

#include "engine/object/Error.h"
#include "engine/reflect/Json.h"

namespace game {

namespace {

/// The member's value, or a JSON null when there is none.
Json ValueOrNull(const Json& object, std::string_view key) {
    const Json* value = object.Find(key);
    return value ? *value : Json();
}

/// Arrays are edited through a copy, as Json hands out its items read-only.
Json MapItems(const Json& array, void (*edit)(Json&)) {
    if (!array.IsArray()) {
        Throw("The mining field of an old record has no array where one is due");
    }
    Json edited = Json::MakeArray();
    for (Json item : array.Items()) {
        edit(item);
        edited.Append(std::move(item));
    }
    return edited;
}

}

void Patcher2::Patch(Json& record) const {
    RenameMiningFields(record);
}

void Patcher2::RenameMiningFields(Json& record) {
    Json mining = record["Mining"];
    mining.Set("Chunks",
               MapItems(mining["Chunks"], [](Json& chunk) { chunk.Set("Cells", MapItems(chunk["Cells"], PackCell)); }));
    record.Set("Mining", std::move(mining));
}

void Patcher2::PackCell(Json& cell) {
    const Json& backIndex = cell["BackIndex"];
    const Json* isUnlocked = cell.Find("IsUnlocked");
    if (!backIndex.IsObject() || !isUnlocked) {
        Throw("A mining cell of an old record lacks its BackIndex or IsUnlocked");
    }
    // The position is the meaning here, so a missing member becomes null instead of shifting the
    // rest: Type 1, Health 5, unlocked, no ItemId, at x 2 and y 3 gives [1, 5, 1, null, 2, 3].
    Json packed = Json::MakeArray({
        ValueOrNull(cell, "Type"),
        ValueOrNull(cell, "Health"),
        Json(isUnlocked->AsBool() ? 1 : 0),
        ValueOrNull(cell, "ItemId"),
        ValueOrNull(backIndex, "x"),
        ValueOrNull(backIndex, "y"),
    });
    // backIndex and isUnlocked point into the cell, so both new values are built before the old
    // members go.
    Json backId = ValueOrNull(cell, "BackId");
    for (const char* key : {"Type", "Health", "IsUnlocked", "ItemId", "BackId", "BackIndex"}) {
        cell.Remove(key);
    }
    cell.Set("A", std::move(packed));
    cell.Set("B", std::move(backId));
}

}
