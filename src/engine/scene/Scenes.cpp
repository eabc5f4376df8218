#include "engine/scene/Scenes.h"

#include "engine/object/Log.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Loop.h"
#include "engine/scene/SceneIndex.h"
#include "engine/scene/TemplateBuilder.h"

namespace engine::Scenes {
namespace {

using Visitor = std::function<bool(SceneObject&)>;

std::string currentName;
Event<const std::string&> loadedEvent;
int loadCount = 0;

ON_RESET {
    currentName.clear();
    loadedEvent.Clear();
    loadCount = 0;
}

/// Visits the active objects in hierarchy order until the visitor returns true.
bool VisitActive(SceneObject& object, const Visitor& visit) {
    if (!object.IsActiveInHierarchy()) {
        return false;
    }
    const auto visitChild = [&](const Transform* child) { return VisitActive(child->GetSceneObject(), visit); };
    return visit(object) || std::ranges::any_of(object.GetTransform().Children(), visitChild);
}

Handle<SceneObject> FindFirst(const Visitor& matches) {
    Handle<SceneObject> found;
    const Visitor take = [&](SceneObject& object) {
        found = matches(object) ? &object : nullptr;
        return static_cast<bool>(found);
    };
    for (size_t index = 0; !found && index < SceneIndex::Roots().size(); ++index) {
        VisitActive(*SceneIndex::Roots()[index], take);
    }
    return found;
}

bool EndsPath(const SceneObject& object, std::string_view path) {
    const size_t slash = path.rfind('/');
    if (object.Name() != path.substr(slash + 1)) {
        return false;
    }
    const Handle<Transform> parent = object.GetTransform().Parent();
    return slash == path.npos || (parent ? EndsPath(parent->GetSceneObject(), path.substr(0, slash)) : slash == 0);
}

}

void Load(std::string_view name) {
    std::string sceneName(name);
    std::optional<TemplateBuilder> builder = TemplateBuilder::FromFile("scenes/" + sceneName + ".json");
    if (!builder) {
        Throw("There is no scene \"" + sceneName + "\"");
    }
    Lifecycle::UnloadScene();
    currentName = sceneName;
    Clock::Main.SceneLoadedAt = Clock::Main.Now();
    const int thisLoad = ++loadCount;
    builder->BuildScene();
    // One of the new objects may have loaded yet another scene.
    if (thisLoad == loadCount) {
        Guard([&] { loadedEvent(sceneName); });
    }
}

void LoadAsync(std::string name, Callback done) {
    Loop::Post([name = std::move(name), done = std::move(done)] {
        Load(name);
        if (done) {
            done();
        }
    });
}

const std::string& CurrentName() {
    return currentName;
}

Event<const std::string&>& OnLoaded() {
    return loadedEvent;
}

std::vector<Handle<SceneObject>> Roots() {
    std::vector<Handle<SceneObject>> roots;
    for (SceneObject* root : SceneIndex::Roots()) {
        if (!root->IsTemplate()) {
            roots.push_back(root);
        }
    }
    return roots;
}

Handle<SceneObject> FindObject(std::string_view nameOrPath) {
    return FindFirst([&](const SceneObject& object) { return EndsPath(object, nameOrPath); });
}

Handle<SceneObject> FindWithTag(std::string_view tag) {
    return FindFirst([&](const SceneObject& object) { return object.Tag() == tag; });
}

std::vector<Handle<SceneObject>> FindAllWithTag(std::string_view tag) {
    std::vector<Handle<SceneObject>> tagged;
    FindFirst([&](SceneObject& object) {
        if (object.Tag() == tag) {
            tagged.push_back(object);
        }
        return false;
    });
    return tagged;
}

std::vector<Component*> FindComponents(const TypeInfo& type, Inactive inactive) {
    return SceneIndex::Find(type, inactive);
}

}
