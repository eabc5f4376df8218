/*
 * Stores a tree's variables by name and reports misuse by throwing. Reset fills in the declared
 * values as raw content, and the typed access in the header goes through Require.
 */
#include "engine/behaviour_tree/Blackboard.h"

#include "engine/scene/SceneObject.h"

namespace engine {

void Blackboard::Reset(const OrderedMap<std::string, Json>& declared) {
    _variables.clear();
    for (const auto& [name, value] : declared) {
        // Only the content form is kept here; the first Get converts it, since the type is not
        // known before.
        _variables[name].Declared = value;
    }
}

Blackboard::Variable& Blackboard::Require(const std::string& name) {
    const auto found = _variables.find(name);
    if (found == _variables.end()) {
        Throw("The blackboard has no variable " + name);
    }
    return found->second;
}

void Blackboard::ThrowWrongType(const std::string& name) {
    Throw("The blackboard variable " + name + " holds another type");
}

std::string NameInContent(const Object* object) {
    if (const Asset* asset = Cast<Asset>(object)) {
        return std::string(asset->AssetName());
    }
    const SceneItem* item = Cast<SceneItem>(object);
    return item ? item->GetSceneObject().Name() : "NULL";
}

}
