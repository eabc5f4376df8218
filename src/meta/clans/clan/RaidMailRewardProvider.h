#pragma once

#include "meta/clans/clan/ClanComponent.h"
#include "meta/mail/MailboxConfig.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace game {

/// The "RaidBoss" reward of a raid kill mail, whose payload is the boss's index: the kill's rewards of that boss, a
/// text naming the top damage dealers, and a board of them.
class ClanComponent::RaidMailRewardProvider final : public MailboxConfig::IRewardsProvider,
                                                    public MailboxConfig::IMailTextProvider,
                                                    public MailboxConfig::ILeaderboardMailProvider {
public:
    /// The mail's text, stored as JSON.
    struct TextInfo {
        std::string Boss;                   ///< The boss level's enemy, a text key.
        std::vector<std::string> Ids;       ///< The top damage dealers.
        std::vector<std::int32_t> Percent;  ///< Their share of the boss, same order.
    };

    static constexpr const char* ProviderId = "RaidBoss";

    std::string Source() const override { return "Raid"; }
    RewardList GetRewards(const std::string& payload, bool consume) override;
    std::string GetText(const std::string& mailText, const std::string& payload) const override;
    std::optional<Rows> GetLeaderboard(const std::string& mailText, const std::string& payload) const override;
    /// "45%".
    std::string FormatScore(int score) const override;

    static std::optional<TextInfo> ReadText(const std::string& text);
};

}
