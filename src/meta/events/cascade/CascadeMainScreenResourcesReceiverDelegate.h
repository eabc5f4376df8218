#pragma once

#include "meta/menu/BasicMainScreenResourceReceiver.h"

namespace game {

/// Lets the main screen fly the cascade score gained away from the event's screen to the event's button.
class CascadeMainScreenResourcesReceiverDelegate final : public BasicMainScreenResourceReceiver::IDelegate {
public:
    int Priority() const override;
    /// The variant's score icon.
    Ref<Sprite> Icon() const override;
    /// The score not yet seen while the launch is active, else 0.
    int AddAmount() const override;
    void MarkSeen() override;
};

}
