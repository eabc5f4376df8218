#pragma once

#include "meta/menu/BasicMainScreenResourceReceiver.h"

namespace game {

/// Lets the main screen fly the gems newly dropped into the money box to its button.
class MoneyboxMainScreenResourcesReceiverDelegate final : public BasicMainScreenResourceReceiver::IDelegate {
public:
    int Priority() const override;
    Ref<Sprite> Icon() const override;
    int AddAmount() const override;
    void MarkSeen() override;
};

}
