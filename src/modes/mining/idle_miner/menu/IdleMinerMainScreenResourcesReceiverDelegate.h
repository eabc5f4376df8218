#pragma once

#include "meta/menu/BasicMainScreenResourceReceiver.h"

namespace game {

/// Lets the main screen fly the idle-miner coins gained away from the event to the event's button.
class IdleMinerMainScreenResourcesReceiverDelegate final : public BasicMainScreenResourceReceiver::IDelegate {
public:
    int Priority() const override;
    Ref<Sprite> Icon() const override;
    /// The coins not yet seen while a launch is active, else 0.
    int AddAmount() const override;
    void MarkSeen() override;
};

}
