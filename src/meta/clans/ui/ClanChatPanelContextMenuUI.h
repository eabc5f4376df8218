#pragma once

#include "meta/clans/ClanMessage.h"
#include "meta/profile/BehaviourWithPlayerProfile.h"

namespace game {

/// The small menu of a chat message: the sender's card, and removing the message for everybody (the leader, officers
/// and the sender) or hiding it on this device (everyone else).
class ClanChatPanelContextMenuUI final : public BehaviourWithPlayerProfile {
public:
    Handle<SceneObject> InfoButton;
    Handle<SceneObject> RemoveButton;
    Handle<SceneObject> HideButton;
    ClanMessage Message;

    /// Whether the player may remove the message for everybody; else only hide it.
    static bool CanRemove(bool playerIsOfficerOrLeader, bool playerIsSender);

    void Init(const ClanMessage& message);
    void OnInfo();
    void OnRemove();
    void OnHide();
    void Close();
};

}
