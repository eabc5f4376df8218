#pragma once

#include "meta/clans/clan/ClanComponent.h"
#include "meta/mail/MailboxConfig.h"

#include <string>

namespace game {

/// The welcome mail's "JoinClan" reward: it gives nothing and words the mail's text with the clan's name.
class ClanComponent::JoinClanMailTextProvider final : public MailboxConfig::IRewardsProvider,
                                                      public MailboxConfig::IMailTextProvider {
public:
    static constexpr const char* ProviderId = "JoinClan";

    RewardList GetRewards(const std::string& payload, bool consume) override { return {}; }
    /// The localised mail text with the clan's name, the payload, as {0}.
    std::string GetText(const std::string& mailText, const std::string& payload) const override;
};

}
