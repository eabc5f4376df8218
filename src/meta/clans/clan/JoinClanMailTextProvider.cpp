/*
 * Puts the clan's name from the payload into the localised mail text, escaped first so that markup
 * characters in it are shown as plain text.
 */
#include "meta/clans/clan/JoinClanMailTextProvider.h"

#include "engine/reflect/Describe.h"
#include "engine/text/RichText.h"
#include "presentation/localisation/LocalizationExtensions.h"

namespace game {

DESCRIBE(ClanComponent::JoinClanMailTextProvider, MailboxConfig::IRewardsProvider) {}

std::string ClanComponent::JoinClanMailTextProvider::GetText(const std::string& mailText,
                                                             const std::string& payload) const {
    return Localized(mailText, engine::RichText::Escape(payload));
}

}
