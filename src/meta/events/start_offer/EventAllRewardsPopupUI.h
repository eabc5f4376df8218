#pragma once

#include "meta/profile/BehaviourWithPlayerProfile.h"
#include "presentation/widgets/CloseButton.h"

#include <cstdint>
#include <functional>

namespace engine {
class Image;
}

namespace game {

class Button;
class EventWithRewardsActiveByTimeConfig;
class ItemIconUI;
class Text;

/// Every reward an event can give, the rarest first, with the time its launch has left. As the start offer it shows
/// only the rarest few, and closing it opens the event.
class EventAllRewardsPopupUI final : public BehaviourWithPlayerProfile, public CloseButton::IHandler {
public:
    enum class Mode : std::int32_t { AllRewards = 0, OnStart = 1 };

    Handle<Text> TitleText;
    Handle<Text> TimerText;
    Handle<engine::Image> Banner;
    Handle<ItemIconUI> RewardRef;
    Handle<Button> CloseButton;  ///< Optional: a button of its own that closes the popup.
    std::function<void()> OnCloseAction;
    std::int32_t EndTimestamp = 0;  ///< UTC seconds; 0: no timer.

    void Init(const EventWithRewardsActiveByTimeConfig& config, Mode mode, std::int32_t remainTime,
              std::function<void()> onClose);
    /// Destroys the popup, then runs the close action.
    void Close() override;

private:
    DESCRIBED;

    void WhenCreated() override;
    void EachFrame() override;
    void ShowRewards(const EventWithRewardsActiveByTimeConfig& config, Mode mode);
};

}
