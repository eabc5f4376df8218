/*
 * Keeps the player's mails in the saved model and decides which are shown, what they pay and when
 * they go. Most mails enter through AddMail, preset and update mails go straight into the list;
 * ProcessMailRewards readies their rewards and TrimOldMails cuts the list to its limit. Mails()
 * hides an unread mail until its rewards are processed and its board no longer waits for names.
 * Reading marks a mail seen and hands out its rewards once, and ReadAll collects them by source. A
 * clan invitation is both a mail and an entry of _clanInvitations, so removing one must clear the
 * other.
 */
#include "meta/mail/MailboxComponent.h"

#include "core/services/TimeController.h"
#include "engine/format/Format.h"
#include "engine/object/Log.h"
#include "engine/reflect/Describe.h"
#include "engine/reflect/Serializer.h"
#include "engine/text/RichText.h"
#include "meta/analytics/Analytics.h"
#include "meta/avatars/AvatarComponent.h"
#include "meta/campaign/main_chain/MainChainComponent.h"
#include "meta/clans/clan/ClanComponent.h"
#include "meta/mail/MailboxConfig.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/TimeComponent.h"
#include "meta/rewards/ReceivedRewards.h"
#include "meta/rewards/resources/ResourcesComponent.h"
#include "meta/server_client/ServerConnection.h"
#include "meta/server_client/services/ClanRequests.h"
#include "meta/server_client/services/PlayerRequests.h"
#include "meta/server_client/services/PublicPlayerInfo.h"
#include "presentation/localisation/LocalizationExtensions.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>

namespace game {

DESCRIBE(MailboxComponent::MailReward) {
    FIELD(Id);
    FIELD(Payload);
}

DESCRIBE(MailboxComponent::Mail) {
    FIELD(Id);
    FIELD(Icon);
    FIELD(Header);
    FIELD(Text);
    FIELD(Sender);
    FIELD(Reciever);
    FIELD(Date);
    FIELD(Seen);
    FIELD(Rewards);
    FIELD(InvitedClanId);
}

DESCRIBE(MailboxComponent::RewardMailStamp) {
    FIELD(Header);
    FIELD(Date);
    FIELD(Count);
}

DESCRIBE(MailboxComponent::Model) {
    FIELD(LastId);
    FIELD(PresetId);
    FIELD(LastApplied);
    FIELD(Mails);
    FIELD(Data);
    FIELD(RewardMailStamps);
}

PROFILE_COMPONENT_WITH_MODEL(Mailbox, MailboxComponent, "Mailbox");

namespace {

/// A dotted version's major and minor parts; none when the text is no version.
std::optional<std::pair<int, int>> MajorMinor(const std::string& version) {
    int major = 0;
    int minor = 0;
    char dot = 0;
    std::istringstream stream(version);
    // "1.12.3" gives 1 and 12, and the rest is ignored; "1" alone has no minor part and gives
    // none.
    if (!(stream >> major >> dot >> minor) || dot != '.') {
        return std::nullopt;
    }
    return std::pair{major, minor};
}

}

// The saved list

void MailboxComponent::MailList::ReadJson(const engine::Json& json) {
    clear();
    for (const engine::Json& item : json.Items()) {
        Ref<Mail> mail = New<Mail>();
        // Each mail has its own try, so one broken entry does not cost the player the rest of the
        // list.
        try {
            engine::Serializer::Read(*mail, item);
            push_back(mail);
        } catch (const std::exception& error) {
            engine::Log::Warning(std::string("[Mailbox] a saved mail could not be read and was left out: ") +
                                 error.what());
        }
    }
}

engine::Json MailboxComponent::MailList::WriteJson() const {
    engine::Json items = engine::Json::MakeArray();
    for (const Ref<Mail>& mail : *this) {
        items.Append(engine::Serializer::Write(*mail));
    }
    return items;
}

// Mail rewards

std::string MailboxComponent::MailReward::GetText(const MailboxConfig& config, const std::string& text) const {
    // The cast gives null both for an unknown id and for a provider without texts. Mail::GetText
    // takes the empty string as a sign to try the next reward.
    const auto* provider = dynamic_cast<const MailboxConfig::IMailTextProvider*>(config.FindProvider(Id));
    return provider ? provider->GetText(text, Payload) : std::string();
}

RewardList MailboxComponent::MailReward::GetRewards(const MailboxConfig& config, bool consume) const {
    MailboxConfig::IRewardsProvider* provider = config.FindProvider(Id);
    if (provider == nullptr) {
        return {};
    }
    try {
        return provider->GetRewards(Payload, consume);
    } catch (const std::exception& error) {
        // A payload that cannot be read yields nothing; the mail itself stays readable.
        engine::Log::Error(engine::Format("[Mailbox] reward '{0}' could not be read: {1}", Id, error.what()));
        return {};
    }
}

// Mails

std::string MailboxComponent::Mail::GetText(const MailboxConfig& config) const {
    for (const MailReward& reward : Rewards) {
        std::string text = reward.GetText(config, Text);
        if (!text.empty()) {
            return text;
        }
    }
    return TryLocalized(Text);
}

RewardList MailboxComponent::Mail::GetRewards(const MailboxConfig& config, bool consume) const {
    RewardList rewards;
    for (const MailReward& reward : Rewards) {
        for (const Ref<IReward>& each : reward.GetRewards(config, consume)) {
            // Null rewards are dropped here, so callers can use the list without testing its
            // entries.
            if (each) {
                rewards.push_back(each);
            }
        }
    }
    return rewards;
}

std::string MailboxComponent::Mail::GetRewardsSource(const MailboxConfig& config) const {
    // The first provider with a non-empty source names the source for all rewards of the mail,
    // even those from its other providers.
    for (const MailReward& reward : Rewards) {
        const MailboxConfig::IRewardsProvider* provider = config.FindProvider(reward.Id);
        if (provider && !provider->Source().empty()) {
            return provider->Source();
        }
    }
    return "Mailbox";
}

bool MailboxComponent::Mail::IsVisible(const MailboxConfig& config) const {
    // True for a mail without rewards too, since all_of holds for an empty list.
    const bool processed = std::ranges::all_of(Rewards, &MailReward::Processed);
    return processed && !IsWaitLeaderboard(config);
}

bool MailboxComponent::Mail::IsWaitLeaderboard(const MailboxConfig& config) const {
    // The answer is kept once the wait is over, so the board is not built again on each call.
    if (LeaderboardReady) {
        return false;
    }
    const auto board = GetLeaderboard(config);
    // Only rows of other players hold the mail back, and only while the name is empty and
    // Attempted is not set; a row that stays nameless after an attempt no longer blocks it.
    const bool waiting = board && std::ranges::any_of(*board, [](const LeaderboardRequests::LeaderboardEntry& row) {
                             return row.Info && !row.IsPlayer() && row.Info->Name.empty() && !row.Info->Attempted;
                         });
    LeaderboardReady = !waiting;
    return waiting;
}

std::optional<ILeaderboardMailProvider::Rows>
MailboxComponent::Mail::GetLeaderboard(const MailboxConfig& config, const ILeaderboardMailProvider** provider) const {
    for (const MailReward& reward : Rewards) {
        const auto* board = dynamic_cast<const ILeaderboardMailProvider*>(config.FindProvider(reward.Id));
        if (board == nullptr) {
            continue;
        }
        auto rows = board->GetLeaderboard(Text, reward.Payload);
        // An empty board counts as none and the next reward is tried. The provider argument is
        // written only when rows are returned, so callers must not read it otherwise.
        if (rows && !rows->empty()) {
            if (provider) {
                *provider = board;
            }
            return rows;
        }
    }
    return std::nullopt;
}

// The mailbox

const MailboxConfig& MailboxComponent::Settings() const {
    // One shared object of default settings stands in while no configuration is loaded, so the
    // returned reference stays valid.
    static const Ref<MailboxConfig> empty = New<MailboxConfig>();
    return Config() ? *Config() : *empty;
}

int MailboxComponent::GetNextId() {
    return ++Data().LastId;
}

bool MailboxComponent::AddMail(Ref<Mail> mail) {
    if (!mail || !TryRegisterRewardMail(*mail)) {
        return false;
    }
    Data().Mails.push_back(std::move(mail));
    // This goes over the whole list and not just the new mail, so rewards left unprocessed earlier
    // get another try.
    ProcessMailRewards();
    TrimOldMails();
    return true;
}

bool MailboxComponent::TryRegisterRewardMail(const Mail& mail) {
    if (!mail.HasRewards() || mail.Header.empty()) {
        return true;
    }
    // With a window of 3600 seconds and a count of 2, mails with the same header dated 1000 and
    // 2000 pass and one dated 3000 is blocked. One dated 4600 passes and starts a new window,
    // because the distance is taken from the window's first mail and not from the last one
    // accepted.
    const auto [seconds, maxCount] = Settings().GetRewardMailDedup(mail.Header);
    if (seconds < 1) {
        return true;
    }
    auto& stamps = Data().RewardMailStamps;
    auto stamp = std::ranges::find(stamps, mail.Header, &RewardMailStamp::Header);
    if (stamp == stamps.end()) {
        stamps.push_back({.Header = mail.Header, .Date = mail.Date, .Count = 1});
        return true;
    }
    // Widened before subtracting so that the difference cannot overflow an int, and made absolute
    // because a mail may be dated before the stamp.
    const int64_t delta = std::llabs(static_cast<int64_t>(mail.Date) - stamp->Date);
    if (delta >= seconds) {
        stamp->Date = mail.Date;
        stamp->Count = 1;
        return true;
    }
    if (stamp->Count < maxCount) {
        stamp->Count++;
        return true;
    }
    Analytics::SendEvent("RewardMailBlocked", Json::MakeObject({{"Id", mail.Header}, {"DateDelta", delta}}));
    engine::Log::Error(engine::Format("[Mailbox] reward mail '{0}' blocked by dedup ({1}/{2} within {3}s, delta={4}s)",
                                      mail.Header, stamp->Count, maxCount, seconds, delta));
    return false;
}

void MailboxComponent::ProcessMailRewards() {
    // The loop runs over a copy, so it stays valid and its mails stay alive if a processor changes
    // the mailbox.
    const std::vector<Ref<Mail>> mails = Data().Mails;
    for (const Ref<Mail>& mail : mails) {
        for (MailReward& reward : mail->Rewards) {
            if (reward.Processed) {
                continue;
            }
            // With a processor, setting Processed is left to Apply, and until it is set IsVisible
            // keeps the unread mail hidden. Without one there is nothing to wait for.
            if (MailboxConfig::IRewardProcessor* processor = Settings().FindProcessor(reward.Id)) {
                processor->Apply(*mail, reward);
            } else {
                reward.Processed = true;
            }
        }
    }
    PrefetchLeaderboardPlayers(mails);
}

void MailboxComponent::PrefetchLeaderboardPlayers(const std::vector<Ref<Mail>>& mails) {
    for (const Ref<Mail>& mail : mails) {
        const auto board = mail->GetLeaderboard(Settings());
        if (!board) {
            continue;
        }
        for (const LeaderboardRequests::LeaderboardEntry& row : *board) {
            // These requests supply the names that IsWaitLeaderboard waits for. A row still
            // without a name is asked for again on the next pass.
            if (row.Info && row.Info->Name.empty()) {
                Profile().Server().Players().UpdateShortPlayerInfo(row.Info->PlayfabId);
            }
        }
    }
}

void MailboxComponent::TrimOldMails() {
    const int maxMails = Settings().MaxMails;
    // A limit of 0 or less means no limit; returning here also keeps a negative one from reaching
    // the cast to size_t in TrimWhere.
    if (maxMails <= 0 || static_cast<int>(Data().Mails.size()) <= maxMails) {
        return;
    }
    // The least costly mails go first. With a limit of 3 and the mails reward, seen, plain,
    // reward, reward, all but the second unread, the first pass drops the seen one, the second the
    // plain one, and the last finds nothing to do.
    TrimWhere([](const Mail& mail) { return mail.Seen; });
    TrimWhere([](const Mail& mail) { return !mail.HasRewards(); });
    TrimWhere([](const Mail&) { return true; });
}

void MailboxComponent::TrimWhere(const std::function<bool(const Mail&)>& matches) {
    auto& mails = Data().Mails;
    const size_t maxMails = static_cast<size_t>(Settings().MaxMails);
    // Goes from the front, where the earliest added mails are, and stops as soon as the list fits.
    // After an erase the index stays, since the next mail has moved into that place.
    for (size_t i = 0; i < mails.size() && mails.size() > maxMails;) {
        if (!matches(*mails[i])) {
            i++;
            continue;
        }
        // Holds the mail past the erase, because its invitation is removed afterwards.
        const Ref<Mail> removed = mails[i];
        mails.erase(mails.begin() + static_cast<std::ptrdiff_t>(i));
        RemoveClanInvitation(*removed);
    }
}

std::vector<Ref<MailboxComponent::Mail>> MailboxComponent::Mails() {
    std::vector<Ref<Mail>> shown;
    for (const Ref<Mail>& mail : Data().Mails) {
        // A seen mail is shown without asking whether its rewards and board are ready.
        if (mail->Seen || mail->IsVisible(Settings())) {
            shown.push_back(mail);
        }
    }
    return shown;
}

bool MailboxComponent::NeedShowNotification() {
    // Below this level the badge stays off, though the mails themselves are still listed.
    if (MainChain().Level() < Settings().NotificationFromLevel) {
        return false;
    }
    return std::ranges::any_of(Mails(), [](const Ref<Mail>& mail) { return !mail->Seen; });
}

RewardList MailboxComponent::Read(Mail& mail) {
    if (mail.Seen) {
        return {};
    }
    // Set before the rewards are handed out, so a second Read of the mail returns nothing. The
    // rewards are only returned here, and the caller has to collect them.
    mail.Seen = true;
    const char* event = mail.HasRewards() ? "CollectMailReward" : "ReadMail";
    Analytics::SendEvent(event, Json::MakeObject({{"Id", mail.Header}}));
    return mail.GetRewards(Settings(), true);
}

MailboxComponent::RewardsBySource MailboxComponent::ReadUnread() {
    RewardsBySource bySource;
    for (const Ref<Mail>& mail : Mails()) {
        if (mail->Seen) {
            continue;
        }
        const std::string source = mail->GetRewardsSource(Settings());
        const RewardList rewards = Read(*mail);
        // Groups keep the order in which their sources first appear: mails from "Mailbox", "Event"
        // and "Mailbox" give two groups, the first holding the rewards of two mails.
        auto group = std::ranges::find(bySource, source, &RewardsBySource::value_type::first);
        if (group == bySource.end()) {
            bySource.emplace_back(source, RewardList());
            // Adding a group may move the vector's storage, so the iterator is taken anew.
            group = std::prev(bySource.end());
        }
        group->second.insert(group->second.end(), rewards.begin(), rewards.end());
    }
    return bySource;
}

Ref<ReceivedRewards> MailboxComponent::ReadAll() {
    Ref<ReceivedRewards> merged;
    for (const auto& [source, rewards] : ReadUnread()) {
        Ref<ReceivedRewards> received = Resources().CollectRewards(rewards, source, true);
        // The first result becomes the total and later ones are added to it; it stays null when no
        // group gave a result.
        if (received && merged) {
            merged->Add(*received);
        } else if (received) {
            merged = received;
        }
    }
    return merged;
}

Ref<ReceivedRewards> MailboxComponent::DeleteAll() {
    // Rewards are collected before anything is deleted, so unread mails on show still pay out.
    Ref<ReceivedRewards> received = ReadAll();
    auto& mails = Data().Mails;
    // A copy is walked because the loop erases from the list itself.
    const std::vector<Ref<Mail>> all = mails;
    for (const Ref<Mail>& mail : all) {
        // Mails still waiting for their rewards or board stay in the box, so what they carry is
        // not lost.
        if (mail->IsVisible(Settings())) {
            RemoveClanInvitation(*mail);
            std::erase(mails, mail);
        }
    }
    return received;
}

void MailboxComponent::Remove(const Mail& mail) {
    std::erase_if(Data().Mails, [&mail](const Ref<Mail>& each) { return each.Get() == &mail; });
    RemoveClanInvitation(mail);
}

void MailboxComponent::RemoveClanInvitation(const Mail& mail) {
    // An ordinary mail has no clan id, so the removal paths can call this for whatever mail they
    // drop.
    if (mail.InvitedClanId.empty()) {
        return;
    }
    std::erase_if(_clanInvitations,
                  [&mail](const MailInvitation& invitation) { return invitation.ClanId == mail.InvitedClanId; });
    Profile().Server().Clan().RemoveInvitation(mail.InvitedClanId, Profile().PlayfabId());
}

void MailboxComponent::HandleClanInvitations(const std::vector<std::string>* clanIds) {
    if (Clan().HasClan()) {
        // A member is invited nowhere: its invitation mails go, and the server is not asked.
        std::erase_if(Data().Mails, [](const Ref<Mail>& mail) { return !mail->InvitedClanId.empty(); });
        _clanInvitations.clear();
        return;
    }
    // No list or an empty one leaves the invitations already held as they are.
    if (clanIds == nullptr || clanIds->empty()) {
        return;
    }
    for (const std::string& clanId : *clanIds) {
        // Also covers a clan named twice in the list, since the first pass has already added its
        // invitation.
        if (HasInvitation(clanId)) {
            continue;
        }
        Ref<Mail> mail = New<Mail>();
        mail->Id = ++Data().LastId;
        mail->InvitedClanId = clanId;
        mail->Date = TimeComponent::Timestamp();
        MailInvitation invitation{.ClanId = clanId, .InvitationMail = mail, .Info = std::nullopt};
        // The mail goes in without texts; GetClanInfo fills this same object once the clan's info
        // arrives.
        AddMail(mail);
        invitation.GetClanInfo(Profile());
        _clanInvitations.push_back(std::move(invitation));
    }
}

bool MailboxComponent::HasInvitation(const std::string& clanId) {
    // Both places are searched because _clanInvitations is not part of the saved model, while an
    // invitation mail from an earlier session is.
    const bool invited = std::ranges::any_of(
        _clanInvitations, [&clanId](const MailInvitation& invitation) { return invitation.ClanId == clanId; });
    const bool shown =
        std::ranges::any_of(Mails(), [&clanId](const Ref<Mail>& mail) { return mail->InvitedClanId == clanId; });
    return invited || shown;
}

void MailboxComponent::MailInvitation::GetClanInfo(PlayerProfile& profile) {
    if (Info || ClanId.empty()) {
        return;
    }
    Ref<Mail> mail = InvitationMail;
    // The answer may come after the invitation has been moved into the list, so the callback holds
    // the mail and a copy of the clan id instead of this. The profile is a Handle because it may
    // be gone by then.
    profile.Server().Clan().GetClanInfo(
        ClanId,
        [mail, clanId = ClanId, profile = Handle<PlayerProfile>(&profile)](const ClanInfo* info) {
            // Both names are typed by players and go into texts with markup.
            const std::string clanName = engine::RichText::Escape(info ? info->Name : std::string());
            const std::string playerName = engine::RichText::Escape(profile ? profile->Avatar().Name() : std::string());
            mail->Reciever = Localized("mail_ui.dear_player");
            mail->Header = Localized("clan_ui.mail_header");
            mail->Text = Localized("clan_ui.mail_text", playerName, clanName);
            mail->Sender = Localized("clan_ui.mail_sender", clanName);
            if (!profile) {
                return;
            }
            for (MailInvitation& invitation : profile->Mailbox().ClanInvitations()) {
                if (invitation.ClanId == clanId) {
                    // Without an answer a ClanInfo with just the id is stored; Info then counts as
                    // set and the clan is not asked for again.
                    invitation.Info = info ? *info : ClanInfo{.Id = clanId};
                }
            }
        },
        false);
}

bool MailboxComponent::ApplyServerMails(const std::vector<Ref<Mail>>& mails) {
    int highest = LastAppliedTimestamp();
    bool added = false;
    for (const Ref<Mail>& mail : mails) {
        if (!mail) {
            continue;
        }
        // A server mail arrives with its stamp in Id, which is replaced by a local id below. With
        // 100 last applied, stamps 90, 120 and 110 skip only the 90, since the stored value moves
        // after the loop. Stamps below 1 are not compared.
        const int stamp = mail->Id;
        if (stamp >= 1 && stamp <= LastAppliedTimestamp()) {
            continue;
        }
        highest = std::max(highest, stamp);
        mail->Id = GetNextId();
        // AddMail stands first so that it runs even when added is already true. A mail it blocks
        // has still raised highest and will not be taken again.
        added = AddMail(mail) || added;
    }
    SetLastAppliedTimestamp(highest);
    return added;
}

bool MailboxComponent::ApplyFromCloud(const std::vector<engine::Json>& mails,
                                      const std::vector<Ref<ProfileModel::LoadFromCloud::ChangeFromServer>>& changes) {
    // Taken before ApplyServerMails moves the stored stamp. With 100 applied, a mail stamped 120
    // and a change stamped 110, the change would otherwise be skipped as old.
    const int applied = LastAppliedTimestamp();
    std::vector<Ref<Mail>> read;
    for (const engine::Json& json : mails) {
        try {
            Ref<Mail> mail = New<Mail>();
            engine::Serializer::Read(*mail, json);
            read.push_back(mail);
        } catch (const std::exception& error) {
            engine::Log::Warning(std::string("[ApplyFromCloud] a mail could not be read and was passed over: ") +
                                 error.what());
        }
    }
    bool any = ApplyServerMails(read);
    int highest = LastAppliedTimestamp();
    for (const auto& change : changes) {
        if (!change || (change->Timestamp > 0 && change->Timestamp <= applied)) {
            continue;
        }
        // Raised before the provider is looked up, so a change without one is passed over for good
        // and not tried on each load.
        highest = std::max(highest, change->Timestamp);
        MailboxConfig::IServerChangeProvider* provider = Settings().FindServerChange(change->Id);
        if (provider == nullptr) {
            engine::Log::Warning("[ApplyFromCloud] ServerChange provider not found: " + change->Id);
            continue;
        }
        provider->Apply(Profile(), change->Data);
        any = true;
    }
    SetLastAppliedTimestamp(highest);
    return any;
}

void MailboxComponent::UpdateVersion(const std::string& from, const std::string& to) {
    if (from.empty()) {
        return;
    }
    const auto previous = MajorMinor(from);
    const auto current = MajorMinor(to);
    // Only the first two parts count: "1.4.2" to "1.4.9" brings no mail, "1.4.9" to "1.5.0" does.
    if (!previous || !current || *previous == *current) {
        return;
    }
    // Bypasses AddMail and so the dedup; rewards are processed and the list trimmed at the next
    // AddMail or BeforeMainMenuLoaded.
    Data().Mails.push_back(Settings().UpdateMail.ToMail());
}

void MailboxComponent::BeforeMainMenuLoaded() {
    const int stored = Data().PresetId;
    int highest = stored;
    for (const MailboxConfig::PresetMail& preset : Settings().PresetMails) {
        // Compared with the stored id and not with highest, so the presets need no order: with 3
        // stored, 5 followed by 4 adds both and leaves 5 stored.
        if (preset.PresetId <= stored || !QuestConditionChecker::IsMetSafe(preset.Condition.Get())) {
            continue;
        }
        Data().Mails.push_back(preset.ToMail());
        highest = std::max(highest, preset.PresetId);
    }
    Data().PresetId = highest;
    // The presets were added directly, so processing and trimming run once for all of them here.
    ProcessMailRewards();
    TrimOldMails();
}

}
