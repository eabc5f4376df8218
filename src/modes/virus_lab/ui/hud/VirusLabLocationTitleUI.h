#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

#include <string>

namespace engine {
class Animator;
class SceneObject;
}

namespace game {

class Text;

/// The name of a place the hero has just entered: it appears, types itself out, holds and goes.
class VirusLabLocationTitleUI final : public Component {
public:
    static inline Handle<VirusLabLocationTitleUI> Active;

    Handle<engine::SceneObject> Holder;
    Handle<game::Text> Text;
    Handle<engine::Animator> Animator;  ///< May be none.
    float StartDelay = 1.0f;
    float AppearTime = 0.5f;
    float CharactersPerSecond = 20.0f;
    float HoldTime = 2.0f;
    float HideTime = 0.5f;

    /// Plays the title, from the start delay, in place of one that plays.
    void Show(const std::string& text);

private:
    void WhenCreated() override;
    void WhenStarted() override;
    void WhenDestroyed() override;
    Routine Play(std::string text);
    void PlayState(const char* state) const;

    RoutineHandle _routine;
};

}
