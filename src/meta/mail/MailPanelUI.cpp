/*
 * Fills one row of the mailbox from a mail and opens the mail's body in a popup. Init stores the
 * mail and the refresh callback that OnShow later uses, so it must run first. OnShow picks the
 * body's template, passes the mail to the popup and has the callback run once the popup is gone.
 */
#include "meta/mail/MailPanelUI.h"

#include "core/extensions/DateTimeExtensions.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "meta/mail/MailBodyUI.h"
#include "meta/mail/MailPopups.h"
#include "meta/mail/MailRewardsUI.h"
#include "meta/mail/MailboxConfig.h"
#include "meta/profile/PlayerProfile.h"
#include "presentation/localisation/LocalizationExtensions.h"

namespace game {

DESCRIBE(MailPanelUI, Component) {
    FIELD(Header);
    FIELD(Date);
    FIELD(Icon);
    FIELD(Seen);
    FIELD(MailBodyUI);
    FIELD(MailBodyLeaderBoard).Optional();
    FIELD(Rewards);
    METHOD(OnShow);
}

std::string MailPanelUI::ShortDate(int timestamp) {
    return DateTimeExtensions::ToDateTimeFromUnixTimestmap(timestamp).ToLocalTime().ToString("d");
}

void MailPanelUI::Init(Ref<MailboxComponent::Mail> mail, std::function<void()> refresh) {
    Mail = std::move(mail);
    OnRefresh = std::move(refresh);
    const MailboxConfig& config = Profile().Mailbox().Settings();
    Icon->SetSprite(config.Icon(Mail->Icon));
    Header->SetText(TryLocalized(Mail->Header));
    Date->SetText(ShortDate(Mail->Date));
    Seen->SetActive(Mail->Seen);
    // Passing false asks for the rewards without consuming them; a seen mail gets an empty list,
    // which hides the reward row.
    const RewardList rewards = Mail->Seen ? RewardList() : Mail->GetRewards(config, false);
    Rewards->SetActive(!rewards.empty());
    if (!rewards.empty()) {
        Rewards->Show(rewards);
    }
}

void MailPanelUI::OnShow() {
    const Handle<game::MailBodyUI> body = BodyTemplate();
    // The callback is copied into the lambda, so it can still be called when the row is gone
    // before the popup closes.
    Handle<SceneObject> popup = MailPopups::Open(body->GetSceneObject(), [refresh = OnRefresh] {
        if (refresh) {
            refresh();
        }
    });
    if (popup) {
        popup->GetComponent<game::MailBodyUI>()->Init(Mail);
    }
}

Handle<game::MailBodyUI> MailPanelUI::BodyTemplate() const {
    if (MailBodyLeaderBoard && HasProfile() && Mail->GetLeaderboard(Profile().Mailbox().Settings())) {
        return MailBodyLeaderBoard;
    }
    return MailBodyUI;
}

}
