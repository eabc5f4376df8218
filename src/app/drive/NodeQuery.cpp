/*
 * Finds scene nodes by a path of names, by a label's text, or by a text within a path. Find starts
 * at the scene's roots and narrows the set step by step, each step searching at any depth below
 * the nodes of the one before; a text is then sought among the nodes left and all below them.
 * FindVisible, FindBest and Require build on Find and differ in what they accept and in what an
 * empty result means.
 */
#include "app/drive/NodeQuery.h"

#include "engine/format/Text.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasSpace.h"
#include "engine/ui/Label.h"

#include <algorithm>

namespace game {

namespace {

using Nodes = NodeQuery::Nodes;
using NodeTest = std::function<bool(const SceneObject&)>;

/// "*" stands for any run of characters.
bool MatchesPattern(std::string_view text, std::string_view pattern) {
    const std::size_t star = pattern.find('*');
    if (star == pattern.npos) {
        return text == pattern;
    }
    if (!text.starts_with(pattern.substr(0, star))) {
        return false;
    }
    // Tries each length for the star, from nothing to all that is left. For "SlotBA" and "Slot*A",
    // the rest "BA" fails against "A", then "A" matches.
    for (std::size_t rest = star; rest <= text.size(); ++rest) {
        if (MatchesPattern(text.substr(rest), pattern.substr(star + 1))) {
            return true;
        }
    }
    return false;
}

void Collect(SceneObject& node, Inactive inactive, const NodeTest& test, Nodes& found) {
    // Leaves out the whole branch, as nothing below an inactive node is active in the hierarchy.
    if (inactive == Inactive::Skip && !node.IsActiveInHierarchy()) {
        return;
    }
    // One top may lie below another and be reached twice; the count keeps each node single, so
    // numbered steps stay right.
    if (test(node) && std::ranges::count(found, Handle(node)) == 0) {
        found.push_back(node);
    }
    for (const Transform* child : node.GetTransform().Children()) {
        Collect(child->GetSceneObject(), inactive, test, found);
    }
}

/// Searches the nodes themselves and all below them.
Nodes Search(const Nodes& tops, Inactive inactive, const NodeTest& test) {
    Nodes found;
    for (const Handle<SceneObject>& top : tops) {
        Collect(*top, inactive, test, found);
    }
    return found;
}

Nodes ChildrenOf(const Nodes& parents) {
    Nodes children;
    for (const Handle<SceneObject>& parent : parents) {
        for (const Transform* child : parent->GetTransform().Children()) {
            children.push_back(child->GetSceneObject());
        }
    }
    return children;
}

/// One step of a path: "Slot", or "Slot[2]" for the second one.
Nodes SearchStep(const Nodes& tops, Inactive inactive, const std::string& step) {
    const std::size_t bracket = step.ends_with(']') ? step.rfind('[') : step.npos;
    const std::string name = step.substr(0, bracket);
    Nodes found = Search(tops, inactive, [&](const SceneObject& node) { return MatchesPattern(node.Name(), name); });
    if (bracket == step.npos) {
        return found;
    }
    // In "Slot[2]" the bracket is at 4 and the size is 7, so one character from 5 is read.
    // Anything that is no number becomes 0 and throws below.
    const int number = engine::Text::ParseInt(step.substr(bracket + 1, step.size() - bracket - 2)).value_or(0);
    if (number < 1) {
        Throw("nodes are counted from 1 in " + step);
    }
    // The number counts through the matches under all tops together, not under each parent. One
    // too high finds nothing rather than throwing.
    return number <= std::ssize(found) ? Nodes{found[number - 1]} : Nodes{};
}

}

NodeQuery::NodeQuery(ScriptArguments& arguments) {
    const ScriptWord word = arguments.TakeWord();
    const std::string scope = arguments.Accept("in") ? arguments.TakeText() : "";
    if (word.Quoted) {
        _text = word.Text;
        _path = scope;
    } else {
        // `Slot in Menu` becomes the path "Menu/Slot", whereas a quoted word is kept apart as the
        // text and only its scope becomes the path.
        _path = scope.empty() ? word.Text : scope + "/" + word.Text;
    }
}

Nodes NodeQuery::Find(Inactive inactive) const {
    Nodes found = Scenes::Roots();
    bool isFirstStep = true;
    for (const std::string& step : engine::Text::Split(_path, "/", true)) {
        // The first step may match a root itself; later ones start at the children, so "A/B" needs
        // B below A.
        found = SearchStep(std::exchange(isFirstStep, false) ? found : ChildrenOf(found), inactive, step);
    }
    if (!_text) {
        return found;
    }
    const std::string pattern = engine::Text::ToLower(*_text);
    // Case is ignored for texts, but not for the names in a path.
    return Search(found, inactive, [&](const SceneObject& node) {
        return node.GetComponent<Label>() && MatchesPattern(engine::Text::ToLower(TextOf(node)), pattern);
    });
}

Nodes NodeQuery::FindVisible() const {
    Nodes found = Find();
    std::erase_if(found, [](const Handle<SceneObject>& node) { return !IsVisible(*node); });
    return found;
}

Handle<SceneObject> NodeQuery::FindBest() const {
    // From strictest to loosest: a visible node wins over an active one, and an inactive one is
    // taken only when nothing else matches.
    for (const Nodes& found : {FindVisible(), Find(), Find(Inactive::Include)}) {
        if (!found.empty()) {
            return found.front();
        }
    }
    return {};
}

SceneObject& NodeQuery::Require() const {
    const Handle<SceneObject> node = FindBest();
    if (!node) {
        Throw("there is no " + ToString());
    }
    return *node;
}

std::string NodeQuery::ToString() const {
    if (!_text) {
        return _path;
    }
    return "\"" + *_text + "\"" + (_path.empty() ? "" : " in " + _path);
}

bool NodeQuery::IsVisible(const SceneObject& node) {
    return Canvas::Of(node) ? CanvasSpace::IsVisible(node) : node.IsActiveInHierarchy();
}

std::string NodeQuery::TextOf(const SceneObject& node) {
    const Handle<Label> label = node.GetComponent<Label>();
    if (!label || !label->IsEnabled()) {
        return {};
    }
    // Line breaks become spaces so that a pattern written on one line can match a label of
    // several.
    return engine::Text::Trim(engine::Text::Replace(label->PlainText(), "\n", " "));
}

}
