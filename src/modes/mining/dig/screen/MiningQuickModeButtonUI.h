/*
 * Declares a button that carries one mode, a marker and a replaceable callback.
 */
#pragma once

#include "engine/scene/Component.h"
#include "modes/mining/dig/QuickMiningMode.h"

#include <functional>

namespace game {

class Button;

/// A quick-mining mode in the quick-mining popup.
class MiningQuickModeButtonUI final : public Component {
public:
    // Written as game::Button because the member's own name hides the class name inside this
    // class.
    Handle<game::Button> Button;
    Handle<engine::SceneObject> Selected;
    QuickMiningMode Mode = QuickMiningMode::Balance;

    QuickMiningMode GetQuickMiningMode() const { return Mode; }
    const std::function<void(QuickMiningMode)>& OnSelectAction() const { return _onSelectAction; }
    void OnSelected();
    void SetSelectAction(std::function<void(QuickMiningMode)> onSelect);
    void SetSelected(bool selected);

private:
    // Empty until SetSelectAction is called; a later call replaces it.
    std::function<void(QuickMiningMode)> _onSelectAction;

    void WhenCreated() override;
};

}
