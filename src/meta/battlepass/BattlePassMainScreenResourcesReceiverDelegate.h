#pragma once

#include "meta/menu/BasicMainScreenResourceReceiver.h"

namespace game {

/// Tells the main screen's resource receiver how many pass points to fly to the pass button.
class BattlePassMainScreenResourcesReceiverDelegate final : public BasicMainScreenResourceReceiver::IDelegate {
public:
    int Priority() const override { return 1; }
    Ref<Sprite> Icon() const override;
    int AddAmount() const override;
    void MarkSeen() override;
};

}
