#include "meta/events/cascade/CascadeCompensationProvider.h"

#include "engine/format/Format.h"
#include "engine/object/Log.h"
#include "engine/reflect/Describe.h"
#include "engine/reflect/Serializer.h"
#include "meta/events/cascade/CascadeComponent.h"
#include "presentation/localisation/LocalizationExtensions.h"

#include <optional>

namespace game {

DESCRIBE(CascadeCompensationProvider::Data) {
    FIELD(Type);
    FIELD(Free);
    FIELD(Paid);
}

DESCRIBE(CascadeCompensationProvider, MailboxConfig::IRewardsProvider) {}

namespace {

std::optional<CascadeCompensationProvider::Data> ReadData(const std::string& payload) {
    try {
        return CascadeCompensationProvider::Data::FromJson(payload);
    } catch (const std::exception& error) {
        Log::Error(engine::Format("A cascade compensation that does not read: {0}", error.what()));
        return std::nullopt;
    }
}

/// The variant the payload names in the current player's configuration; none when it is gone.
Ref<CascadeTypeConfig> VariantOf(const CascadeCompensationProvider::Data& data) {
    const CascadeComponent* event = CascadeComponent::Current();
    const Ref<CascadeConfig> config = event ? event->Config() : nullptr;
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
    return engine::Serializer::Write(data).Dump();
}

CascadeCompensationProvider::Data CascadeCompensationProvider::Data::FromJson(const std::string& text) {
    Data data;
    engine::Serializer::Read(data, Json::Parse(text));
    return data;
}

RewardList CascadeCompensationProvider::GetRewards(const std::string& payload, bool) {
    const std::optional<Data> data = ReadData(payload);
    const Ref<CascadeTypeConfig> variant = data ? VariantOf(*data) : nullptr;
    if (!variant) {
        return {};
    }
    RewardList rewards;
    for (const std::int32_t index : data->Free) {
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
