#pragma once

#include "meta/clans/ClanInfo.h"
#include "meta/clans/ClanMember.h"
#include "meta/clans/ClanMessage.h"
#include "meta/profile/BehaviourWithPlayerProfile.h"

#include <functional>
#include <string>

namespace game {

class InputPopup;
class Text;

/// The member menu that the leader and officers open on a row of their own clan: the member's card, kick, hand over
/// the leadership, make or unmake an officer, and a word of encouragement. Each action is confirmed with a text that
/// goes to the clan chat.
class ClanMemberPanelContextMenuUI final : public BehaviourWithPlayerProfile {
public:
    /// What the menu offers beside the card.
    struct Rights {
        bool Kick = false;
        bool Leadership = false;
        bool Officer = false;
        bool Encourage = false;
    };

    Handle<SceneObject> InfoButton;
    Handle<SceneObject> RemoveButton;
    Handle<SceneObject> ChangeLeaderButton;
    Handle<SceneObject> SetOfficerButton;
    Handle<Text> SetOfficerButtonText;  ///< Optional.
    Handle<SceneObject> EncourageButton;
    Handle<game::InputPopup> InputPopupTemplate;
    ClanInfo Clan;
    ClanMember Member;
    std::function<void()> RefreshUI;
    std::string MemberName;

    /// The rights of a leader or an officer of the shown clan over a member of the given status.
    static Rights RightsOver(bool playerIsLeader, bool playerIsOfficer, ClanMemberStatus rowStatus);

    void Init(const ClanInfo& clan, const ClanMember& member, std::function<void()> refresh);
    const std::string& MemberPlayfabId() const { return Member.PlayfabId; }

    void OnInfo();
    void OnRemove();
    void OnChangeLeader();
    void OnSetOfficer();
    void OnEncourage();
    void Close();

    /// Asks for a text; confirm runs only with one.
    void ShowConfirmation(const std::string& title, const std::string& description, const std::string& defaultText,
                          std::function<void(const std::string&)> confirm);
    /// Posts the text to the player's clan chat.
    void SendClanMessage(const std::string& text, ClanMessageType kind);

private:
    /// Posts the text when there is one, then refreshes the screen: after a failure too.
    void AfterChange(const std::string& text);
    /// The completion of a kick, leadership or officer request confirmed with the text.
    std::function<void(bool)> AfterRequest(const std::string& text);
    void FollowMember();
};

}
