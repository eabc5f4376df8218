#pragma once

#include "engine/reflect/Json.h"
#include "engine/scene/SceneObject.h"
#include "engine/script/Script.h"

/// What scripts can read and write on a node. An unknown property throws.
namespace game::NodeProperty {

/// "text" (the first at or below the node), "active", "x", "y" (in the world), or "Component.Field[.Field]".
Json Read(SceneObject& node, const std::string& property);

/// "active" or "Component.Field[.Field]", as strictly as content is read.
void Write(SceneObject& node, const std::string& property, const Json& value);

/// A bare word is JSON if it can be; everything else is a text.
Json ValueOf(const ScriptWord& word);

}
