#pragma once

#include "engine/object/OrderedMap.h"
#include "engine/reflect/Json.h"
#include "meta/profile/ProfileComponentWithData.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace game {

/// The base of the saved record: it holds one model per record key, so that a component finds its model by type and
/// the cloud save copies models by key. Which model type a key holds is registered by the component
/// (PROFILE_COMPONENT_WITH_MODEL); a key of a component that this build lacks keeps its JSON as it came, so that
/// nothing of a newer build's record is lost on the way through.
class ProfileComponentModelContainer : public virtual Object {
public:
    using IData = ProfileComponentWithData::IData;

    /// The model of type T; none when the record has none. A type that no key holds is logged as an error.
    template <class T>
    Ref<T> GetData() const {
        return Cast<T>(GetData(TypeOf<T>()));
    }

    Ref<IData> GetData(const TypeInfo& type) const;
    /// The model under that key, matched exactly; none when there is none, and nothing is logged.
    Ref<IData> GetData(std::string_view fieldName) const;
    /// Stores the model under the key of its exact type; stores nothing, with an error, when no key holds that type.
    void SetData(const Ref<IData>& data);

    /// The record key of a model type; empty when no component saves that type.
    static std::string_view KeyOf(const TypeInfo& type);
    /// The model type kept under a key; null when this build has none.
    static const TypeInfo* TypeOfKey(std::string_view key);
    /// Called by PROFILE_COMPONENT_WITH_MODEL while the program starts.
    static bool RegisterModel(std::string_view key, const TypeInfo& type);
    /// Every registered key with its model type, in the order of registration.
    static std::vector<std::pair<std::string, const TypeInfo*>> RegisteredModels();

protected:
    /// The models by key, and the members of unknown keys as JSON; the saved form orders both by the record's table.
    OrderedMap<std::string, Ref<IData>> _models;
    OrderedMap<std::string, Json> _unknownMembers;
};

}
