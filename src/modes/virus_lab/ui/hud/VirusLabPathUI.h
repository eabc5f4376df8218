#pragma once

#include "engine/math/Vector2.h"
#include "engine/render/Gradient.h"
#include "engine/scene/Component.h"

#include <vector>

namespace engine {
class LineRenderer;
class SpriteRenderer;
}

namespace game {

/// The line of the path the hero walks, fading out just before the hero, with a marker on its destination.
class VirusLabPathUI final : public Component {
public:
    Handle<engine::LineRenderer> Line;
    Handle<engine::SpriteRenderer> TargetMarker;  ///< May be none.
    float ZOffset = -0.1f;
    float FadeDistance = 2.0f;
    float Alpha = 1.0f;

    /// Where the fading line and its marker lie; (alpha, time) keys of the line's gradient.
    struct AlphaKey {
        float Alpha = 1.0f;
        float Time = 0.0f;
    };

    /// The points of the line, destination first; an extra point where the fade begins.
    static std::vector<Vector2> BuildLinePoints(const std::vector<Vector2>& heroPath, float fadeDistance);
    /// The three alpha keys of the line of that length.
    static std::vector<AlphaKey> BuildAlphaKeys(float length, float fadeDistance, float alpha);

private:
    void WhenCreated() override;
    void EachLateFrame() override;
    void ApplyGradient();

    std::vector<Vector2> Points;
    std::vector<Vector2> LinePoints;
    std::vector<AlphaKey> AlphaKeys;
    float TargetAlpha = 0.0f;
    Gradient ColorKeys;  ///< The line's own colours, taken when the view is made.
};

}
