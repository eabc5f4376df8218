#pragma once

#include "meta/mail/MailboxComponent.h"
#include "meta/profile/BehaviourWithPlayerProfile.h"

#include <functional>

namespace engine {
class Image;
class Label;
}

namespace game {

class MailBodyUI;
class MailRewardsUI;

/// One row of the mailbox list: icon, header, date, the read mark, and an unread mail's rewards.
class MailPanelUI final : public BehaviourWithPlayerProfile {
public:
    Handle<Label> Header;
    Handle<Label> Date;
    Handle<Image> Icon;
    Handle<SceneObject> Seen;
    Handle<game::MailBodyUI> MailBodyUI;           ///< The body popup's template.
    Handle<game::MailBodyUI> MailBodyLeaderBoard;  ///< The body with a board; optional.
    Handle<MailRewardsUI> Rewards;
    Ref<MailboxComponent::Mail> Mail;
    std::function<void()> OnRefresh;

    void Init(Ref<MailboxComponent::Mail> mail, std::function<void()> refresh);
    void OnShow();

    /// The date of a mail in the device's short form.
    static std::string ShortDate(int timestamp);

private:
    /// The body with a board when the row has one and the mail's provider finds a board; else the plain body.
    Handle<game::MailBodyUI> BodyTemplate() const;
};

}
