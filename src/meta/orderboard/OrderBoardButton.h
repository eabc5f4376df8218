#pragma once

#include "meta/menu/RefreshableUI.h"

#include <vector>

namespace game {

class OrderBoardUI;
class Text;

/// The order board's button on the main screen: the stage reward's amount, a card for each order ready to collect,
/// and a badge while anything waits. A tap opens the board.
class OrderBoardButton final : public RefreshableUI {
public:
    Handle<game::Text> RewardAmountText;  ///< Optional.
    Handle<SceneObject> NotificationRewards;
    std::vector<Handle<SceneObject>> CompletedObjects;
    std::vector<Handle<SceneObject>> CompletedCards;
    Handle<game::OrderBoardUI> OrderBoardUI;  ///< Optional: the configuration's window.

    void Refresh() override;
    void OnTap();
};

}
