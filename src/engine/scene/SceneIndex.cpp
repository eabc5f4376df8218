#include "engine/scene/SceneIndex.h"

#include <algorithm>
#include <unordered_map>

namespace engine {
namespace {

// Objects enter and leave these themselves, so a restart empties them by destroying the objects.
std::vector<SceneObject*> roots;
std::unordered_map<const std::type_info*, std::vector<Component*>> componentsByType;
uint64_t lastSerial = 0;

}

void SceneIndex::AddRoot(SceneObject& object) {
    roots.push_back(&object);
}

void SceneIndex::RemoveRoot(SceneObject& object) {
    const auto found = std::find(roots.rbegin(), roots.rend(), &object);
    if (found != roots.rend()) {
        roots.erase(std::prev(found.base()));
    }
}

const std::vector<SceneObject*>& SceneIndex::Roots() {
    return roots;
}

void SceneIndex::Add(Component& component) {
    std::vector<Component*>& peers = componentsByType[&typeid(component)];
    component._serial = ++lastSerial;
    component._indexSlot = static_cast<int>(peers.size());
    peers.push_back(&component);
}

void SceneIndex::Remove(Component& component) {
    std::vector<Component*>& peers = componentsByType[&typeid(component)];
    peers.back()->_indexSlot = component._indexSlot;
    peers[component._indexSlot] = peers.back();
    peers.pop_back();
}

std::vector<Component*> SceneIndex::Find(const TypeInfo& type, Inactive inactive) {
    std::vector<Component*> found;
    Find(type, inactive, found);
    return found;
}

void SceneIndex::Find(const TypeInfo& type, Inactive inactive, std::vector<Component*>& found) {
    const auto isWanted = [&](const Component* component) {
        const SceneObject& object = component->GetSceneObject();
        return object.IsActiveInHierarchy() || (inactive == Inactive::Include && !object.IsTemplate());
    };
    found.clear();
    for (const auto& [exactType, peers] : componentsByType) {
        if (!peers.empty() && type.Accepts(*peers.front())) {
            std::ranges::copy_if(peers, std::back_inserter(found), isWanted);
        }
    }
    std::ranges::sort(found, {}, &Component::_serial);
}

}
