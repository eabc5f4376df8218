#pragma once

#include "engine/scene/SceneObject.h"

namespace game {

/// Says how to find the targets of a clip, starting from the object that the animation plays on.
struct BindingInfo {
    enum class BindingType {
        None,           ///< The owner.
        Direct,         ///< Object, or else the owner.
        Name,           ///< The object at the path ObjectName below the owner.
        Pattern,        ///< The active objects of the owner's hierarchy whose names match ObjectName, with * and ?.
        AllChildrenOf,  ///< The active children of Object, or else of the owner.
        ObjectList,
        FromContext,  ///< What the sequence's binding named ObjectName gives.
        Self,         ///< What the sequence's binding "Self" gives.
    };

    BindingType Type = BindingType::None;
    Handle<SceneObject> Object;
    std::string ObjectName;
    std::vector<Handle<SceneObject>> ObjectList;

    BindingInfo() = default;
    BindingInfo(Handle<SceneObject> object) : Type(BindingType::Direct), Object(object) {}
    explicit BindingInfo(std::vector<Handle<SceneObject>> objects)
        : Type(BindingType::ObjectList), ObjectList(std::move(objects)) {}

    /// Named bindings that lead round in a circle log an error and give no target.
    std::vector<Handle<Transform>> Resolve(Handle<SceneObject> owner) const;
    static std::string WildcardToRegex(std::string_view pattern);
};

}
