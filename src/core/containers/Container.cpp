/*
 * Keeps objects under a key made of type name and id, so that adding, finding and removing agree
 * on one string.
 */
#include "core/containers/Container.h"

namespace game {

bool Container::Has(const TypeInfo& type, std::string_view id) const {
    return States.contains(KeyOf(type, id));
}

bool Container::Add(const Ref<Object>& object, std::string_view id) {
    // An entry already under the key is left as it is, and the result is false.
    return States.try_emplace(KeyOf(TypeInfo::Of(*object), id), Entry{object, {}}).second;
}

bool Container::Remove(const TypeInfo& type, std::string_view id) {
    return RemoveByKey(KeyOf(type, id));
}

bool Container::RemoveByKey(const std::string& key) {
    return States.erase(key) > 0;
}

const std::string& Container::KeyOf(const TypeInfo& type, std::string_view id) {
    // Shared by all calls, so the returned reference holds its key only until the next call.
    static std::string buffer;
    return buffer.assign(type.Name()).append(id);
}

}
