/*
 * Turns the payload string of a mail reward into rewards, one provider for each kind of payload.
 * GetRewards is lenient: an unreadable payload gives an empty list, an unknown entry is left out,
 * and named items and mining tools raise an amount below 1 to 1. ValidatePayload is strict and
 * refuses the whole payload for one bad entry. Heroes, equipment, pets and chests share
 * NamedItemsMailProvider, which reads the list and leaves the lookup and the making of each reward
 * to its subclasses.
 */
#include "meta/mail/MailRewardProviders.h"

#include "engine/reflect/Describe.h"
#include "engine/reflect/Serializer.h"
#include "meta/heroes/EquipmentItemConfig.h"
#include "meta/heroes/EquipmentsConfig.h"
#include "meta/heroes/HeroConfig.h"
#include "meta/heroes/PetConfig.h"
#include "meta/profile/Game.h"
#include "meta/profile/GameConfig.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/rewards/cosmetic/MiningToolReward.h"
#include "meta/rewards/generators/RewardChestConfig.h"
#include "meta/rewards/kinds/ChestReward.h"
#include "meta/rewards/kinds/EquipmentItemRewards.h"
#include "meta/rewards/kinds/HeroRewards.h"
#include "meta/rewards/kinds/PetRewards.h"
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
        // An empty array passes and gives a record with no entries; GetRewards then yields
        // nothing, while ValidatePayload refuses it by its own test.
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

/// The first of the list with that asset name, exactly; none when there is none.
template <class Config>
Ref<Config> FindByName(const std::vector<Ref<Config>>& list, const std::string& name) {
    for (const Ref<Config>& each : list) {
        if (each && each->AssetName() == name) {
            return each;
        }
    }
    return nullptr;
}

// Points at the Ref inside the game configuration instead of copying it; null while that
// configuration or its equipment is not loaded, so callers test the pointer before they
// dereference it.
const Ref<EquipmentsConfig>* LoadedEquipment() {
    const Ref<GameConfig>& game = Game::Config();
    return game && game->Equipments ? &game->Equipments : nullptr;
}

const Ref<PetsConfig>* LoadedPets() {
    const Ref<GameConfig>& game = Game::Config();
    return game && game->Pets ? &game->Pets : nullptr;
}

}

// An amount of one reward

std::optional<int> MailboxConfig::RewardWithAmountProvider::ParseAmount(const std::string& payload) {
    int amount = 0;
    const char* end = payload.data() + payload.size();
    const auto [stop, error] = std::from_chars(payload.data(), end, amount);
    // The whole text must be one number: "100" gives 100, while "100x" stops before the end and is
    // refused, as are " 100", an empty text and a value too large for int. "-5" does parse.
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
    // Parsing alone lets "0" and "-5" through, so the sign is tested here.
    return amount && *amount > 0;
}

// Resources

RewardList MailboxConfig::ResourcesProvider::GetRewards(const std::string& payload, bool) {
    const auto resources = ReadPayload<Resources>(payload);
    if (!resources) {
        return {};
    }
    const Ref<PlayerProfile>& profile = IGetCurrentPlayer::Profile();
    // The resource configuration is reached through the current player, so without a profile
    // nothing is granted. The conditional yields a temporary Ref, which the const reference keeps
    // alive until the function ends.
    const Ref<MetaResourcesConfig>& config = profile ? profile->Resources().Config() : nullptr;
    if (!config) {
        return {};
    }
    RewardList rewards;
    for (const Resource& entry : resources->List) {
        // An id the configuration does not have is skipped, and the other entries still count.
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
    // Only the shape is checked: the id must not be empty, but whether such a resource exists is
    // not asked.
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
    // Each entry is copied because its amount is changed: 0, -3 or a missing amount becomes 1,
    // which gives MakeReward the minimum it is promised.
    for (MailboxConfig::ItemWithAmount item : items->List) {
        item.Amount = std::max(item.Amount, 1);
        if (Ref<IReward> reward = MakeReward(item)) {
            rewards.push_back(reward);
        }
    }
    return rewards;
}

std::string NamedItemsMailProvider::GetPayloadTemplate() const {
    // The raw strings close around the name, so "PetName" gives
    // {"List":[{"Name":"PetName","Amount":1}]}.
    return R"({"List":[{"Name":")" + TemplateName() + R"(","Amount":1}]})";
}

bool NamedItemsMailProvider::ValidatePayload(const std::string& payload) const {
    const auto items = ReadPayload<MailboxConfig::ItemsList>(payload);
    if (!items || items->List.empty()) {
        return false;
    }
    // Asked once, before the names, because IsKnown dereferences its configuration without a test.
    // While the configuration is not loaded, a name only has to be non-empty.
    const bool checkNames = CanCheckNames();
    return std::ranges::all_of(items->List, [this, checkNames](const MailboxConfig::ItemWithAmount& item) {
        // The order matters: IsKnown is reached only when checkNames is true. An amount of 0 is
        // refused here, although GetRewards would raise it to 1.
        return !item.Name.empty() && item.Amount >= 1 && (!checkNames || IsKnown(item.Name));
    });
}

// Heroes

bool MailboxConfig::HeroesProvider::CanCheckNames() const {
    return static_cast<bool>(HeroConfig::Config());
}

bool MailboxConfig::HeroesProvider::IsKnown(const std::string& name) const {
    // Relies on CanCheckNames having found the configuration; called without that, it would
    // dereference null.
    return static_cast<bool>(FindByName(HeroConfig::Config()->Heroes, name));
}

Ref<IReward> MailboxConfig::HeroesProvider::MakeReward(const MailboxConfig::ItemWithAmount& item) {
    const Ref<HeroesConfig> heroes = HeroConfig::Config();
    // Unlike IsKnown, this is also reached while the configuration is not loaded, so it tests for
    // that itself and gives no reward.
    const Ref<HeroConfig> hero = heroes ? FindByName(heroes->Heroes, item.Name) : nullptr;
    return hero ? New<HeroReward>(hero, item.Amount) : nullptr;
}

// Equipment

bool MailboxConfig::EquipmentProvider::CanCheckNames() const {
    return LoadedEquipment() != nullptr;
}

bool MailboxConfig::EquipmentProvider::IsKnown(const std::string& name) const {
    return static_cast<bool>(FindByName((*LoadedEquipment())->AllItems(), name));
}

Ref<IReward> MailboxConfig::EquipmentProvider::MakeReward(const MailboxConfig::ItemWithAmount& item) {
    const Ref<EquipmentsConfig>* equipment = LoadedEquipment();
    const Ref<EquipmentItemConfig> found = equipment ? FindByName((*equipment)->AllItems(), item.Name) : nullptr;
    return found ? New<EquipmentItemReward>(found, item.Amount) : nullptr;
}

// Pets

bool MailboxConfig::PetsProvider::CanCheckNames() const {
    return LoadedPets() != nullptr;
}

bool MailboxConfig::PetsProvider::IsKnown(const std::string& name) const {
    return static_cast<bool>(FindByName((*LoadedPets())->Pets, name));
}

Ref<IReward> MailboxConfig::PetsProvider::MakeReward(const MailboxConfig::ItemWithAmount& item) {
    const Ref<PetsConfig>* pets = LoadedPets();
    const Ref<PetConfig> pet = pets ? FindByName((*pets)->Pets, item.Name) : nullptr;
    return pet ? New<PetReward>(pet, item.Amount) : nullptr;
}

// Chests

RewardList MailboxConfig::ChestsProvider::GetRewards(const std::string& payload, bool consume) {
    // MakeReward dereferences AvailableChests untested and relies on this return. Unset and empty
    // both grant nothing, but differ in validation: with an unset list names go unchecked, with an
    // empty one each name is refused.
    if (!AvailableChests) {
        return {};
    }
    return NamedItemsMailProvider::GetRewards(payload, consume);
}

bool MailboxConfig::ChestsProvider::IsKnown(const std::string& name) const {
    return static_cast<bool>(FindByName(*AvailableChests, name));
}

Ref<IReward> MailboxConfig::ChestsProvider::MakeReward(const MailboxConfig::ItemWithAmount& item) {
    const Ref<RewardChestConfig> chest = FindByName(*AvailableChests, item.Name);
    return chest ? New<ChestReward>(chest, item.Amount) : nullptr;
}

// Mining tools

RewardList MailboxConfig::MiningProvider::GetRewards(const std::string& payload, bool) {
    const auto items = ReadPayload<MiningItemsList>(payload);
    if (!items) {
        return {};
    }
    RewardList rewards;
    for (const MiningItem& item : items->List) {
        // Tested before the cast below, so ToolType gets only 0, 1 or 2. With types 0 and 7 in the
        // list, the entry of type 7 is dropped and the other still granted.
        if (!IsDefinedType(item.Type)) {
            continue;
        }
        Ref<MiningToolReward> tools = New<MiningToolReward>();
        tools->ToolType = static_cast<MiningToolType>(item.Type);
        tools->SetAmount(std::max(item.Amount, 1));
        rewards.push_back(tools);
    }
    return rewards;
}

bool MailboxConfig::MiningProvider::ValidatePayload(const std::string& payload) const {
    const auto items = ReadPayload<MiningItemsList>(payload);
    if (!items || items->List.empty()) {
        return false;
    }
    // One undefined type or an amount below 1 refuses the whole payload, where GetRewards would
    // drop the entry or raise the amount.
    return std::ranges::all_of(items->List,
                               [](const MiningItem& item) { return IsDefinedType(item.Type) && item.Amount > 0; });
}

}
