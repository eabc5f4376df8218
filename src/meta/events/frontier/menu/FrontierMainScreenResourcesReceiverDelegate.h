#pragma once

#include "meta/menu/BasicMainScreenResourceReceiver.h"

namespace game {

/// Lets the main screen fly the upgrade coins gained away from the frontier screen to the event's button.
class FrontierMainScreenResourcesReceiverDelegate final : public BasicMainScreenResourceReceiver::IDelegate {
public:
    int Priority() const override;
    Ref<Sprite> Icon() const override;
    /// The upgrade coins not yet seen while a launch is active, else 0.
    int AddAmount() const override;
    void MarkSeen() override;
};

}
