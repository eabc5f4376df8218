#pragma once

#include "meta/events/buttons/EventButtonDelegateOf.h"
#include "meta/events/cascade/CascadeComponent.h"

namespace game {

/// The cascade event's button in the main menu: the variant's icon, the time left of the launch and the bar of the
/// current stage, full while a reward waits; it opens the event's screen.
class CascadeButtonDelegate final : public EventButtonDelegateOf<CascadeComponent> {
public:
    void OpenEvent() override;
    Ref<engine::Sprite> GetIcon() override;
    float GetProgressValue() override;
    std::string GetProgressText() override;
};

}
