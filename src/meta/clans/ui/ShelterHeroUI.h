#pragma once

#include "core/math/MinMax.h"
#include "meta/profile/BehaviourWithPlayerProfile.h"

#include <functional>
#include <string>

namespace engine {

class Tween;

}

namespace game {

class HeroViewForUI;
class PublicHeroInfo;

/// Another player's hero walking to and fro across a shelter floor, resting between walks. While it has something to
/// offer it stands still under a tooltip; a tap on the tooltip takes the offer.
class ShelterHeroUI final : public BehaviourWithPlayerProfile {
public:
    using FreeSpaceTest = std::function<bool(float x, float distance)>;

    Handle<SceneObject> Tooltip;
    Handle<HeroViewForUI> HeroView;
    MinMax MoveRange{-300.0f, 300.0f};  ///< Local x positions it walks between.
    float MoveSpeed = 120.0f;           ///< Local units a second.
    float FreeSpace = 140.0f;           ///< Kept between the walking targets of one floor's heroes.
    int FreeSpaceAttemps = 5;
    MinMax WaitRange{1.5f, 4.0f};  ///< Seconds of rest between two walks.
    Ref<engine::Tween> Tweener;
    Ref<PublicHeroInfo> Hero;
    std::function<void()> TooltipAction;
    float TargetPosition = 0;
    FreeSpaceTest IsPositionAvialable;

    /// The player id of the shown hero; empty without one.
    std::string HeroId() const;

    void Init(const Ref<PublicHeroInfo>& hero, FreeSpaceTest test);
    void Refresh(const Ref<PublicHeroInfo>& hero);
    void SetTooltipAction(std::function<void()> action);
    void SetRandomPosition();
    void RestartMove();
    void DoMove();
    void OnStop();
    void OnTapTooltip();

private:
    void WhenDestroyed() override;
    void StopListening();
    void StopWalk();
    void SetX(float x);
    float X() const;
};

}
