#pragma once

#include "engine/scene/SceneObject.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace game {

/// Finds scene objects by hierarchy paths, walking the live scene each time without allocating. "A/B/C" goes down three
/// levels from a root named A; "//C" finds a node named C at any depth, preferring an active one; "B[2]" takes the
/// third node named B; a trailing slash is ignored.
class XPathUtils {
public:
    static Handle<SceneObject> FindSceneObjectByXPath(std::string_view query);
    /// No root stands for the top of the scene.
    static Handle<Transform> Find(Handle<Transform> root, std::string_view query);
    /// The path that finds the object, with "[n]" on the second and later of same-named siblings.
    static std::string GetSceneObjectXPath(const SceneObject& object);

    static std::vector<Handle<Transform>> Children(Handle<Transform> root);
    /// Depth first, each node before its own subtree.
    static std::vector<Handle<Transform>> Descendants(Handle<Transform> root);
    /// The node among its parent's children, itself included; the roots for a root.
    static std::vector<Handle<Transform>> Siblings(const Transform& node);
    static std::vector<Handle<Transform>> Roots();
    /// -1 when fewer than two siblings share the name or the node is the first of them; else its place among them.
    static int IndexAmongSameName(const Transform& node);
    /// "Name[3]" gives ("Name", 3); anything else the whole step and no index. The name lies within the step.
    static std::pair<std::string_view, std::optional<int>> ParsePredicate(std::string_view step);

private:
    static void AppendDescendants(const Transform& node, std::vector<Handle<Transform>>& into);
};

}
