#pragma once

#include "meta/menu/BasicMainScreenResourceReceiver.h"

namespace game {

/// Lets the main screen fly the lab coins gained away from the event to the event's button.
class VirusLabMainScreenResourcesReceiverDelegate final : public BasicMainScreenResourceReceiver::IDelegate {
public:
    int Priority() const override;
    Ref<Sprite> Icon() const override;
    /// The coins not yet seen while a run is active, else 0.
    int AddAmount() const override;
    void MarkSeen() override;
};

}
