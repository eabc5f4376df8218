#include "meta/tutorials/XPathUtils.h"

#include "engine/scene/Scenes.h"
#include "engine/scene/Transform.h"

#include <charconv>

namespace game {

Handle<SceneObject> XPathUtils::FindSceneObjectByXPath(std::string_view query) {
    if (query.empty()) {
        return nullptr;
    }
    const Handle<Transform> found = Find(nullptr, query);
    if (!found) {
        return nullptr;
    }
    return &found->GetSceneObject();
}

Handle<Transform> XPathUtils::Find(Handle<Transform> root, std::string_view query) {
    size_t slashes = 0;
    while (slashes < query.size() && query[slashes] == '/') {
        ++slashes;
    }
    const std::string_view rest = query.substr(slashes);
    if (rest.empty()) {
        return root;
    }
    const size_t split = rest.find('/');
    const std::string_view step = rest.substr(0, split);
    const std::string_view tail = split == std::string_view::npos ? std::string_view() : rest.substr(split);
    const auto [name, index] = ParsePredicate(step);
    const std::vector<Handle<Transform>> candidates = slashes >= 2 ? Descendants(root) : Children(root);
    if (!index) {
        return FindByName(candidates, name, tail);
    }
    return FindByIndex(candidates, step, name, *index, tail);
}

Handle<Transform> XPathUtils::FindByName(const std::vector<Handle<Transform>>& candidates, std::string_view name,
                                         std::string_view tail) {
    Handle<Transform> firstFound;
    for (const Handle<Transform>& candidate : candidates) {
        if (!candidate || candidate->GetSceneObject().Name() != name) {
            continue;
        }
        const Handle<Transform> found = Find(candidate, tail);
        if (!found) {
            continue;
        }
        if (found->GetSceneObject().IsActiveInHierarchy()) {
            return found;
        }
        if (!firstFound) {
            firstFound = found;
        }
    }
    return firstFound;
}

Handle<Transform> XPathUtils::FindByIndex(const std::vector<Handle<Transform>>& candidates, std::string_view step,
                                          std::string_view name, int index, std::string_view tail) {
    int count = 0;
    Handle<Transform> remembered;
    for (const Handle<Transform>& candidate : candidates) {
        if (!candidate) {
            continue;
        }
        const std::string& candidateName = candidate->GetSceneObject().Name();
        if (candidateName == step) {
            return Find(candidate, tail);
        }
        if (candidateName == name) {
            if (count == index) {
                remembered = candidate;
            }
            ++count;
        }
    }
    if (!remembered) {
        return nullptr;
    }
    return Find(remembered, tail);
}

std::string XPathUtils::GetSceneObjectXPath(const SceneObject& object) {
    std::vector<std::string> parts;
    for (const Transform* node = &object.GetTransform(); node; node = node->Parent().Get()) {
        const int index = IndexAmongSameName(*node);
        const std::string& name = node->GetSceneObject().Name();
        parts.push_back(index >= 0 ? name + "[" + std::to_string(index) + "]" : name);
    }
    std::string path;
    for (auto part = parts.rbegin(); part != parts.rend(); ++part) {
        if (!path.empty()) {
            path += '/';
        }
        path += *part;
    }
    return path;
}

std::vector<Handle<Transform>> XPathUtils::Children(Handle<Transform> root) {
    if (!root) {
        return Roots();
    }
    std::vector<Handle<Transform>> children;
    for (Transform* child : root->Children()) {
        children.push_back(child);
    }
    return children;
}

std::vector<Handle<Transform>> XPathUtils::Descendants(Handle<Transform> root) {
    std::vector<Handle<Transform>> descendants;
    for (const Handle<Transform>& child : Children(root)) {
        descendants.push_back(child);
        AppendDescendants(*child, descendants);
    }
    return descendants;
}

void XPathUtils::AppendDescendants(const Transform& node, std::vector<Handle<Transform>>& into) {
    for (Transform* child : node.Children()) {
        into.push_back(child);
        AppendDescendants(*child, into);
    }
}

std::vector<Handle<Transform>> XPathUtils::Siblings(const Transform& node) {
    return Children(node.Parent());
}

std::vector<Handle<Transform>> XPathUtils::Roots() {
    std::vector<Handle<Transform>> roots;
    for (const Handle<SceneObject>& root : Scenes::Roots()) {
        roots.push_back(&root->GetTransform());
    }
    return roots;
}

int XPathUtils::IndexAmongSameName(const Transform& node) {
    const std::string& name = node.GetSceneObject().Name();
    int count = 0;
    int position = -1;
    for (const Handle<Transform>& sibling : Siblings(node)) {
        if (sibling->GetSceneObject().Name() != name) {
            continue;
        }
        if (sibling.Get() == &node) {
            position = count;
        }
        ++count;
    }
    if (count < 2 || position <= 0) {
        return -1;
    }
    return position;
}

std::pair<std::string, std::optional<int>> XPathUtils::ParsePredicate(std::string_view step) {
    const size_t open = step.find('[');
    if (open == std::string_view::npos || open == 0 || step.back() != ']') {
        return {std::string(step), std::nullopt};
    }
    const size_t close = step.rfind(']');
    const std::string_view digits = step.substr(open + 1, close - open - 1);
    int index = -1;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() || index < 0) {
        return {std::string(step), std::nullopt};
    }
    return {std::string(step.substr(0, open)), index};
}

}
