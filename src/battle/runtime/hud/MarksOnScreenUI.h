#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Camera;
class Image;
class Label;
class Sprite;
class Transform;
}

namespace game {

/// A mark at the border of the screen that points at something beyond it. Icons and text are optional.
class MarkOnScreenBorderUI final : public Component {
public:
    Handle<Transform> IconTransform;  ///< Turned outwards; unturned, it points right.
    Handle<Label> Text;
    float OffsetFromEdgeScreen = 10.0f;  ///< Screen pixels.
    Handle<Image> Icon;

    /// None keeps the icon that it has.
    void SetIcon(const Ref<Sprite>& icon);
    void UpdateText(const std::string& text, std::optional<Color> color = {});
    /// Goes as near to the screen point as the safe area allows.
    void UpdatePosition(Vector2 screenPoint);
};

/// Keeps those marks. Without one in the scene, the static operations do nothing.
class MarksOnScreenUI final : public Component {
public:
    struct Mark {
        Handle<MarkOnScreenBorderUI> UI;
        Handle<Transform> Target;
        std::function<bool()> Hide;  ///< May be empty.
    };

    static inline Handle<MarksOnScreenUI> Instance;

    Handle<MarkOnScreenBorderUI> MarkTemplate;  ///< The default one.
    std::vector<Mark> Marks;

    /// The mark is hidden while the predicate, if there is one, holds. May give none.
    static Handle<MarkOnScreenBorderUI>
    Register(Handle<Transform> target, Handle<MarkOnScreenBorderUI> markTemplate = {}, std::function<bool()> hide = {});
    static void Unregister(Handle<Transform> target);
    /// Refills the list with the targets that still exist.
    static void GetTargets(std::vector<Handle<Transform>>& targets);
    static bool Enabled();
    static void SetMarksEnabled(bool enabled);

private:
    void WhenCreated() override;
    void EachFrame() override;

    /// None while the mark is to be hidden.
    static std::optional<Vector2> PointBeyondScreen(const Mark& mark, const Camera& camera);
};

}
