#pragma once

#include "engine/reflect/Asset.h"
#include "engine/render/Sprite.h"
#include "meta/mail/ILeaderboardMailProvider.h"
#include "meta/mail/MailboxComponent.h"
#include "meta/quests/IQuestCondition.h"
#include "meta/rewards/IReward.h"

#include <string>
#include <utility>
#include <vector>

namespace game {

class PlayerProfile;

/// The mailbox's configuration: how many mails it keeps, how reward mails are de-duplicated, the providers that turn
/// mail rewards into rewards, the server-change providers, and the mails that the game itself delivers.
class MailboxConfig final : public Asset {
public:
    using Mail = MailboxComponent::Mail;
    using MailReward = MailboxComponent::MailReward;

    /// Turns a mail reward's payload into rewards.
    class IRewardsProvider : public virtual Object {
    public:
        /// The source the rewards are granted under; empty: the mail's default.
        virtual std::string Source() const { return {}; }
        /// Offered to a mail-composing tool.
        virtual bool UseInAdmin() const { return false; }
        /// Consume is true when the rewards are about to be granted.
        virtual RewardList GetRewards(const std::string& payload, bool consume) = 0;
        /// An example payload for a mail-composing tool.
        virtual std::string GetPayloadTemplate() const { return {}; }
        virtual bool ValidatePayload(const std::string& payload) const { return !payload.empty(); }
    };

    /// Rewrites a reward in the background before its mail may show.
    class IRewardProcessor : public virtual Object {
    public:
        virtual std::string Id() const = 0;
        virtual void Apply(Mail& mail, MailReward& reward) = 0;
    };

    /// A provider that also builds the mail's body; empty leaves the mail's own text.
    class IMailTextProvider {
    public:
        virtual ~IMailTextProvider() = default;
        virtual std::string GetText(const std::string& mailText, const std::string& payload) const = 0;
    };

    using ILeaderboardMailProvider = game::ILeaderboardMailProvider;

    /// Applies one kind of change that the server puts into the player's record.
    class IServerChangeProvider : public virtual Object {
    public:
        virtual std::string Id() const = 0;
        virtual void Apply(PlayerProfile& profile, const std::string& data) = 0;
    };

    /// A payload record of a server change, so that a change can be composed from one.
    class IServerChangePayload {
    public:
        virtual ~IServerChangePayload() = default;
        virtual std::string Id() const = 0;
        virtual std::string Data() const = 0;
    };

    // The general-purpose providers and their payload records, in MailRewardProviders.h.
    struct ItemWithAmount;
    struct ItemsList;
    class RewardWithAmountProvider;
    class ResourcesProvider;
    class HeroesProvider;
    class EquipmentProvider;
    class PetsProvider;
    class ChestsProvider;
    class MiningProvider;

    struct RewardsProviderWithId {
        std::string Id;
        Ref<IRewardsProvider> Provider;
    };

    struct RewardMailDedupRule {
        std::string MailHeader;
        int Seconds = 0;
        int MaxCount = 1;
    };

    /// A mail of the configuration, delivered once its condition holds.
    struct PresetMail {
        int Icon = 0;
        std::string Header = "mail.error.header";
        std::string Text = "mail.error.text";
        std::string Sender = "mail_ui.team";
        std::string Reciever = "mail_ui.dear_player";
        std::vector<MailReward> Rewards;
        Ref<IQuestCondition> Condition;  ///< None: always.
        int PresetId = 0;

        /// A new mail with these texts and a copy of the rewards, dated now; its id stays 0.
        Ref<Mail> ToMail() const;
    };

    int NotificationFromLevel = 0;
    int MaxMails = 0;  ///< 0 or less keeps every mail.
    std::vector<Ref<Sprite>> Icons;
    int RewardMailDedupSeconds = 3600;
    int RewardMailDedupMaxCount = 1;
    std::vector<RewardMailDedupRule> RewardMailDedupRules;
    std::vector<RewardsProviderWithId> RewardProviders;
    std::vector<Ref<IRewardProcessor>> RewardProcessors;
    std::vector<Ref<IServerChangeProvider>> ServerChanges;
    std::vector<PresetMail> PresetMails;
    PresetMail UpdateMail;

    /// The window in seconds and the mails of one header it accepts.
    std::pair<int, int> GetRewardMailDedup(const std::string& header) const;
    /// The first provider registered under the id; none when there is none.
    IRewardsProvider* FindProvider(const std::string& id) const;
    IServerChangeProvider* FindServerChange(const std::string& id) const;
    IRewardProcessor* FindProcessor(const std::string& id) const;
    /// The icon of a mail, the index clamped to the list.
    Ref<Sprite> Icon(int index) const;
};

}
