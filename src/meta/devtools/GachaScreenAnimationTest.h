#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

#include <array>

namespace engine {

class Animator;
class Image;
class Tween;

}

namespace game {

/// Tries out the chest opening of the gacha screen: each tap punches the chest, lights a star and changes the
/// background; the fifth opens the chest, hides the stars and, two seconds later, lets the screen close.
class GachaScreenAnimationTest final : public Component {
public:
    /// The colours of one tap.
    struct BackgroundColorSwatch {
        engine::Color color1;
        engine::Color color2;
        engine::Color color3;
        engine::Color color4;
    };

    static constexpr int Punches = 5;

    Handle<engine::Image> back;
    Handle<engine::Image> shape1;
    Handle<engine::Image> shape2;
    Handle<engine::Image> shape3;
    Handle<engine::Image> shape4;
    std::array<BackgroundColorSwatch, Punches> colorSwatches{};
    std::array<Handle<SceneObject>, Punches> transition{};
    int transitionIndex = 0;
    float switchColorBackDelay = 0.1f;
    Handle<SceneObject> shakingContainer;
    Handle<SceneObject> chest;
    Handle<SceneObject> punch;
    int punchCount = 0;
    std::array<Handle<SceneObject>, Punches> starSlots{};
    std::array<Handle<engine::Animator>, Punches> starSlotsAnimator{};
    std::array<Ref<engine::Tween>, Punches> starTweens{};
    int currentStarIndex = 0;
    float starHideDelay = 0.1f;
    bool CanClose = false;

    void Close();

private:
    Handle<engine::Animator> _shakingAnimator;
    Handle<engine::Animator> _chestAnimator;
    Handle<engine::Animator> _punchAnimator;

    void WhenStarted() override;
    void EachFrame() override;
    void Punch();
    void LightStar();
    void SwitchBackgroundColor();
    void HideStars();
    void ApplySwatch(const BackgroundColorSwatch& swatch);
};

}
