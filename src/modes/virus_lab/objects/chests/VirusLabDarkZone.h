#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace engine {
class SpriteRenderer;
}

namespace game {

class IVirusLabCondition;
class VirusLabTagConfig;

/// Darkness over a room of the lab until one of the doors that lead into it is open; then it fades out.
class VirusLabDarkZone final : public Component {
public:
    std::vector<Ref<VirusLabTagConfig>> Tags;  ///< The doors of the room.
    Ref<IVirusLabCondition> VisibilityCondition;
    float FadeTime = 1.0f;  ///< Seconds.

    std::vector<Handle<engine::SpriteRenderer>> Sprites;
    std::vector<float> Alphas;  ///< Each sprite's alpha when the zone was set up.
    float TimeLeft = 0.0f;
    bool Fading = false;

    VirusLabDarkZone();

    /// At world build.
    void Init();
    bool IsVisible() const;
    bool IsRoomOpened() const;
    void HandleWorldChanged();

private:
    void EachFrame() override;
    void WhenDestroyed() override;
    void Unsubscribe();
};

}
