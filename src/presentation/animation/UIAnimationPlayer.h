/*
 * Gives each of three pointer events, click, press and release, its own switch and its own
 * animation name, on top of the base player. The switches start off, so a reaction has to be
 * turned on separately for each event.
 */
#pragma once

#include "engine/ui/PointerEvent.h"
#include "presentation/animation/AnimationPlayer.h"

namespace game {

/// An animation player that also answers presses, releases and clicks.
class UIAnimationPlayer final : public AnimationPlayer,
                                public IPointerClickHandler,
                                public IPointerDownHandler,
                                public IPointerUpHandler {
public:
    bool ClickEnabled = false;
    std::string ClickAnimation;
    bool DownEnabled = false;
    std::string DownAnimation;
    bool UpEnabled = false;
    std::string UpAnimation;

    void OnPointerClick(PointerEvent& event) override;
    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;
};

}
