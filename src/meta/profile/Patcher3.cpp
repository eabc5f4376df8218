/*
 * Adds one key with the value 1 to the integer preferences, which are two arrays that grow in
 * step. A missing or mistyped object or array is replaced by an empty one, so a record without
 * preferences gets the mark too.
 */
#include "meta/profile/Patcher3.h"

#include "engine/reflect/Json.h"

#include <algorithm>

namespace game {

namespace {

Json ArrayOrEmpty(const Json& object, std::string_view key) {
    const Json* found = object.Find(key);
    return found && found->IsArray() ? *found : Json::MakeArray();
}

bool HoldsText(const Json& array, std::string_view text) {
    return std::ranges::any_of(array.Items(),
                               [text](const Json& item) { return item.IsText() && item.AsText() == text; });
}

}

void Patcher3::Patch(Json& record) const {
    const Json* found = record.Find("Preference");
    Json preference = found && found->IsObject() ? *found : Json::MakeObject();
    Json intKey = ArrayOrEmpty(preference, "IntKey");
    Json intValue = ArrayOrEmpty(preference, "IntValue");
    // A key that is already there keeps its value, even if that is not 1.
    if (!HoldsText(intKey, GoldSafeKey)) {
        intKey.Append(GoldSafeKey);
        intValue.Append(1);
    }
    preference.Set("IntKey", std::move(intKey));
    preference.Set("IntValue", std::move(intValue));
    record.Set("Preference", std::move(preference));
}

}
