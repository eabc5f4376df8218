#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

#include <string>

namespace engine {
class Label;
}

namespace game {

class MarkOnScreenBorderUI;
class TriggerZoneIndicator;

/// A prop that is won by standing in its zone for a time, while the wave lasts.
class TimedProp : public Component {
public:
    /// How many times faster the progress drains than it fills.
    static constexpr float CloseSpeed = 3.0f;

    float OpenTime = 0.0f;  ///< Seconds.
    Handle<TriggerZoneIndicator> Indicator;
    Handle<Label> Text;
    Handle<game::MarkOnScreenBorderUI> MarkOnScreenBorderUI;  ///< A template. None: no mark.
    Color EnoughTextColor = {0.0f, 0.0f, 0.0f, 1.0f};
    Color NotEnoughTextColor = {1.0f, 0.0f, 0.0f, 1.0f};  ///< While it cannot be won.
    int InTriggerCount = 0;
    bool IsInTrigger = false;
    float InTriggerTime = 0.0f;
    bool IsCollected = false;

    /// Until the zone has been left and is entered again.
    void StopCollecting() { IsInTrigger = false; }

protected:
    void WhenCreated() override;

    virtual bool CanEverCollect() const { return true; }
    /// Called last when it is created.
    virtual void Init() {}
    /// The whole seconds left.
    virtual std::string GetTextToShow() const;
    /// Called once, when the time is up.
    virtual void BeginCollected() {}
    /// Called in that frame and in every later one.
    virtual void UpdateCollected() = 0;

private:
    void EachFrame() override;

    void HandleEnter();
    void HandleExit();
    void UpdateProgress();
    void ShowState(bool available);
};

}
