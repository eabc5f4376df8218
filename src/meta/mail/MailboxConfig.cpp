/*
 * Describes the mailbox settings to reflection and answers lookups over them. The searches walk
 * their lists in configured order, so the first match wins and later duplicates are not reached;
 * no match gives null, or the general limits in the case of de-duplication. ToMail builds a fresh
 * mail and leaves the configured one untouched.
 */
#include "meta/mail/MailboxConfig.h"

#include "core/services/TimeController.h"
#include "engine/reflect/Describe.h"

#include <algorithm>

namespace game {

DESCRIBE(MailboxConfig::RewardsProviderWithId) {
    FIELD(Id);
    FIELD(Provider);
}

DESCRIBE(MailboxConfig::RewardMailDedupRule) {
    FIELD(MailHeader);
    FIELD(Seconds);
    FIELD(MaxCount);
}

DESCRIBE(MailboxConfig::PresetMail) {
    FIELD(Icon);
    FIELD(Header);
    FIELD(Text);
    FIELD(Sender);
    FIELD(Reciever);
    FIELD(Rewards);
    FIELD(Condition).Optional();
    FIELD(PresetId);
}

DESCRIBE(MailboxConfig, Asset) {
    FIELD(NotificationFromLevel);
    FIELD(MaxMails);
    FIELD(Icons);
    FIELD(RewardMailDedupSeconds);
    FIELD(RewardMailDedupMaxCount);
    FIELD(RewardMailDedupRules);
    FIELD(RewardProviders);
    FIELD(RewardProcessors);
    FIELD(ServerChanges);
    FIELD(PresetMails);
    FIELD(UpdateMail);
}

Ref<MailboxConfig::Mail> MailboxConfig::PresetMail::ToMail() const {
    Ref<Mail> mail = New<Mail>();
    mail->Icon = Icon;
    mail->Header = Header;
    mail->Text = Text;
    mail->Sender = Sender;
    mail->Reciever = Reciever;
    for (const MailReward& reward : Rewards) {
        // Only the id and payload are copied, so Processed starts false on the new mail.
        mail->Rewards.push_back({.Id = reward.Id, .Payload = reward.Payload});
    }
    mail->Date = TimeController::Instance().Timestamp();
    return mail;
}

std::pair<int, int> MailboxConfig::GetRewardMailDedup(const std::string& header) const {
    for (const RewardMailDedupRule& rule : RewardMailDedupRules) {
        if (rule.MailHeader == header) {
            // The count is raised to at least one: a rule with 60 seconds and MaxCount 0 gives
            // {60, 1}.
            return {rule.Seconds, std::max(1, rule.MaxCount)};
        }
    }
    return {RewardMailDedupSeconds, std::max(1, RewardMailDedupMaxCount)};
}

MailboxConfig::IRewardsProvider* MailboxConfig::FindProvider(const std::string& id) const {
    for (const RewardsProviderWithId& entry : RewardProviders) {
        if (entry.Id == id) {
            // A matching entry ends the search even when its provider is unset, and the result is
            // then null.
            return entry.Provider.Get();
        }
    }
    return nullptr;
}

MailboxConfig::IServerChangeProvider* MailboxConfig::FindServerChange(const std::string& id) const {
    for (const Ref<IServerChangeProvider>& provider : ServerChanges) {
        // Empty entries are skipped before the provider is asked for its own id.
        if (provider && provider->Id() == id) {
            return provider.Get();
        }
    }
    return nullptr;
}

MailboxConfig::IRewardProcessor* MailboxConfig::FindProcessor(const std::string& id) const {
    for (const Ref<IRewardProcessor>& processor : RewardProcessors) {
        if (processor && processor->Id() == id) {
            return processor.Get();
        }
    }
    return nullptr;
}

Ref<Sprite> MailboxConfig::Icon(int index) const {
    if (Icons.empty()) {
        return nullptr;
    }
    const int last = static_cast<int>(Icons.size()) - 1;
    // With three icons, index 7 gives the last and -1 the first. An empty list has to leave
    // earlier, because std::clamp needs an upper bound that is not below the lower one.
    return Icons[std::clamp(index, 0, last)];
}

}
