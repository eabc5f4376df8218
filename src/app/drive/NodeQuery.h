#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/script/ScriptArguments.h"

namespace game {

/// The nodes that a script means by `Name`, `Popup/Slot[2]/Icon`, `"A text"` or `"Buy" in Offer[2]`.
class NodeQuery {
public:
    using Nodes = std::vector<Handle<SceneObject>>;

    explicit NodeQuery(ScriptArguments& arguments);

    /// In hierarchy order.
    Nodes Find(Inactive inactive = Inactive::Skip) const;
    Nodes FindVisible() const;
    /// The first that is visible, or else active, or else there at all. Empty when there is none.
    Handle<SceneObject> FindBest() const;
    /// As FindBest, but throws when there is none.
    SceneObject& Require() const;

    /// As it was written.
    std::string ToString() const;

    /// A UI element must show on the screen; anything else need only be active.
    static bool IsVisible(const SceneObject& node);
    /// What the player reads on the node itself, on one line; empty without an enabled label.
    static std::string TextOf(const SceneObject& node);

private:
    std::string _path;
    std::optional<std::string> _text;
};

}
