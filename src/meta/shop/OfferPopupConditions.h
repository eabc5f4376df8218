#pragma once

#include "meta/menu/VisualConfig.h"

/// The main menu's rule for the timed offers that started while their popup could not show.
namespace game::PopupShowConditions {

/// A started offer still waits for its popup: the first one with time left opens its own popup.
class ShowOffer final : public VisualConfig::PopupShowConfig::ICanShow {
public:
    bool UpdateShowStatus() override;
    UI::PopupAction DoShow(UI::PopupAction defaultAction) override;
};

}
