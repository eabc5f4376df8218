#pragma once

#include "meta/profile/BehaviourWithPlayerProfile.h"

namespace game {

/// Plays the gains of the features one after another whenever the main screen is really seen: no popup, no locked
/// queue, no tutorial. A popup shown meanwhile takes them off, and what had started counts as seen.
class MainScreenResourcesController final : public BehaviourWithPlayerProfile {
public:
    static constexpr float DelayBeforeShow = 0.1f;

    Handle<engine::Transform> FxContainer;
    float DelayBetween = 0.3f;  ///< Seconds between the starts of two effects.
    float BeforeShowTimer = 0.0f;
    bool WasShown = false;

    bool IsOnMainScreen() const;
    void EnterMainScreen();
    void LeftMainScreen();
    void TryShow();
    void ShowEffects();

private:
    void StartTimer();
    Routine ShowEffectsInTurn();

    void WhenEnabled() override;
    void WhenDisabled() override;
    void EachFixedStep() override;
};

}
