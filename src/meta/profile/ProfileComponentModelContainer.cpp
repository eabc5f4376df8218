/*
 * Ties each model type to one record key and stores or finds models through that link.
 * Registration at program start fills a table shared by all containers; a lookup by type first
 * turns the type into its key, then searches this container's own models.
 */
#include "meta/profile/ProfileComponentModelContainer.h"

#include "engine/format/Format.h"
#include "engine/object/Error.h"
#include "engine/object/Log.h"

namespace game {

namespace {

struct ModelKey {
    std::string Key;
    const TypeInfo* Type = nullptr;
};

/// Filled while the program starts and never reset: registrations are part of the code, not of a run.
std::vector<ModelKey>& ModelKeys() {
    // Created on first use, because registrations run from static initialisers in several source
    // files, whose relative order is not fixed.
    static std::vector<ModelKey> keys;
    return keys;
}

}

Ref<ProfileComponentModelContainer::IData> ProfileComponentModelContainer::GetData(const TypeInfo& type) const {
    const std::string_view key = KeyOf(type);
    if (key.empty()) {
        Log::Error(Format("Not found field for type {0} in save data", type.Name()));
        return nullptr;
    }
    return GetData(key);
}

Ref<ProfileComponentModelContainer::IData> ProfileComponentModelContainer::GetData(std::string_view fieldName) const {
    const Ref<IData>* model = _models.Find(fieldName);
    return model ? *model : nullptr;
}

void ProfileComponentModelContainer::SetData(const Ref<IData>& data) {
    const TypeInfo& type = TypeInfo::Of(*data);
    const std::string_view key = KeyOf(type);
    if (key.empty()) {
        Log::Error(Format("Not found field for type {0} in save data", type.Name()));
        return;
    }
    // Replaces a model already held under the key.
    _models[std::string(key)] = data;
}

std::string_view ProfileComponentModelContainer::KeyOf(const TypeInfo& type) {
    for (const ModelKey& entry : ModelKeys()) {
        // Types match by the address of their description, so a subclass of a registered model is
        // not found. The returned view points into the table and must not be kept across a later
        // registration.
        if (entry.Type == &type) {
            return entry.Key;
        }
    }
    return {};
}

const TypeInfo* ProfileComponentModelContainer::TypeOfKey(std::string_view key) {
    for (const ModelKey& entry : ModelKeys()) {
        if (entry.Key == key) {
            return entry.Type;
        }
    }
    return nullptr;
}

std::vector<std::pair<std::string, const TypeInfo*>> ProfileComponentModelContainer::RegisteredModels() {
    std::vector<std::pair<std::string, const TypeInfo*>> models;
    for (const ModelKey& entry : ModelKeys()) {
        models.emplace_back(entry.Key, entry.Type);
    }
    return models;
}

bool ProfileComponentModelContainer::RegisterModel(std::string_view key, const TypeInfo& type) {
    // Refuses a repeated key as well as a repeated type, which keeps lookups unambiguous in both
    // directions.
    if (TypeOfKey(key) || !KeyOf(type).empty()) {
        Throw(std::string("The saved record's key ") + std::string(key) + " is registered twice");
    }
    ModelKeys().push_back({std::string(key), &type});
    return true;
}

}
