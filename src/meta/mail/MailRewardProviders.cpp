#include "meta/mail/MailRewardProviders.h"

#include "engine/reflect/Describe.h"
#include "engine/reflect/Serializer.h"

#include <algorithm>
#include <charconv>

namespace game {

DESCRIBE(MailItemWithAmount) {
    FIELD(Name);
    FIELD(Amount);
}

DESCRIBE(MailItemsList) {
    FIELD(List);
}

DESCRIBE(RewardWithAmountProvider, MailboxConfig::IRewardsProvider) {
    FIELD(Reward);
}

DESCRIBE(ResourcesMailProvider::Resource) {
    FIELD(Id);
    FIELD(Amount);
}

DESCRIBE(ResourcesMailProvider::Resources) {
    FIELD(List);
}

DESCRIBE(ResourcesMailProvider, MailboxConfig::IRewardsProvider) {}
DESCRIBE(HeroesProvider, MailboxConfig::IRewardsProvider) {}
DESCRIBE(EquipmentProvider, MailboxConfig::IRewardsProvider) {}
DESCRIBE(PetsProvider, MailboxConfig::IRewardsProvider) {}

DESCRIBE(ChestsProvider, MailboxConfig::IRewardsProvider) {
    FIELD(AvailableChests);
}

DESCRIBE(MiningProvider::MiningItem) {
    FIELD(Type);
    FIELD(Amount);
}

DESCRIBE(MiningProvider::MiningItemsList) {
    FIELD(List);
}

DESCRIBE(MiningProvider, MailboxConfig::IRewardsProvider) {}

namespace {

/// The payload read as the record; none when it is no JSON of that record or its list is missing.
template <class Record>
std::optional<Record> ReadPayload(const std::string& payload) {
    try {
        const engine::Json json = engine::Json::Parse(payload);
        if (!json.IsObject() || !json["List"].IsArray()) {
            return std::nullopt;
        }
        Record record;
        engine::Serializer::Read(record, json);
        return record;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}

// An amount of one reward

std::optional<int> RewardWithAmountProvider::ParseAmount(const std::string& payload) {
    int amount = 0;
    const char* end = payload.data() + payload.size();
    const auto [stop, error] = std::from_chars(payload.data(), end, amount);
    if (error != std::errc() || stop != end || payload.empty()) {
        return std::nullopt;
    }
    return amount;
}

RewardList RewardWithAmountProvider::GetRewards(const std::string& payload, bool) {
    const std::optional<int> amount = ParseAmount(payload);
    if (!amount || !Reward) {
        return {};
    }
    return {Reward->WithAmount(*amount)};
}

bool RewardWithAmountProvider::ValidatePayload(const std::string& payload) const {
    const std::optional<int> amount = ParseAmount(payload);
    return amount && *amount > 0;
}

// Resources

RewardList ResourcesMailProvider::GetRewards(const std::string& payload, bool) {
    const auto resources = ReadPayload<Resources>(payload);
    if (!resources) {
        return {};
    }
    // TODO(feature): a ResourceReward of each known meta resource of the current profile, once resource rewards exist.
    return {};
}

bool ResourcesMailProvider::ValidatePayload(const std::string& payload) const {
    const auto resources = ReadPayload<Resources>(payload);
    if (!resources || resources->List.empty()) {
        return false;
    }
    return std::ranges::all_of(resources->List,
                               [](const Resource& entry) { return !entry.Id.empty() && entry.Amount > 0; });
}

// Named items

RewardList NamedItemsMailProvider::GetRewards(const std::string& payload, bool) {
    const auto items = ReadPayload<MailItemsList>(payload);
    if (!items) {
        return {};
    }
    RewardList rewards;
    for (MailItemWithAmount item : items->List) {
        item.Amount = std::max(item.Amount, 1);
        if (Ref<IReward> reward = MakeReward(item)) {
            rewards.push_back(reward);
        }
    }
    return rewards;
}

std::string NamedItemsMailProvider::GetPayloadTemplate() const {
    return R"({"List":[{"Name":")" + TemplateName() + R"(","Amount":1}]})";
}

bool NamedItemsMailProvider::ValidatePayload(const std::string& payload) const {
    const auto items = ReadPayload<MailItemsList>(payload);
    if (!items || items->List.empty()) {
        return false;
    }
    // TODO(feature): also check the names against the heroes, equipment and pets configurations once they load.
    return std::ranges::all_of(items->List,
                               [](const MailItemWithAmount& item) { return !item.Name.empty() && item.Amount >= 1; });
}

Ref<IReward> HeroesProvider::MakeReward(const MailItemWithAmount&) {
    // TODO(feature): a HeroReward of the hero of that asset name, once heroes exist.
    return nullptr;
}

Ref<IReward> EquipmentProvider::MakeReward(const MailItemWithAmount&) {
    // TODO(feature): an EquipmentItemReward of the item of that asset name, once equipment exists.
    return nullptr;
}

Ref<IReward> PetsProvider::MakeReward(const MailItemWithAmount&) {
    // TODO(feature): a PetReward of the pet of that asset name, once pets exist.
    return nullptr;
}

// Chests

RewardList ChestsProvider::GetRewards(const std::string& payload, bool consume) {
    if (!AvailableChests) {
        return {};
    }
    return NamedItemsMailProvider::GetRewards(payload, consume);
}

bool ChestsProvider::ValidatePayload(const std::string& payload) const {
    if (!NamedItemsMailProvider::ValidatePayload(payload)) {
        return false;
    }
    if (!AvailableChests) {
        return true;
    }
    const auto items = ReadPayload<MailItemsList>(payload);
    return std::ranges::all_of(items->List, [this](const MailItemWithAmount& item) {
        return std::ranges::any_of(
            *AvailableChests, [&item](const Ref<Asset>& chest) { return chest && chest->AssetName() == item.Name; });
    });
}

Ref<IReward> ChestsProvider::MakeReward(const MailItemWithAmount&) {
    // TODO(feature): a ChestReward of the chest of that asset name, once chest rewards exist.
    return nullptr;
}

// Mining tools

RewardList MiningProvider::GetRewards(const std::string& payload, bool) {
    const auto items = ReadPayload<MiningItemsList>(payload);
    if (!items) {
        return {};
    }
    // TODO(feature): a MiningToolReward of each defined tool type, once mining tools exist.
    return {};
}

bool MiningProvider::ValidatePayload(const std::string& payload) const {
    const auto items = ReadPayload<MiningItemsList>(payload);
    if (!items || items->List.empty()) {
        return false;
    }
    return std::ranges::all_of(items->List,
                               [](const MiningItem& item) { return IsDefinedType(item.Type) && item.Amount > 0; });
}

}
