#pragma once

#include "meta/events/buttons/EventActiveByTimeButton.h"
#include "presentation/localisation/ConvertToRemainTimeStringExtenstion.h"

#include <string>

namespace game {

/// The main menu button of a timed mode whose component has Current(): shown while a launch runs and its end still
/// lies ahead, it counts the launch down. Each mode's delegate says how its scene opens.
template <class TComponent>
class TimedModeButtonDelegate : public EventActiveByTimeButton::IDelegate {
public:
    void RefreshEvent() override {
        if (TComponent* event = TComponent::Current()) {
            event->RefreshEventActivity();
        }
    }

    bool IsButtonVisible() override {
        TComponent* event = TComponent::Current();
        return event && event->IsActiveInTime();
    }

    std::string GetTimerText() override {
        TComponent* event = TComponent::Current();
        const int remain = event ? event->RemainTime() : 0;
        return ConvertToRemainTimeStringExtenstion::ConvertToRemainTimeOrFinishedString(remain);
    }

    Ref<engine::Sprite> GetIcon() override { return nullptr; }
    float GetProgressValue() override { return 0.0f; }
    std::string GetProgressText() override { return {}; }
};

}
