#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace engine {
class SceneObject;
}

namespace game {

class Text;

/// The hero's speech balloon. A touch anywhere dismisses it, once it has shown for DismissDelay seconds.
class MazeHeroSpeech final : public Component {
public:
    Handle<engine::SceneObject> Root;
    Handle<game::Text> Label;
    float DismissDelay = 1.0f;  ///< Seconds.

    /// Replaces the text and restarts the delay when already shown.
    void Show(const std::string& text);
    void Hide();
    void DismissOnTap();
    bool IsVisible() const { return _isVisible; }

private:
    void WhenCreated() override;
    void WhenDestroyed() override;

    bool _isVisible = false;
    float _shownTime = 0.0f;  ///< Game time when shown, seconds.
};

}
