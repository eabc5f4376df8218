/*
 * Plays an ad as a countdown on screen. Init stores the two callbacks and starts the count, which
 * pays the reward at zero but leaves the screen open. OnClose and Interrupt both end in Close,
 * which drops a reward not yet paid and reports the closing.
 */
#include "meta/ads/StandInAdUI.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/widgets/Button.h"

#include <cmath>

namespace game {

DESCRIBE(StandInAdUI, Component) {
    FIELD(Countdown);
    FIELD(Format).Optional();
    FIELD(CloseButton);
    METHOD(OnClose);
}

void StandInAdUI::Init(bool rewarded, float seconds, std::function<void()> onRewarded, std::function<void()> onClosed) {
    _rewarded = rewarded;
    _onRewarded = std::move(onRewarded);
    _onClosed = std::move(onClosed);
    if (Format) {
        Format->SetText(Localized(rewarded ? "stand_in_ad.rewarded" : "stand_in_ad.interstitial"));
    }
    StartRoutine(CountDown(seconds));
}

/// Counts on real time, so that an ad shown while the game is paused still ends.
Routine StandInAdUI::CountDown(float seconds) {
    // Rounds up, so 2.5 seconds count 3, 2, 1; zero or less skips the loop and ends the count at
    // once.
    for (int left = static_cast<int>(std::ceil(seconds)); left > 0; --left) {
        ShowCount(left);
        co_yield WaitRealSeconds(1.0f);
    }
    if (_rewarded && _onRewarded) {
        // Emptied as it is called, so that the reward is paid only once.
        std::exchange(_onRewarded, nullptr)();
    }
    Countdown->SetText(Localized(_rewarded ? "stand_in_ad.reward_granted" : "stand_in_ad.over"));
}

void StandInAdUI::ShowCount(int seconds) {
    const char* key = _rewarded ? "stand_in_ad.reward_in" : "stand_in_ad.close_in";
    Countdown->SetText(Localized(key, seconds));
}

void StandInAdUI::OnClose() {
    Close();
}

void StandInAdUI::Interrupt() {
    Close();
}

void StandInAdUI::Close() {
    // The count stops first, so that no reward can follow the closing.
    StopAllRoutines();
    _onRewarded = nullptr;
    // Moved to a local because the object is destroyed before the call; a second Close finds
    // nothing left to report.
    std::function<void()> onClosed = std::exchange(_onClosed, nullptr);
    Destroy(GetSceneObject());
    if (onClosed) {
        onClosed();
    }
}

}
