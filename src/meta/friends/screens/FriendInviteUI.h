#pragma once

#include "meta/profile/BehaviourWithPlayerProfile.h"

#include <string>
#include <vector>

namespace engine {

class TextInput;

}

namespace game {

class FriendPanelUI;
class PublicPlayerInfo;
class Text;

/// The popup to find friends: the player's own id to share, a search by name or id, the suggested players, and an
/// invitation button on every row.
class FriendInviteUI final : public BehaviourWithPlayerProfile {
public:
    Handle<FriendPanelUI> ViewTemplate;  ///< The row to copy, a child of the list.
    Handle<engine::TextInput> InputField;
    Handle<game::Text> FriendsCount;
    Handle<game::Text> MyId;
    Handle<SceneObject> NoFriends;
    std::vector<Ref<PublicPlayerInfo>> Players;
    bool IsSuggested = false;

    void Refresh();
    /// Suggestions without a text.
    void Find(const std::string& text, bool showError);
    void Search();
    void Suggestions();
    void Share();

private:
    void WhenCreated() override;
    void WhenDestroyed() override;

    void OnFound(const std::string& text, const std::vector<Ref<PublicPlayerInfo>>& found);
    void ReloadList();
    void Invite(const std::string& id);
};

}
