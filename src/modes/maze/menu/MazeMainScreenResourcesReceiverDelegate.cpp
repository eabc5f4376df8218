/*
 * Feeds the main screen's resource display with maze coins that the player has not seen yet. The
 * event is looked up again at each call, and without one there is no icon and the amount is zero.
 */
#include "modes/maze/menu/MazeMainScreenResourcesReceiverDelegate.h"

#include "engine/reflect/Describe.h"
#include "meta/menu/IMainScreenResourceReceiver.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "modes/maze/state/MazeComponent.h"

namespace game {

DESCRIBE(MazeMainScreenResourcesReceiverDelegate, BasicMainScreenResourceReceiver::IDelegate) {}

int MazeMainScreenResourcesReceiverDelegate::Priority() const {
    return static_cast<int>(MainScreenResourcePriority::Maze);
}

Ref<Sprite> MazeMainScreenResourcesReceiverDelegate::Icon() const {
    MazeComponent* event = MazeComponent::Current();
    // The icon needs only a config, whereas the amount below also needs an active launch.
    return event && event->Config() ? event->Config()->CoinsIcon : nullptr;
}

int MazeMainScreenResourcesReceiverDelegate::AddAmount() const {
    MazeComponent* event = MazeComponent::Current();
    return event && event->IsActive() ? event->NotSeenCoins : 0;
}

void MazeMainScreenResourcesReceiverDelegate::MarkSeen() {
    if (MazeComponent* event = MazeComponent::Current()) {
        event->MarkCoinsSeen();
    }
}

}
