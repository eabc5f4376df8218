/*
 * Resolves a path string to a node by recursion, and builds such a path back from a node. Find
 * cuts off the first step and hands it to FindByName or FindByIndex; these test candidates through
 * VisitCandidates and call Find again on a match with the rest of the path, until nothing is left
 * and the node reached is the answer. A visitor steers the walk by its result: true stops it,
 * false goes on. Names and tails are views into the caller's query, so that text must live until
 * the call returns.
 */
#include "meta/tutorials/XPathUtils.h"

#include "engine/scene/Scenes.h"
#include "engine/scene/Transform.h"
#include "meta/tutorials/LocatorSearch.h"

#include <charconv>

namespace game {

namespace {

/// Calls visit on every node below this one, each before its own subtree, until it returns true.
template <class Visit>
bool VisitSubtree(const Transform& node, Visit& visit) {
    for (Transform* child : node.Children()) {
        if (visit(*child) || VisitSubtree(*child, visit)) {
            return true;
        }
    }
    return false;
}

/// Calls visit on the candidates of one step, in order, until it returns true: the root's children, or with deep every
/// node below the root. No root stands for the roots of the scene.
template <class Visit>
bool VisitCandidates(const Transform* root, bool deep, Visit& visit) {
    // The order of the operands matters: a node is tested before its subtree, and a true result
    // skips the rest. Without deep the subtree is not entered.
    const auto visitOne = [&](Transform& node) { return visit(node) || (deep && VisitSubtree(node, visit)); };
    if (root == nullptr) {
        return LocatorSearch::ForEachRoot([&](SceneObject& object) { return visitOne(object.GetTransform()); });
    }
    for (Transform* child : root->Children()) {
        if (visitOne(*child)) {
            return true;
        }
    }
    return false;
}

/// The first candidate of that name whose tail leads to an active node; else the first whose tail leads anywhere.
Handle<Transform> FindByName(const Transform* root, bool deep, std::string_view name, std::string_view tail) {
    Handle<Transform> firstFound;
    Handle<Transform> activeFound;
    const auto visit = [&](Transform& candidate) {
        if (candidate.GetSceneObject().Name() != name) {
            return false;
        }
        // A matching name is not enough. For "A/B" the first A may hold no B, and then the walk
        // goes on to the next A.
        const Handle<Transform> found = XPathUtils::Find(&candidate, tail);
        if (!found) {
            return false;
        }
        // Activity is judged at the end of the path, not on the candidate. With two nodes named C,
        // the first hidden and the second active, the first is kept as a fallback and the second
        // is returned.
        if (found->GetSceneObject().IsActiveInHierarchy()) {
            activeFound = found;
            return true;
        }
        if (!firstFound) {
            firstFound = found;
        }
        return false;
    };
    VisitCandidates(root, deep, visit);
    return activeFound ? activeFound : firstFound;
}

/// A candidate named with the whole step, brackets included, wins at once; else the index-th of those named name.
Handle<Transform> FindByIndex(const Transform* root, bool deep, std::string_view step, std::string_view name, int index,
                              std::string_view tail) {
    int count = 0;
    Transform* remembered = nullptr;
    Transform* wholeStep = nullptr;
    const auto visit = [&](Transform& candidate) {
        const std::string& candidateName = candidate.GetSceneObject().Name();
        // Tested before the plain name, so a node really named "B[2]" is found even when three
        // nodes named B come earlier.
        if (candidateName == step) {
            wholeStep = &candidate;
            return true;
        }
        if (candidateName == name) {
            // Places count from 0 in visiting order; with deep they run over the whole subtree,
            // not per parent. The walk goes on after a hit because a whole-step match may still
            // follow.
            if (count == index) {
                remembered = &candidate;
            }
            ++count;
        }
        return false;
    };
    VisitCandidates(root, deep, visit);
    if (wholeStep != nullptr) {
        return XPathUtils::Find(wholeStep, tail);
    }
    if (remembered == nullptr) {
        return nullptr;
    }
    // Just this one node is tried with the tail. Unlike FindByName, there is no next candidate and
    // no preference for active nodes.
    return XPathUtils::Find(remembered, tail);
}

}

Handle<SceneObject> XPathUtils::FindSceneObjectByXPath(std::string_view query) {
    if (query.empty()) {
        return nullptr;
    }
    // A query of slashes alone also ends as not found, since Find then hands back the empty root.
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
    // Nothing is left to descend to, so the node reached is the answer. This ends the recursion
    // and makes "A/" equal to "A".
    if (rest.empty()) {
        return root;
    }
    const size_t split = rest.find('/');
    const std::string_view step = rest.substr(0, split);
    // The tail keeps its leading slashes because the next call counts them: "A//C" splits into "A"
    // and "//C", whose two slashes make the next search deep.
    const std::string_view tail = split == std::string_view::npos ? std::string_view() : rest.substr(split);
    const auto [name, index] = ParsePredicate(step);
    const bool deep = slashes >= 2;
    if (!index) {
        return FindByName(root.Get(), deep, name, tail);
    }
    return FindByIndex(root.Get(), deep, step, name, *index, tail);
}

std::string XPathUtils::GetSceneObjectXPath(const SceneObject& object) {
    // Parts are gathered from the object up to its root and joined in reverse. For the third B
    // under A they are "B[2]" and "A", which give "A/B[2]".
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
    // A root has no parent, and Children takes the empty handle as a request for the roots.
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
    const auto visit = [&](Transform& sibling) {
        if (sibling.GetSceneObject().Name() == name) {
            // The node is recognised by address, since its siblings may share the name. Its place
            // is the number of namesakes seen before it, so count grows afterwards.
            if (&sibling == &node) {
                position = count;
            }
            ++count;
        }
        return false;
    };
    VisitCandidates(node.Parent().Get(), false, visit);
    // The first namesake gets no index, just like a lone node: three siblings named B give -1, 1
    // and 2.
    if (count < 2 || position <= 0) {
        return -1;
    }
    return position;
}

std::pair<std::string_view, std::optional<int>> XPathUtils::ParsePredicate(std::string_view step) {
    const size_t open = step.find('[');
    // An empty step stops at the first test, before back(), which needs a character. A step that
    // opens with a bracket has no name and is kept whole.
    if (open == std::string_view::npos || open == 0 || step.back() != ']') {
        return {step, std::nullopt};
    }
    const size_t close = step.rfind(']');
    // For "B[2]" open is 1 and close is 3, which leaves the single character "2".
    const std::string_view digits = step.substr(open + 1, close - open - 1);
    int index = -1;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
    // The number must fill the brackets. "B[2x]" stops early, "B[-1]" is below zero and a number
    // too large for int reports an error; each then counts as a plain name.
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() || index < 0) {
        return {step, std::nullopt};
    }
    return {step.substr(0, open), index};
}

}
