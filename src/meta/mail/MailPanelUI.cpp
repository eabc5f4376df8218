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
    const RewardList rewards = Mail->Seen ? RewardList() : Mail->GetRewards(config, false);
    Rewards->SetActive(!rewards.empty());
    if (!rewards.empty()) {
        Rewards->Show(rewards);
    }
}

void MailPanelUI::OnShow() {
    // TODO(leagues): the body with a board (MailBodyLeaderBoard) for mails whose provider has a leaderboard.
    Handle<SceneObject> popup = MailPopups::Open(MailBodyUI->GetSceneObject(), [refresh = OnRefresh] {
        if (refresh) {
            refresh();
        }
    });
    popup->GetComponent<game::MailBodyUI>()->Init(Mail);
}

}
