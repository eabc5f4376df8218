#pragma once

#include "meta/profile/BehaviourWithPlayerProfile.h"

#include <functional>

namespace game {

class Text;

/// Asked before a rewarded advertisement: watch it, or buy the VIP card that switches advertisements off.
class ShowAdsConfirmationUI final : public BehaviourWithPlayerProfile {
public:
    Handle<Text> Price;
    /// Shows the advertisement; set by whoever opened the popup.
    std::function<void()> ShowAction;
    /// Position of the card offered: the first that switches advertisements off; -1 when none does.
    int32_t Level = -1;

    void Confirm();
    void Cancel();
    void Buy();

private:
    void WhenCreated() override;
};

}
