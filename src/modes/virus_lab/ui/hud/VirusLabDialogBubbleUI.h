#pragma once

#include "engine/math/Rect.h"
#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace engine {
class RectTransform;
}

namespace game {

class Text;

/// The speech bubble of the lab's characters and dialogue lines. Its panel slides sideways to stay inside the view and
/// clear of the screen's buttons at its edges, and down to stay under the screen's top and the counters along it, so
/// that a line said there can be read whole; the tail keeps pointing at the speaker.
class VirusLabDialogBubbleUI final : public Component {
public:
    Handle<game::Text> Text;
    /// The box that holds the text; without one, the text's own parent.
    Handle<engine::RectTransform> Panel;
    /// The least room kept between the panel and the edges of the view, in world units.
    float ViewMargin = 0.15f;
    /// The least room kept between the panel and the screen's buttons, in pixels.
    float ButtonMargin = 12.0f;

    void SetText(const std::string& text);

    /// How far to move a box from left to right so that it lies within the view from viewLeft to viewRight; a box
    /// wider than the view keeps its left edge in.
    static float ShiftIntoView(float left, float right, float viewLeft, float viewRight);
    /// How far to move a box from left to right so that, `margin` apart, it meets none of the areas: it slides away
    /// from the middle of each one it meets, in turn.
    static float ShiftClearOf(const Rect& box, const std::vector<Rect>& areas, float margin);

protected:
    void WhenStarted() override;
    void EachLateFrame() override;

private:
    Handle<engine::RectTransform> PanelOrTextParent() const;
    void KeepInView();
    void KeepClearOfButtons(engine::RectTransform& panel);

    bool _hasPlacement = false;
    float _panelX = 0.0f;
    float _panelY = 0.0f;
};

}
