/*
 * Splits a raid kill mail into its two sources: the payload holds the boss index that picks the
 * rewards, while the mail text holds JSON with the boss, the player ids and their percents. The
 * text and the leaderboard both read that JSON through ReadText and match ids to percents by
 * position. When it does not parse or no profile exists, the text falls back to a general one and
 * the leaderboard is left out.
 */
#include "meta/clans/clan/RaidMailRewardProvider.h"

#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/reflect/Serializer.h"
#include "engine/text/RichText.h"
#include "meta/clans/clan/ClanRaidConfig.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/server_client/ServerConnection.h"
#include "meta/server_client/services/PlayerRequests.h"
#include "meta/server_client/services/PublicPlayerInfo.h"
#include "presentation/localisation/LocalizationExtensions.h"

#include <algorithm>
#include <charconv>

namespace game {

DESCRIBE(ClanComponent::RaidMailRewardProvider::TextInfo) {
    FIELD(Boss);
    FIELD(Ids);
    FIELD(Percent);
}

DESCRIBE(ClanComponent::RaidMailRewardProvider, MailboxConfig::IRewardsProvider) {}

namespace {

// Reads the leading digits only, so "2" and "2x" both give 2. Text that starts with no number, or
// a number too large for the type, gives boss 0.
std::int32_t BossIndexOf(const std::string& payload) {
    std::int32_t index = 0;
    const auto [end, error] = std::from_chars(payload.data(), payload.data() + payload.size(), index);
    return error == std::errc() ? index : 0;
}

// The percents may be fewer than the ids; an id without one counts as 0.
std::int32_t PercentAt(const ClanComponent::RaidMailRewardProvider::TextInfo& text, size_t index) {
    return index < text.Percent.size() ? text.Percent[index] : 0;
}

}

std::optional<ClanComponent::RaidMailRewardProvider::TextInfo>
ClanComponent::RaidMailRewardProvider::ReadText(const std::string& text) {
    TextInfo info;
    try {
        engine::Serializer::Read(info, Json::Parse(text));
    } catch (const std::exception&) {
        // Failure is silent here, since callers treat an unreadable text as a normal case with its
        // own fallback.
        return std::nullopt;
    }
    return info;
}

RewardList ClanComponent::RaidMailRewardProvider::GetRewards(const std::string& payload, bool) {
    const Ref<PlayerProfile>& profile = IGetCurrentPlayer::Profile();
    const ClanRaidConfig* raid = profile ? profile->Clan().RaidConfig() : nullptr;
    if (!raid || raid->KillBossMailRewards.empty()) {
        return {};
    }
    // The list is known not to be empty here, so the last index is at least 0. With three entries,
    // payload "5" takes entry 2.
    const std::int32_t last = static_cast<std::int32_t>(raid->KillBossMailRewards.size()) - 1;
    const Ref<RewardsList>& list =
        raid->KillBossMailRewards[static_cast<size_t>(std::clamp(BossIndexOf(payload), 0, last))];
    if (!list) {
        return {};
    }
    RewardList rewards;
    for (const Ref<IReward>& reward : list->Rewards) {
        if (reward) {
            rewards.push_back(reward->Copy());
        }
    }
    return rewards;
}

std::string ClanComponent::RaidMailRewardProvider::GetText(const std::string& mailText, const std::string&) const {
    const std::optional<TextInfo> text = ReadText(mailText);
    const Ref<PlayerProfile>& profile = IGetCurrentPlayer::Profile();
    if (!text || text->Boss.empty() || text->Ids.empty() || !profile) {
        return Localized("raid.mail.text");
    }
    std::string lines;
    int number = 0;
    for (size_t index = 0; index < text->Ids.size(); ++index) {
        const Ref<PublicPlayerInfo> card = profile->Server().Players().GetShortPlayerInfo(text->Ids[index]);
        if (!card || card->Name.empty()) {
            continue;
        }
        // The printed number counts only the players shown, while index keeps pointing at the
        // right percent. With percents 50, 30 and 20 and the second player unknown, the lines read
        // 1 with 50% and 2 with 20%.
        number += 1;
        lines += Format("{0}. {1}: {2}%\n", number, engine::RichText::Escape(card->Name), PercentAt(*text, index));
    }
    // No player could be named, so the general text replaces a heading with nothing under it.
    if (lines.empty()) {
        return Localized("raid.mail.text");
    }
    return Localized("raid.mail.text_leaders", Localized(text->Boss), lines);
}

std::optional<ClanComponent::RaidMailRewardProvider::Rows>
ClanComponent::RaidMailRewardProvider::GetLeaderboard(const std::string& mailText, const std::string&) const {
    const std::optional<TextInfo> text = ReadText(mailText);
    const Ref<PlayerProfile>& profile = IGetCurrentPlayer::Profile();
    if (!text || text->Ids.empty() || !profile) {
        return std::nullopt;
    }
    Rows rows;
    // Every id gets a row, even one whose player lookup finds nothing, so places stay equal to
    // positions in Ids, counted from 0. GetText skips such players instead.
    for (size_t index = 0; index < text->Ids.size(); ++index) {
        LeaderboardRequests::LeaderboardEntry row;
        row.Info = profile->Server().Players().GetShortPlayerInfo(text->Ids[index]);
        row.Score = PercentAt(*text, index);
        row.Place = static_cast<int>(index);
        rows.push_back(row);
    }
    return rows;
}

std::string ClanComponent::RaidMailRewardProvider::FormatScore(int score) const {
    return Format("{0}%", score);
}

}
