#pragma once

#include "meta/profile/BehaviourWithPlayerProfile.h"

namespace game {

/// The shelter: a stack of floors that gathers the social features (the cinema, the clan, its raid and the friends),
/// with buttons for the friends list and the mailbox.
class ShelterUI final : public BehaviourWithPlayerProfile {
public:
    Handle<SceneObject> FriendsListUI;
    Handle<SceneObject> MailboxUI;

    void ShowFriends();
    void ShowMails();
};

}
