#pragma once

#include "meta/mail/ILeaderboardMailProvider.h"
#include "meta/profile/ProfileComponentBase.h"
#include "meta/profile/ProfileModel.h"
#include "meta/rewards/IReward.h"
#include "meta/server_client/ClanMessages.h"

#include <optional>
#include <string>
#include <vector>

namespace game {

class MailboxConfig;
class ReceivedRewards;

/// The player's messages: notices, reward mails that features send, clan invitations, the configuration's preset
/// mails, the update notice and the server's mails. A mail keeps its rewards as provider ids and payloads; they
/// become rewards when the mail is shown or read, and reading grants them once.
class MailboxComponent final : public ProfileComponentWithModel<MailboxComponent, MailboxConfig> {
public:
    /// A reward attached to a mail: the id of its provider in the configuration, and the provider's payload.
    struct MailReward {
        std::string Id;
        std::string Payload;
        bool Processed = false;  ///< Not saved: nothing is left to do before its mail may show.

        /// The body that the reward's text provider builds from the mail's text; empty when it builds none.
        std::string GetText(const MailboxConfig& config, const std::string& text) const;
        /// Never none: empty when no provider is registered under the id or it cannot read the payload.
        RewardList GetRewards(const MailboxConfig& config, bool consume) const;
    };

    /// One mail. The texts are localisation keys or plain text. Mails are held by reference, so that a screen's
    /// mail stays valid while others arrive.
    struct Mail final : virtual Object {
        int Id = 0;  ///< From GetNextId; 0 for preset and update mails; the server's stamp until applied.
        int Icon = 0;
        std::string Header;  ///< Also the key of reward-mail de-duplication.
        std::string Text;
        std::string Sender;
        std::string Reciever;
        int Date = 0;  ///< Unix seconds.
        bool Seen = false;
        std::vector<MailReward> Rewards;
        std::string InvitedClanId;
        mutable bool LeaderboardReady = false;  ///< Not saved: the board no longer waits for names.

        bool HasRewards() const { return !Rewards.empty(); }
        std::string GetText(const MailboxConfig& config) const;
        /// The rewards, without the entries that give none; empty when the mail carries none.
        RewardList GetRewards(const MailboxConfig& config, bool consume) const;
        /// The source under which the rewards are granted: the first provider's that names one, else "Mailbox".
        std::string GetRewardsSource(const MailboxConfig& config) const;
        /// Every reward is processed and no leaderboard names are awaited.
        bool IsVisible(const MailboxConfig& config) const;
        bool IsWaitLeaderboard(const MailboxConfig& config) const;
        /// The first board that a reward's provider gives, with that provider; none without one.
        std::optional<ILeaderboardMailProvider::Rows>
        GetLeaderboard(const MailboxConfig& config, const ILeaderboardMailProvider** provider = nullptr) const;
    };

    /// The saved list of mails. Read mail by mail: one that does not read is left out and the others stay, so that a
    /// damaged mail never costs the player the mailbox or the record.
    struct MailList : std::vector<Ref<Mail>> {
        void ReadJson(const engine::Json& json);
        engine::Json WriteJson() const;
    };

    /// The de-duplication window of one header.
    struct RewardMailStamp {
        std::string Header;
        int Date = 0;
        int Count = 1;
    };

    /// A clan's invitation, kept in memory only.
    struct MailInvitation {
        std::string ClanId;
        Ref<Mail> InvitationMail;
        std::optional<ClanInfo> Info;  ///< Once fetched.

        /// Fetches the clan's information once, and words the invitation mail with the clan's name.
        void GetClanInfo(PlayerProfile& profile);
    };

    /// Saved under "Mailbox".
    class Model final : public ProfileComponentWithData::IData {
    public:
        int LastId = 0;
        int PresetId = 0;
        int LastApplied = 0;
        MailList Mails;  ///< Oldest first.
        std::vector<std::string> Data;
        std::vector<RewardMailStamp> RewardMailStamps;
    };

    /// The configuration, or an empty one while the game configuration has none.
    const MailboxConfig& Settings() const;
    int GetNextId();
    /// False when de-duplication refused the mail, which is then not kept.
    bool AddMail(Ref<Mail> mail);
    /// The mails to show, in stored order: those read, and those ready to show.
    std::vector<Ref<Mail>> Mails();
    bool NeedShowNotification();
    /// Reads every shown mail and grants their rewards; none when nothing was granted.
    Ref<ReceivedRewards> ReadAll();
    /// ReadAll, then removes the mails that showed.
    Ref<ReceivedRewards> DeleteAll();
    void Remove(const Mail& mail);
    /// Marks one mail read and gives the rewards to grant; the mail body calls it when it closes.
    RewardList Read(Mail& mail);
    /// Mails that came in the server's copy of the record: each one not applied yet is renumbered and added.
    /// Whether any was added.
    bool ApplyServerMails(const std::vector<Ref<Mail>>& mails);
    /// The server's block of a record: its mails, then its changes, each run by the server-change provider of its
    /// id; what was applied before is skipped. A mail that cannot be read is passed over. Whether anything was applied.
    bool ApplyFromCloud(const std::vector<engine::Json>& mails,
                        const std::vector<Ref<ProfileModel::LoadFromCloud::ChangeFromServer>>& changes);
    /// The server's list of clans that invited the player: one invitation mail for each that has none yet.
    void HandleClanInvitations(const std::vector<std::string>* clanIds);
    std::vector<MailInvitation>& ClanInvitations() { return _clanInvitations; }
    int LastAppliedTimestamp() const { return Data().LastApplied; }
    void SetLastAppliedTimestamp(int value) { Data().LastApplied = value; }

    void UpdateVersion(const std::string& from, const std::string& to) override;
    void BeforeMainMenuLoaded() override;

private:
    /// The rewards of each source, in the order in which the sources first appear.
    using RewardsBySource = std::vector<std::pair<std::string, RewardList>>;

    bool TryRegisterRewardMail(const Mail& mail);
    /// Reads every shown unread mail.
    RewardsBySource ReadUnread();
    void ProcessMailRewards();
    void TrimOldMails();
    /// Asks for the names that the boards of these mails still lack.
    void PrefetchLeaderboardPlayers(const std::vector<Ref<Mail>>& mails);
    void TrimWhere(const std::function<bool(const Mail&)>& matches);
    void RemoveClanInvitation(const Mail& mail);
    bool HasInvitation(const std::string& clanId);

    std::vector<MailInvitation> _clanInvitations;
};

}
