#pragma once

#include "app/drive/NodeQuery.h"
#include "engine/script/Playthrough.h"

namespace game {

/// Where a script points: at the middle of a node, or at "50%,80%" of the screen from its top left.
class ScreenPlace {
public:
    explicit ScreenPlace(ScriptArguments& arguments);

    /// Waits until a finger there would land on the node, as the game's own hit test says, and until the node has
    /// stopped sliding. Gives screen pixels.
    Vector2 WaitUntilReachable(Playthrough& play) const;
    /// Whatever covers it. Throws when the node is not visible.
    Vector2 Position() const;

    /// "10%,-25%" as pixels to the right and down, in the screen's own axes. Empty for anything else.
    static std::optional<Vector2> ParseOffset(const std::string& text);

private:
    /// The point to touch, or why there is none.
    struct Aim {
        Vector2 Point;
        std::string Obstacle;
    };

    Aim TakeAim() const;

    std::optional<NodeQuery> _query;
    Vector2 _point;
};

}
