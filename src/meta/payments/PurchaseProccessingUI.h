#pragma once

#include "engine/scene/Component.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

class Label;

}

namespace game {

class Button;

/// The screen shown while a real-money purchase runs: a message with dots that come and go, and, once the purchase
/// waits long, a button that cancels it. The back key does nothing else.
class PurchaseProccessingUI final : public Component {
public:
    Handle<game::Button> CancelPurchase;  ///< Hidden until a purchase waits long.
    std::string Key;                      ///< The message's text key.
    Handle<Label> Text;

    /// Shows the cancel button; its press hides it and runs the callback once per press.
    void ActivateCancelPurchaseOnce(std::function<void()> callback);
    /// Hides the button and runs every callback given since it was shown.
    void OnCancelPressed();

protected:
    void WhenEnabled() override;
    void WhenDisabled() override;
    void WhenStarted() override;

private:
    Routine AnimateDots();
    void HandleBackButton();

    std::vector<std::function<void()>> _cancelCallbacks;
};

}
