#pragma once

#include "meta/profile/BehaviourWithPlayerProfile.h"
#include "presentation/widgets/CloseButton.h"

namespace game {

class BattleCompletedPVPParticipantUI;
class ItemListUI;
class ReceivedRewards;

/// The end of an arena battle: it settles the battle, tells the arena, shows the win with its rewards or the loss,
/// and both sides' points as they move; leaving goes back to the main menu, where the arena screen opens again.
class BattleCompletedPVPUI final : public BehaviourWithPlayerProfile, public CloseButton::IHandler {
public:
    Handle<SceneObject> WinPanel;
    Handle<SceneObject> LosePanel;
    Handle<ItemListUI> Rewards;
    Handle<BattleCompletedPVPParticipantUI> Me;
    Handle<BattleCompletedPVPParticipantUI> Opp;

    void Close() override;
    void OnNext();

private:
    void WhenCreated() override;
    void WhenStarted() override;
    void WhenDestroyed() override;
    void ShowParticipants(bool win);
};

}
