/*
 * Shows one mail and carries out its actions: claiming rewards and joining the clan of an
 * invitation. Init stores the mail, fills the labels and picks the panels, then lets a subclass
 * add its part through OnAfterInit. Claim reads the mail and grants its rewards once their choices
 * are made; destroying the view claims an unread mail as well. JoinClan finds the clan's details
 * in the mailbox or asks the server, then passes them to Join. Callbacks can run after the view is
 * gone, so they capture handles.
 */
#include "meta/mail/MailBodyUI.h"

#include "core/services/TimeController.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "meta/clans/clan/ClanComponent.h"
#include "meta/clans/clan/ClanConfig.h"
#include "meta/gates/FeatureConfig.h"
#include "meta/mail/MailRewardsUI.h"
#include "meta/mail/MailboxConfig.h"
#include "meta/mail/MailboxUI.h"
#include "meta/menu/UI.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/rewards/resources/ResourcesComponent.h"
#include "meta/server_client/ServerConnection.h"
#include "meta/server_client/services/ClanRequests.h"
#include "presentation/localisation/LocalizationExtensions.h"

#include <algorithm>
#include <memory>

namespace game {

DESCRIBE(MailBodyUI, Component) {
    FIELD(Header);
    FIELD(Text);
    FIELD(Sender).Optional();
    FIELD(Reciever).Optional();
    FIELD(Date).Optional();
    FIELD(Icon);
    FIELD(Rewards);
    FIELD(ClanChatUI).Optional();
    FIELD(RewardsPanel);
    FIELD(ClosePanel);
    FIELD(JoinClanPanel).Optional();
    METHOD(Claim);
    METHOD(JoinClan);
}

std::string MailBodyUI::ConvertToRemainTimeString(int seconds) {
    if (seconds < 0) {
        return "-";
    }
    // Exactly 3600 still reads as 60 minutes, while 5400 reads as 1 hour and 30 minutes.
    if (seconds <= 3600) {
        return Localized("common.minutes", seconds / 60);
    }
    if (seconds < 90000) {
        const int hours = seconds / 3600;
        const int minutes = seconds % 3600 / 60;
        return std::to_string(hours) + Localized("H") + ":" + Localized("common.minutes", minutes);
    }
    // 90000 seconds are 25 hours, so this form starts at 1 day and 1 hour; 24 hours are still
    // written as hours.
    return Localized("common.timer_days", seconds / 86400, seconds % 86400 / 3600);
}

void MailBodyUI::Init(Ref<MailboxComponent::Mail> mail) {
    Mail = std::move(mail);
    const MailboxConfig& config = Profile().Mailbox().Settings();
    Icon->SetSprite(config.Icon(Mail->Icon));
    Header->SetText(TryLocalized(Mail->Header));
    Text->SetText(Mail->GetText(config));
    if (Sender) {
        Sender->SetText(TryLocalized(Mail->Sender));
    }
    if (Reciever) {
        Reciever->SetText(TryLocalized(Mail->Reciever));
    }
    if (Date) {
        // Applying the server's time can set the clock back a little behind a mail just dated: it reads as new.
        const int age = std::max(0, TimeController::Instance().Timestamp() - Mail->Date);
        Date->SetText(Localized("mail_ui.ago", ConvertToRemainTimeString(age)));
    }
    const RewardList rewards = Mail->GetRewards(config, false);
    const bool unreadWithRewards = !Mail->Seen && !rewards.empty();
    // A read mail's rewards were granted: its list goes, like the row's.
    Rewards->GetSceneObject().SetActive(unreadWithRewards);
    if (unreadWithRewards) {
        Rewards->Show(rewards);
    }
    ShowPanels(unreadWithRewards);
    OnAfterInit();
}

void MailBodyUI::ShowPanels(bool unreadWithRewards) {
    RewardsPanel->SetActive(unreadWithRewards);
    // Unread rewards come first: an invitation counts only when there are none to claim, and the
    // close panel is left for mails with neither.
    const bool invitation = !unreadWithRewards && !Mail->InvitedClanId.empty();
    ClosePanel->SetActive(!unreadWithRewards && !invitation);
    if (JoinClanPanel) {
        JoinClanPanel->SetActive(invitation && CanJoinInvitingClan());
    }
}

/// An invitation is taken up only while the clan feature is open and the player has no clan.
bool MailBodyUI::CanJoinInvitingClan() {
    ClanComponent& clan = Profile().Clan();
    // A clan config or feature that is absent counts as open.
    const Ref<FeatureConfig> feature = clan.Config() ? clan.Config()->Feature : Ref<FeatureConfig>();
    const bool open = !feature || feature->IsUnlocked();
    return open && !clan.HasClan();
}

void MailBodyUI::WhenDestroyed() {
    if (Mail && !Mail->Seen) {
        Claim();
    }
}

void MailBodyUI::Claim() {
    // WhenDestroyed calls this too, so a mail already seen is turned away, as is a view that has
    // no profile to claim for.
    if (!Mail || Mail->Seen || !HasProfile()) {
        return;
    }
    // Read runs before the empty check, so a mail without rewards is read too.
    RewardList rewards = Profile().Mailbox().Read(*Mail);
    if (rewards.empty()) {
        return;
    }
    // One hold of its own keeps a choice that completes at once from granting before every reward was offered.
    auto waiting = std::make_shared<int>(1);
    // The profile is not kept alive by a choice that is never made: a reward that holds the callback would close a
    // cycle through the mailbox's configuration.
    auto grant = [profile = Handle<PlayerProfile>(IGetCurrentPlayer::Profile()), rewards,
                  source = Mail->GetRewardsSource(Profile().Mailbox().Settings())] {
        if (profile) {
            MailboxUI::ShowReceived(profile->Resources().CollectRewards(rewards, source, true));
        }
    };
    const auto release = [waiting, grant] {
        if (--*waiting == 0) {
            grant();
        }
    };
    for (const Ref<IReward>& reward : rewards) {
        // Counted before the call because a reward may release at once; a false return takes the
        // hold back, as no callback is awaited. With two rewards, the first returning false and
        // the second true, the count goes 1, 2, 1, 2; the final release makes it 1, and the
        // second's callback makes it 0 and grants.
        ++*waiting;
        if (!reward->OnBeforePurchase(release)) {
            --*waiting;
        }
    }
    release();
}

void MailBodyUI::JoinClan() {
    if (!Mail || Mail->InvitedClanId.empty() || !HasProfile()) {
        return;
    }
    for (const MailboxComponent::MailInvitation& invitation : Profile().Mailbox().ClanInvitations()) {
        if (invitation.ClanId == Mail->InvitedClanId && invitation.Info) {
            Join(*invitation.Info);
            return;
        }
    }
    const std::string clanId = Mail->InvitedClanId;
    Profile().Server().Clan().GetClanInfo(
        clanId,
        [view = Handle<MailBodyUI>(this), clanId](const ClanInfo* info) {
            if (view) {
                // Without clan info from the server the join goes on with the id alone.
                view->Join(info ? *info : ClanInfo{.Id = clanId});
            }
        },
        true);
}

void MailBodyUI::Join(const ClanInfo& clan) {
    Profile().Server().Clan().JoinClan(clan, "Mail", [chat = ClanChatUI](ClanRequests::Error result) {
        // The chat handle was copied into the callback, so the chat can open even after this view
        // is gone. Errors other than Default show no message here.
        if (result == ClanRequests::Error::NoError && chat) {
            UI::ShowPopup(chat);
        } else if (result == ClanRequests::Error::Default) {
            UI::ShowGlobalMessage(Localized("socket_network.connection.error"));
        }
    });
}

}
