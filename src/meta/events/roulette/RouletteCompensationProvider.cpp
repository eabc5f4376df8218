/*
 * Carries uncollected spin milestones through the mailbox. RouletteComponent writes their indexes
 * into the mail as JSON, and GetRewards later reads them back and looks the rewards up in the
 * configuration. Only indexes travel, so the position of a milestone in the configuration has to
 * stay stable while such mails are waiting.
 */
#include "meta/events/roulette/RouletteCompensationProvider.h"

#include "engine/reflect/Describe.h"
#include "meta/events/CompensationPayload.h"
#include "meta/events/roulette/RouletteCompensationPayload.h"
#include "meta/events/roulette/RouletteComponent.h"

namespace game {

DESCRIBE(RouletteCompensationProvider::Data) {
    FIELD(AttemptsRewardsIndexes).Optional();
}

DESCRIBE(RouletteCompensationProvider, MailboxConfig::IRewardsProvider) {}

std::string RouletteCompensationProvider::Data::ToJsonFrom(const std::vector<std::int32_t>& indexes) {
    Data data;
    data.AttemptsRewardsIndexes = indexes;
    return data.ToJson();
}

std::string RouletteCompensationProvider::Data::ToJson() const {
    return CompensationPayload::Write(*this);
}

std::optional<RouletteCompensationProvider::Data>
RouletteCompensationProvider::Data::FromJson(const std::string& text) {
    return CompensationPayload::Read<Data>(text, "A roulette compensation");
}

// The second argument is ignored, since reading changes nothing here. With three milestones
// configured, the indexes 0 and 5 give only the reward of milestone 0.
RewardList RouletteCompensationProvider::GetRewards(const std::string& payload, bool) {
    const std::optional<Data> data = Data::FromJson(payload);
    RouletteComponent* event = RouletteComponent::Current();
    if (!data || !event) {
        return {};
    }
    return RouletteCompensationPayload::Milestones(event->GetAttemptsRewards(), data->AttemptsRewardsIndexes);
}

}
