#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace engine {
class RectTransform;
}

namespace game {

class Text;

/// The speech bubble of the lab's characters and dialogue lines. Its panel slides sideways to stay inside the view,
/// so that a line said at the edge of the screen can be read whole; the tail keeps pointing at the speaker.
class VirusLabDialogBubbleUI final : public Component {
public:
    Handle<game::Text> Text;
    /// The box that holds the text; without one, the text's own parent.
    Handle<engine::RectTransform> Panel;
    /// The least room kept between the panel and the edges of the view, in world units.
    float ViewMargin = 0.15f;

    void SetText(const std::string& text);

    /// How far to move a box from left to right so that it lies within the view from viewLeft to viewRight; a box
    /// wider than the view keeps its left edge in.
    static float ShiftIntoView(float left, float right, float viewLeft, float viewRight);

protected:
    void WhenStarted() override;
    void EachLateFrame() override;

private:
    Handle<engine::RectTransform> PanelOrTextParent() const;
    void KeepInView();

    bool _hasPlacement = false;
    float _panelX = 0.0f;
};

}
