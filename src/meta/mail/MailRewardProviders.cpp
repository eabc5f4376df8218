#include "meta/mail/MailRewardProviders.h"

#include "engine/reflect/Describe.h"
#include "engine/reflect/Serializer.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/rewards/generators/RewardChestConfig.h"
#include "meta/rewards/kinds/ChestReward.h"
#include "meta/rewards/kinds/ResourceReward.h"
#include "meta/rewards/resources/MetaResourcesConfig.h"
#include "meta/rewards/resources/ResourcesComponent.h"

#include <algorithm>
#include <charconv>

namespace game {

DESCRIBE(MailboxConfig::ItemWithAmount) {
    FIELD(Name);
    FIELD(Amount);
}

DESCRIBE(MailboxConfig::ItemsList) {
    FIELD(List);
}

DESCRIBE(MailboxConfig::RewardWithAmountProvider, MailboxConfig::IRewardsProvider) {
    FIELD(Reward);
}

DESCRIBE(MailboxConfig::ResourcesProvider::Resource) {
    FIELD(Id);
    FIELD(Amount);
}

DESCRIBE(MailboxConfig::ResourcesProvider::Resources) {
    FIELD(List);
}

DESCRIBE(MailboxConfig::ResourcesProvider, MailboxConfig::IRewardsProvider) {}
DESCRIBE(MailboxConfig::HeroesProvider, MailboxConfig::IRewardsProvider) {}
DESCRIBE(MailboxConfig::EquipmentProvider, MailboxConfig::IRewardsProvider) {}
DESCRIBE(MailboxConfig::PetsProvider, MailboxConfig::IRewardsProvider) {}

DESCRIBE(MailboxConfig::ChestsProvider, MailboxConfig::IRewardsProvider) {
    FIELD(AvailableChests);
}

DESCRIBE(MailboxConfig::MiningProvider::MiningItem) {
    FIELD(Type);
    FIELD(Amount);
}

DESCRIBE(MailboxConfig::MiningProvider::MiningItemsList) {
    FIELD(List);
}

DESCRIBE(MailboxConfig::MiningProvider, MailboxConfig::IRewardsProvider) {}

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

std::optional<int> MailboxConfig::RewardWithAmountProvider::ParseAmount(const std::string& payload) {
    int amount = 0;
    const char* end = payload.data() + payload.size();
    const auto [stop, error] = std::from_chars(payload.data(), end, amount);
    if (error != std::errc() || stop != end || payload.empty()) {
        return std::nullopt;
    }
    return amount;
}

RewardList MailboxConfig::RewardWithAmountProvider::GetRewards(const std::string& payload, bool) {
    const std::optional<int> amount = ParseAmount(payload);
    if (!amount || !Reward) {
        return {};
    }
    return {Reward->WithAmount(*amount)};
}

bool MailboxConfig::RewardWithAmountProvider::ValidatePayload(const std::string& payload) const {
    const std::optional<int> amount = ParseAmount(payload);
    return amount && *amount > 0;
}

// Resources

RewardList MailboxConfig::ResourcesProvider::GetRewards(const std::string& payload, bool) {
    const auto resources = ReadPayload<Resources>(payload);
    if (!resources) {
        return {};
    }
    const Ref<PlayerProfile>& profile = IGetCurrentPlayer::Profile();
    const Ref<MetaResourcesConfig>& config = profile ? profile->Resources().Config() : nullptr;
    if (!config) {
        return {};
    }
    RewardList rewards;
    for (const Resource& entry : resources->List) {
        if (Ref<MetaResourceConfig> resource = config->GetResource(entry.Id)) {
            rewards.push_back(New<ResourceReward>(resource, static_cast<float>(entry.Amount)));
        }
    }
    return rewards;
}

bool MailboxConfig::ResourcesProvider::ValidatePayload(const std::string& payload) const {
    const auto resources = ReadPayload<Resources>(payload);
    if (!resources || resources->List.empty()) {
        return false;
    }
    return std::ranges::all_of(resources->List,
                               [](const Resource& entry) { return !entry.Id.empty() && entry.Amount > 0; });
}

// Named items

RewardList NamedItemsMailProvider::GetRewards(const std::string& payload, bool) {
    const auto items = ReadPayload<MailboxConfig::ItemsList>(payload);
    if (!items) {
        return {};
    }
    RewardList rewards;
    for (MailboxConfig::ItemWithAmount item : items->List) {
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
    const auto items = ReadPayload<MailboxConfig::ItemsList>(payload);
    if (!items || items->List.empty()) {
        return false;
    }
    // TODO(heroes): also check the names against the heroes, equipment and pets configurations once they load.
    return std::ranges::all_of(
        items->List, [](const MailboxConfig::ItemWithAmount& item) { return !item.Name.empty() && item.Amount >= 1; });
}

Ref<IReward> MailboxConfig::HeroesProvider::MakeReward(const MailboxConfig::ItemWithAmount&) {
    // TODO(heroes): a HeroReward of the hero of that asset name, once heroes exist.
    return nullptr;
}

Ref<IReward> MailboxConfig::EquipmentProvider::MakeReward(const MailboxConfig::ItemWithAmount&) {
    // TODO(heroes): an EquipmentItemReward of the item of that asset name, once equipment exists.
    return nullptr;
}

Ref<IReward> MailboxConfig::PetsProvider::MakeReward(const MailboxConfig::ItemWithAmount&) {
    // TODO(heroes): a PetReward of the pet of that asset name, once pets exist.
    return nullptr;
}

// Chests

RewardList MailboxConfig::ChestsProvider::GetRewards(const std::string& payload, bool consume) {
    if (!AvailableChests) {
        return {};
    }
    return NamedItemsMailProvider::GetRewards(payload, consume);
}

bool MailboxConfig::ChestsProvider::ValidatePayload(const std::string& payload) const {
    if (!NamedItemsMailProvider::ValidatePayload(payload)) {
        return false;
    }
    if (!AvailableChests) {
        return true;
    }
    const auto items = ReadPayload<MailboxConfig::ItemsList>(payload);
    return std::ranges::all_of(items->List, [this](const MailboxConfig::ItemWithAmount& item) {
        return std::ranges::any_of(
            *AvailableChests, [&item](const Ref<Asset>& chest) { return chest && chest->AssetName() == item.Name; });
    });
}

Ref<IReward> MailboxConfig::ChestsProvider::MakeReward(const MailboxConfig::ItemWithAmount& item) {
    for (const Ref<RewardChestConfig>& chest : *AvailableChests) {
        if (chest && chest->AssetName() == item.Name) {
            return New<ChestReward>(chest, item.Amount);
        }
    }
    return nullptr;
}

// Mining tools

RewardList MailboxConfig::MiningProvider::GetRewards(const std::string& payload, bool) {
    const auto items = ReadPayload<MiningItemsList>(payload);
    if (!items) {
        return {};
    }
    // TODO(mining): a MiningToolReward of each defined tool type, once mining tools exist.
    return {};
}

bool MailboxConfig::MiningProvider::ValidatePayload(const std::string& payload) const {
    const auto items = ReadPayload<MiningItemsList>(payload);
    if (!items || items->List.empty()) {
        return false;
    }
    return std::ranges::all_of(items->List,
                               [](const MiningItem& item) { return IsDefinedType(item.Type) && item.Amount > 0; });
}

}
