#pragma once

#include "meta/profile/BehaviourWithPlayerProfile.h"
#include "presentation/widgets/CloseButton.h"

#include <functional>

namespace game {

class Button;
class ItemListUI;

/// Offered when the hero is strong enough to skip the rest of a tower: what skipping pays, or the floor's battle.
class TowerFastCompleteUI final : public BehaviourWithPlayerProfile, public CloseButton::IHandler {
public:
    Handle<game::Button> StartLevelButton;
    Handle<game::Button> FastCompleteButton;
    Handle<ItemListUI> Rewards;  ///< Optional.
    std::function<void()> RefreshAction;

    void SetTo(std::function<void()> refreshAction);
    void StartLevel();
    void FastComplete();
    void Close() override;

private:
    void WhenCreated() override;
};

}
