/*
 * Keeps the roots of loaded template files by name and hands out the same root while it lives;
 * otherwise the file is built again. Text given to Parse is built without being kept.
 */
#include "engine/scene/Templates.h"

#include "engine/object/Log.h"
#include "engine/object/Statics.h"
#include "engine/scene/TemplateBuilder.h"

namespace engine::Templates {
namespace {

std::map<std::string, Handle<SceneObject>, std::less<>> loaded;

ON_RESET {
    loaded.clear();
}

Handle<SceneObject> LoadFile(const std::string& name) {
    try {
        std::optional<TemplateBuilder> builder = TemplateBuilder::FromFile("templates/" + name + ".json");
        // The root is stored before its fields are read, so a field that leads back to this
        // template finds it instead of loading it endlessly.
        return builder ? &builder->Build([&](SceneObject& root) { loaded[name] = root; }) : nullptr;
    } catch (const Error& error) {
        Log::Error(error.what());
        return nullptr;
    }
}

}

Handle<SceneObject> Load(std::string_view name) {
    const auto found = loaded.find(name);
    return found != loaded.end() && found->second ? found->second : LoadFile(std::string(name));
}

Handle<SceneObject> Require(std::string_view name) {
    const Handle<SceneObject> root = Load(name);
    if (!root) {
        Throw("There is no template \"" + std::string(name) + "\"");
    }
    return root;
}

Handle<SceneObject> Parse(std::string_view text) {
    return TemplateBuilder("Template", Json::Parse(text)).BuildOrThrow();
}

}
