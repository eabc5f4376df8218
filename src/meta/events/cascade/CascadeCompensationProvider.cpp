/*
 * Turns a mail payload of stage indexes into rewards and text at the moment it is asked. The
 * payload names no reward, so what is paid follows the current player's configuration at that
 * time. Both calls go through ReadData and then VariantOf, and when either gives nothing the
 * result is empty.
 */
#include "meta/events/cascade/CascadeCompensationProvider.h"

#include "engine/reflect/Describe.h"
#include "meta/events/CompensationPayload.h"
#include "meta/events/cascade/CascadeComponent.h"
#include "presentation/localisation/LocalizationExtensions.h"

#include <optional>

namespace game {

// These names are the keys of the payload stored in a mail, so after renaming one, mails written
// earlier would no longer match.
DESCRIBE(CascadeCompensationProvider::Data) {
    FIELD(Type);
    FIELD(Free);
    FIELD(Paid);
}

DESCRIBE(CascadeCompensationProvider, MailboxConfig::IRewardsProvider) {}

namespace {

std::optional<CascadeCompensationProvider::Data> ReadData(const std::string& payload) {
    return CompensationPayload::Read(payload, "A cascade compensation", &CascadeCompensationProvider::Data::FromJson);
}

/// The variant the payload names in the current player's configuration; none when it is gone.
Ref<CascadeTypeConfig> VariantOf(const CascadeCompensationProvider::Data& data) {
    const CascadeComponent* event = CascadeComponent::Current();
    const Ref<CascadeConfig> config = event ? event->Config() : nullptr;
    // With three variants only types 0 to 2 pass. The negative check must precede the cast below,
    // which would turn -1 into a huge index.
    if (!config || data.Type < 0 || data.Type >= static_cast<int>(config->Variants.size())) {
        return nullptr;
    }
    return config->Variants[static_cast<size_t>(data.Type)];
}

}

std::string CascadeCompensationProvider::Data::ToJsonFrom(std::int32_t type, const std::vector<std::int32_t>& free,
                                                          const std::vector<std::int32_t>& paid) {
    Data data;
    data.Type = type;
    data.Free = free;
    data.Paid = paid;
    return CompensationPayload::Write(data);
}

CascadeCompensationProvider::Data CascadeCompensationProvider::Data::FromJson(const std::string& text) {
    return CompensationPayload::Parse<Data>(text);
}

RewardList CascadeCompensationProvider::GetRewards(const std::string& payload, bool) {
    const std::optional<Data> data = ReadData(payload);
    const Ref<CascadeTypeConfig> variant = data ? VariantOf(*data) : nullptr;
    if (!variant) {
        return {};
    }
    RewardList rewards;
    for (const std::int32_t index : data->Free) {
        // A stage that is gone or has no free reward is skipped without dropping the rest: for [1,
        // 4] on a ladder cut to three stages, only stage 1 can pay.
        if (const CascadeTypeConfig::StageData* stage = variant->StageAt(index); stage && stage->FreeReward) {
            rewards.push_back(stage->FreeReward);
        }
    }
    for (const std::int32_t index : data->Paid) {
        if (const CascadeTypeConfig::StageData* stage = variant->StageAt(index); stage && stage->PaidReward) {
            rewards.push_back(stage->PaidReward);
        }
    }
    return rewards;
}

std::string CascadeCompensationProvider::GetText(const std::string& mailText, const std::string& payload) const {
    const std::optional<Data> data = ReadData(payload);
    const Ref<CascadeTypeConfig> variant = data ? VariantOf(*data) : nullptr;
    if (!variant) {
        return {};
    }
    return Localized(mailText, Localized(variant->Title));
}

}
