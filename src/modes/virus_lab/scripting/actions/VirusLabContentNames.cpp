#include "modes/virus_lab/scripting/actions/VirusLabContentNames.h"

#include "engine/object/Log.h"
#include "engine/reflect/Asset.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace game::VirusLabContentNames {

std::string NameOf(const Object* owner) {
    if (const auto* asset = dynamic_cast<const Asset*>(owner)) {
        return std::string(asset->AssetName());
    }
    if (const auto* object = dynamic_cast<const engine::SceneObject*>(owner)) {
        return object->Name();
    }
    if (const auto* component = dynamic_cast<const engine::Component*>(owner)) {
        return component->GetSceneObject().Name();
    }
    return "?";
}

void OwnerError(const Object* owner, const std::string& tail) {
    Log::Error("VirusLab: '" + NameOf(owner) + tail);
}

}
