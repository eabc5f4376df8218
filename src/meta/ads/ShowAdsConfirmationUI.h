#pragma once

#include "engine/scene/Component.h"

#include <functional>

namespace engine {

class Label;

}

namespace game {

/// Asks before a rewarded ad: watching runs the action that shows it, cancelling closes with nothing shown.
class ShowAdsConfirmationUI final : public Component {
public:
    Handle<engine::Label> Price;  ///< Optional: the price of the card without ads.
    std::function<void()> ShowAction;

    void Confirm();
    void Cancel();

private:
    void WhenCreated() override;
};

}
