#pragma once

#include "engine/scene/Component.h"

#include <functional>

namespace engine {
class Label;
}

namespace game {

/// A line said over an object; any touch after DismissDelay hides it, and hiding runs its action once.
class MazeSpeechBalloon final : public Component {
public:
    Handle<SceneObject> Root;
    Handle<engine::Label> Label;
    float DismissDelay = 1.0f;  ///< Seconds of game time.
    bool IsVisible = false;
    float ShownTime = 0.0f;
    std::function<void()> HiddenAction;

    void Show(const std::string& text, std::function<void()> onHidden);
    void Hide();

private:
    void WhenCreated() override;
    void WhenDestroyed() override;
    void DismissOnTap();
};

}
