#pragma once

#include "meta/mail/MailboxComponent.h"
#include "meta/profile/BehaviourWithPlayerProfile.h"

namespace engine {
class Image;
class Label;
}

namespace game {

class MailRewardsUI;

/// The body of one mail. Closing an unread mail reads it and grants its rewards.
class MailBodyUI : public BehaviourWithPlayerProfile {
public:
    Handle<Label> Header;
    Handle<Label> Text;
    Handle<Label> Sender;    ///< Optional.
    Handle<Label> Reciever;  ///< Optional.
    Handle<Label> Date;      ///< Optional.
    Handle<Image> Icon;
    Handle<MailRewardsUI> Rewards;
    Handle<SceneObject> ClanChatUI;  ///< Optional.
    Handle<SceneObject> RewardsPanel;
    Handle<SceneObject> ClosePanel;
    Handle<SceneObject> JoinClanPanel;  ///< Optional.
    Ref<MailboxComponent::Mail> Mail;

    void Init(Ref<MailboxComponent::Mail> mail);
    void Claim();
    void JoinClan();
    /// "-" below 0; minutes up to an hour; hours and minutes below 25 hours; else days and hours.
    static std::string ConvertToRemainTimeString(int seconds);

protected:
    virtual void OnAfterInit() {}

private:
    void WhenDestroyed() override;
    void Join(const ClanInfo& clan);
    void ShowPanels(bool unreadWithRewards);
    bool CanJoinInvitingClan();
};

}
