/*
 * Turns a script's words into a screen point, either fixed by percentages or found anew from a
 * node query. Waiting repeats two checks, that the game's hit test reaches a matching node and
 * that its middle has stopped moving. An obstacle is a text throughout, and an empty one means
 * that the way is clear.
 */
#include "app/drive/ScreenPlace.h"

#include "engine/camera/Camera.h"
#include "engine/format/Text.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasSpace.h"
#include "engine/ui/EventSystem.h"

namespace game {

namespace {

// What never stops moving, like a bobbing button, is touched after this many frames all the same.
constexpr int LongestSettling = 45;
// A node that moves less than this between two frames counts as still.
constexpr float SettledPixels = 0.25f;

/// Of a visible node.
Vector2 MiddleOf(const SceneObject& node) {
    // Interface nodes are aimed at by the part that shows, so a half-clipped one is touched inside
    // its visible half. World objects are projected through the main camera.
    if (Canvas::Of(node)) {
        return CanvasSpace::VisibleRect(node).value().Center();
    }
    return CanvasSpace::WorldToScreen(node.GetTransform().Position(), Camera::Main());
}

bool IsOnScreen(Vector2 point) {
    return point.X >= 0.0f && point.Y >= 0.0f && point.X <= Screen::Size().X && point.Y <= Screen::Size().Y;
}

// A hit on a child counts, as does a hit that leads to the same click handler, such as a button's
// background behind its label. For a node without a handler, a hit on one of its ancestors is
// enough.
bool CountsAsTouching(SceneObject& hit, SceneObject& node) {
    if (hit.GetTransform().IsChildOf(node.GetTransform())) {
        return true;
    }
    const Handle<SceneObject> button = EventSystem::ClickHandlerOf(node);
    return button ? EventSystem::ClickHandlerOf(hit) == button : node.GetTransform().IsChildOf(hit.GetTransform());
}

std::string ObstacleToTouching(SceneObject& node) {
    const Vector2 point = MiddleOf(node);
    if (!IsOnScreen(point)) {
        return node.Path() + " is off the screen";
    }
    const Handle<SceneObject> hit = EventSystem::Raycast(point).Target;
    if (hit && !CountsAsTouching(*hit, node)) {
        return node.Path() + " is covered by " + hit->Path();
    }
    // Only interface nodes need a hit. A world object with nothing over it is reachable even when
    // the raycast finds no target.
    if (!hit && Canvas::Of(node)) {
        return "nothing on " + node.Path() + " catches a pointer";
    }
    return hit && !EventSystem::IsEnabled() ? "the interface takes no input" : "";
}

}

ScreenPlace::ScreenPlace(ScriptArguments& arguments) {
    const std::optional<Vector2> offset = arguments.Peek().Quoted ? std::nullopt : ParseOffset(arguments.Peek().Text);
    if (offset) {
        arguments.TakeWord();
        // Y grows upwards from the bottom, so the top left is at the full height. On a screen of
        // 1000 by 500, "50%,80%" is the offset (500, -400) and gives the point (500, 100).
        _point = Vector2{0.0f, Screen::Size().Y} + *offset;
    } else {
        _query.emplace(arguments);
    }
}

Vector2 ScreenPlace::WaitUntilReachable(Playthrough& play) const {
    if (!_query) {
        return _point;
    }
    std::optional<Vector2> last;
    for (int frame = 0;; ++frame) {
        play.WaitUntilClear([this] { return TakeAim().Obstacle; });
        const Vector2 point = TakeAim().Point;
        // The first pass has nothing to compare with, so a node takes at least two looks before it
        // counts as settled.
        if (frame == LongestSettling || (last && Vector2::Distance(*last, point) < SettledPixels)) {
            return point;
        }
        last = point;
        play.RunFrames();
    }
}

Vector2 ScreenPlace::Position() const {
    if (!_query) {
        return _point;
    }
    const SceneObject& node = _query->Require();
    if (!NodeQuery::IsVisible(node)) {
        Throw(node.Path() + " is not visible");
    }
    return MiddleOf(node);
}

std::optional<Vector2> ScreenPlace::ParseOffset(const std::string& text) {
    // The added comma lets both numbers end in the same separator: "10%,-25%" splits into "10",
    // "-25" and an empty rest. A missing percent sign or trailing text breaks that pattern.
    const std::vector<std::string> shares = engine::Text::Split(text + ",", "%,");
    if (shares.size() != 3 || !shares[2].empty()) {
        return std::nullopt;
    }
    const std::optional<float> right = engine::Text::ParseFloat(shares[0]);
    const std::optional<float> down = engine::Text::ParseFloat(shares[1]);
    if (!right || !down) {
        return std::nullopt;
    }
    return Vector2{*right, -*down} * Screen::Size() / 100.0f;
}

// Takes the first visible match that can be touched, so a covered one does not hide a free one
// behind it in the order. When none can be, the first visible match supplies the reason.
ScreenPlace::Aim ScreenPlace::TakeAim() const {
    const NodeQuery::Nodes visible = _query->FindVisible();
    for (const Handle<SceneObject>& node : visible) {
        if (ObstacleToTouching(*node).empty()) {
            return {.Point = MiddleOf(*node)};
        }
    }
    if (!visible.empty()) {
        return {.Obstacle = ObstacleToTouching(*visible.front())};
    }
    const Handle<SceneObject> hidden = _query->FindBest();
    return {.Obstacle = hidden ? hidden->Path() + " is not visible" : "there is no " + _query->ToString()};
}

}
