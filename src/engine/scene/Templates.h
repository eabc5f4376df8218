#pragma once

#include "engine/scene/SceneObject.h"

/// Templates: scene objects that never run and only serve to be instantiated. "UI/Kit/Popup" is the file
/// templates/UI/Kit/Popup.json, loaded once and kept until a restart. docs/content.md gives the format.
namespace engine::Templates {

/// The template's root; empty, with nothing logged, when there is none. A fault in the file is logged with its place.
Handle<SceneObject> Load(std::string_view name);
/// Throws when there is none.
Handle<SceneObject> Require(std::string_view name);
/// Makes a nameless template from text written as in a file. Throws all that is wrong.
Handle<SceneObject> Parse(std::string_view text);

/// The component on the template's root; empty when either is missing.
template <class T>
Handle<T> Load(std::string_view name) {
    const Handle<SceneObject> root = Load(name);
    return root ? root->GetComponent<T>() : nullptr;
}

}
