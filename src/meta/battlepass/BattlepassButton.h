#pragma once

#include "meta/profile/BehaviourWithPlayerProfile.h"

namespace engine {
class Slider;
class Tween;
}

namespace game {

class Text;

/// The main screen's button of the season pass: its level, a bar of its points that fills as flown points arrive, a
/// badge while a reward waits and a mark during the sale.
class BattlepassButton final : public BehaviourWithPlayerProfile {
public:
    Handle<engine::Slider> Progress;
    float ProgressAnimationTime = 0.02f;  ///< Seconds a point.
    Handle<Text> ProgressText;            ///< Optional.
    Handle<Text> LevelText;
    Handle<SceneObject> Budge;
    Handle<SceneObject> SalePanel;
    bool IgnorePopupsClosedRefresh = false;
    Ref<engine::Tween> AnimationTween;
    int32_t PrevPoints = 0;

    void Refresh();
    void OnShow();
    /// Flown points arrived: the bar runs up to the points from as many points below.
    void AddAmount(int32_t amount);

private:
    void WhenCreated() override;
    void WhenDestroyed() override;
    void ShowProgressText(int32_t value, int32_t maximum);
};

}
