/*
 * Packs the leftovers of an archer launch into a mail payload as four counts and unpacks them into
 * rewards. Gems come straight from the payload, while stage rewards are looked up through the
 * current player's ArcherComponent.
 */
#include "meta/events/archer/ArcherCompensationProvider.h"

#include "engine/reflect/Describe.h"
#include "meta/events/CompensationPayload.h"
#include "meta/events/archer/ArcherComponent.h"
#include "meta/rewards/kinds/GemsReward.h"

namespace game {

DESCRIBE(ArcherCompensationProvider::Data) {
    FIELD(Gems);
    FIELD(Stage);
    FIELD(Completed);
    FIELD(Collected);
}

DESCRIBE(ArcherCompensationProvider, MailboxConfig::IRewardsProvider) {}

std::string ArcherCompensationProvider::Data::ToJsonFrom(std::int32_t gems, std::int32_t stage, std::int32_t completed,
                                                         std::int32_t collected) {
    Data data;
    data.Gems = gems;
    data.Stage = stage;
    data.Completed = completed;
    data.Collected = collected;
    return CompensationPayload::Write(data);
}

ArcherCompensationProvider::Data ArcherCompensationProvider::Data::FromJson(const std::string& text) {
    return CompensationPayload::Parse<Data>(text);
}

// The unnamed flag is ignored, so the result is the same whether or not the mail is being
// consumed.
RewardList ArcherCompensationProvider::GetRewards(const std::string& payload, bool) {
    const std::optional<Data> read = CompensationPayload::Read(payload, "An archer compensation", &Data::FromJson);
    if (!read) {
        return {};
    }
    const Data& data = *read;
    RewardList rewards;
    if (data.Gems >= 1) {
        rewards.push_back(New<GemsReward>(data.Gems));
    }
    ArcherComponent* archer = ArcherComponent::Current();
    // Without a current player the gems are still returned; only the stage rewards drop out.
    if (data.Collected < data.Completed && archer) {
        const RewardList stage = archer->GetStageRewards(data.Stage);
        // Completed 3 and collected 1 add the entries at 1 and 2; empty entries are skipped.
        for (const Ref<IReward>& reward : ArcherComponent::GetRewardsToCollect(stage, data.Completed, data.Collected)) {
            if (reward) {
                rewards.push_back(reward);
            }
        }
    }
    return rewards;
}

}
