#include "meta/mail/MailboxComponent.h"

#include "core/services/TimeController.h"
#include "engine/format/Format.h"
#include "engine/object/Log.h"
#include "engine/reflect/Describe.h"
#include "meta/mail/MailboxConfig.h"
#include "meta/profile/PlayerProfile.h"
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
    if (!(stream >> major >> dot >> minor) || dot != '.') {
        return std::nullopt;
    }
    return std::pair{major, minor};
}

}

// Mail rewards

std::string MailboxComponent::MailReward::GetText(const MailboxConfig& config, const std::string& text) const {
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
            if (each) {
                rewards.push_back(each);
            }
        }
    }
    return rewards;
}

std::string MailboxComponent::Mail::GetRewardsSource(const MailboxConfig& config) const {
    for (const MailReward& reward : Rewards) {
        const MailboxConfig::IRewardsProvider* provider = config.FindProvider(reward.Id);
        if (provider && !provider->Source().empty()) {
            return provider->Source();
        }
    }
    return "Mailbox";
}

bool MailboxComponent::Mail::IsVisible(const MailboxConfig& config) const {
    const bool processed = std::ranges::all_of(Rewards, &MailReward::Processed);
    return processed && !const_cast<Mail*>(this)->IsWaitLeaderboard(config);
}

bool MailboxComponent::Mail::IsWaitLeaderboard(const MailboxConfig&) {
    // TODO(feature): leaderboard mails wait for the names of the players around the player (league and PvP results).
    LeaderboardReady = true;
    return false;
}

// The mailbox

const MailboxConfig& MailboxComponent::Settings() const {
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
    ProcessMailRewards();
    TrimOldMails();
    return true;
}

bool MailboxComponent::TryRegisterRewardMail(const Mail& mail) {
    if (!mail.HasRewards() || mail.Header.empty()) {
        return true;
    }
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
    // TODO(feature): the analytics event RewardMailBlocked with Id (the header) and DateDelta (delta).
    engine::Log::Error(engine::Format("[Mailbox] reward mail '{0}' blocked by dedup ({1}/{2} within {3}s, delta={4}s)",
                                      mail.Header, stamp->Count, maxCount, seconds, delta));
    return false;
}

void MailboxComponent::ProcessMailRewards() {
    const std::vector<Ref<Mail>> mails = Data().Mails;
    for (const Ref<Mail>& mail : mails) {
        for (MailReward& reward : mail->Rewards) {
            if (reward.Processed) {
                continue;
            }
            if (MailboxConfig::IRewardProcessor* processor = Settings().FindProcessor(reward.Id)) {
                processor->Apply(*mail, reward);
            } else {
                reward.Processed = true;
            }
        }
    }
    // TODO(feature): fetch the missing player names of leaderboard mails (PlayerRequests::UpdateShortPlayerInfo).
}

void MailboxComponent::TrimOldMails() {
    const int maxMails = Settings().MaxMails;
    if (maxMails <= 0 || static_cast<int>(Data().Mails.size()) <= maxMails) {
        return;
    }
    TrimWhere([](const Mail& mail) { return mail.Seen; });
    TrimWhere([](const Mail& mail) { return !mail.HasRewards(); });
    TrimWhere([](const Mail&) { return true; });
}

void MailboxComponent::TrimWhere(const std::function<bool(const Mail&)>& matches) {
    auto& mails = Data().Mails;
    const size_t maxMails = static_cast<size_t>(Settings().MaxMails);
    for (size_t i = 0; i < mails.size() && mails.size() > maxMails;) {
        if (!matches(*mails[i])) {
            i++;
            continue;
        }
        const Ref<Mail> removed = mails[i];
        mails.erase(mails.begin() + static_cast<std::ptrdiff_t>(i));
        RemoveClanInvitation(*removed);
    }
}

std::vector<Ref<MailboxComponent::Mail>> MailboxComponent::Mails() {
    std::vector<Ref<Mail>> shown;
    for (const Ref<Mail>& mail : Data().Mails) {
        if (mail->Seen || mail->IsVisible(Settings())) {
            shown.push_back(mail);
        }
    }
    return shown;
}

bool MailboxComponent::NeedShowNotification() {
    // TODO(feature): no badge below the main-campaign level NotificationFromLevel, once the campaign keeps levels.
    return std::ranges::any_of(Mails(), [](const Ref<Mail>& mail) { return !mail->Seen; });
}

RewardList MailboxComponent::Read(Mail& mail) {
    if (mail.Seen) {
        return {};
    }
    mail.Seen = true;
    // TODO(feature): the analytics event CollectMailReward (a mail with rewards) or ReadMail, with Id = the header.
    return mail.GetRewards(Settings(), true);
}

void MailboxComponent::Remove(const Mail& mail) {
    std::erase_if(Data().Mails, [&mail](const Ref<Mail>& each) { return each.Get() == &mail; });
    RemoveClanInvitation(mail);
}

void MailboxComponent::RemoveClanInvitation(const Mail& mail) {
    if (mail.InvitedClanId.empty()) {
        return;
    }
    std::erase_if(_clanInvitations,
                  [&mail](const MailInvitation& invitation) { return invitation.ClanId == mail.InvitedClanId; });
    // TODO(feature): tell the server to drop the invitation (ClanRequests::RemoveInvitation).
}

void MailboxComponent::ApplyServerMails(const std::vector<Ref<Mail>>& mails) {
    int highest = LastAppliedTimestamp();
    for (const Ref<Mail>& mail : mails) {
        if (!mail) {
            continue;
        }
        const int stamp = mail->Id;
        if (stamp >= 1 && stamp <= LastAppliedTimestamp()) {
            continue;
        }
        highest = std::max(highest, stamp);
        mail->Id = GetNextId();
        AddMail(mail);
    }
    SetLastAppliedTimestamp(highest);
}

void MailboxComponent::UpdateVersion(const std::string& from, const std::string& to) {
    if (from.empty()) {
        return;
    }
    const auto previous = MajorMinor(from);
    const auto current = MajorMinor(to);
    if (!previous || !current || *previous == *current) {
        return;
    }
    Data().Mails.push_back(Settings().UpdateMail.ToMail());
}

void MailboxComponent::BeforeMainMenuLoaded() {
    const int stored = Data().PresetId;
    int highest = stored;
    for (const MailboxConfig::PresetMail& preset : Settings().PresetMails) {
        if (preset.PresetId <= stored) {
            continue;
        }
        Data().Mails.push_back(preset.ToMail());
        highest = std::max(highest, preset.PresetId);
    }
    Data().PresetId = highest;
    ProcessMailRewards();
    TrimOldMails();
}

}
