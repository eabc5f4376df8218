/*
 * Turns pack configurations into the concrete packs that a category can run. The base class
 * answers from the configuration and converts its hours to seconds. The item and pet kinds put
 * copies of their own item or pet before the configured rewards, take their icon from it, and add
 * an ownership or selection test to the configured condition. One configuration can stand behind
 * many providers, which differ by PackId.
 */
#include "meta/special_packs/SpecialPackOfferProvider.h"

#include "engine/format/Format.h"
#include "engine/render/Sprite.h"
#include "meta/heroes/EquipComponent.h"
#include "meta/heroes/EquipmentItem.h"
#include "meta/heroes/EquipmentItemConfig.h"
#include "meta/heroes/PetConfig.h"
#include "meta/pets/PetItem.h"
#include "meta/pets/PetsComponent.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/quests/IQuestCondition.h"
#include "meta/rewards/kinds/EquipmentItemRewards.h"
#include "meta/rewards/kinds/PetRewards.h"
#include "presentation/localisation/LocalizationExtensions.h"

#include <algorithm>

namespace game {

namespace {

constexpr int32_t SecondsInHour = 3600;

}

SpecialPackOfferProvider::SpecialPackOfferProvider(Ref<SpecialPackOfferConfig> config, std::string packId)
    : Config(std::move(config)), PackId(std::move(packId)) {}

std::string SpecialPackOfferProvider::GetInAppPayload() const {
    return PackId;
}

// The base test ignores the profile; the parameter is there for the overrides, which look at the
// player's items and pets.
bool SpecialPackOfferProvider::CanActivate(PlayerProfile&) const {
    return QuestConditionChecker::IsMetSafe(Config->Condition.Get());
}

void SpecialPackOfferProvider::Activate() {
    if (Config->ActivateAction) {
        Config->ActivateAction->Activate();
    }
}

Ref<Sprite> SpecialPackOfferProvider::GetMainIcon() const {
    // The call is virtual, so a kind that overrides GetRewards but not this method would show the
    // icon of its own first reward.
    const std::vector<Ref<IReward>> rewards = GetRewards();
    if (rewards.empty() || !rewards.front()) {
        return nullptr;
    }
    return rewards.front()->Icon();
}

std::vector<Ref<IReward>> SpecialPackOfferProvider::GetRewards() const {
    return Config->Rewards;
}

int32_t SpecialPackOfferProvider::GetPriceTier() const {
    return Config->PriceTier;
}

std::string SpecialPackOfferProvider::GetDiscountText() const {
    return engine::Format("{0}%", Config->DiscountValue);
}

std::string SpecialPackOfferProvider::GetCaption() const {
    return Localized(Config->Caption);
}

std::string SpecialPackOfferProvider::GetDescription() const {
    return Localized(Config->Description);
}

// A pack of 24 hours gives 86400 seconds.
int32_t SpecialPackOfferProvider::GetDuration() const {
    return Config->DurationInHours * SecondsInHour;
}

bool SpecialPackOfferProvider::IsOneTimeOffer() const {
    return Config->IsOneTimeOffer;
}

int32_t SpecialPackOfferProvider::GetInterval() const {
    return Config->IntervalInHours * SecondsInHour;
}

// The configuration is copied rather than moved into the base, because the other argument reads
// its asset name and the order in which arguments are evaluated is not fixed.
SpecialPackGeneralOfferProvider::SpecialPackGeneralOfferProvider(Ref<SpecialPackGeneralOfferConfig> config)
    : SpecialPackOfferProvider(config, std::string(config->AssetName())) {}

Ref<Sprite> SpecialPackGeneralOfferProvider::GetMainIcon() const {
    // Config is held as the base type, so the general pack's own icon is reached through a cast;
    // without that icon the first reward's is used.
    const auto* general = dynamic_cast<const SpecialPackGeneralOfferConfig*>(Config.Get());
    if (general && general->MainIcon) {
        return general->MainIcon;
    }
    return SpecialPackOfferProvider::GetMainIcon();
}

// The base is initialised before Item, so the asset name is read while the parameter still holds
// the item. Moving the item earlier would leave nothing to build the pack id from.
SpecialPackItemOfferProvider::SpecialPackItemOfferProvider(Ref<SpecialPackItemOfferConfig> config,
                                                           Ref<EquipmentItemConfig> item)
    : SpecialPackOfferProvider(config, config->GetId(std::string(item->AssetName()))), Item(std::move(item)) {}

// The configured condition comes first; the owned items are searched only when it holds.
bool SpecialPackItemOfferProvider::CanActivate(PlayerProfile& profile) const {
    if (!SpecialPackOfferProvider::CanActivate(profile)) {
        return false;
    }
    const auto* config = dynamic_cast<const SpecialPackItemOfferConfig*>(Config.Get());
    const bool mustBeWorn = config && config->Equipped;
    const std::vector<Ref<EquipmentItem>>& owned = profile.Equip().Items();
    return std::ranges::any_of(owned, [this, mustBeWorn](const Ref<EquipmentItem>& item) {
        // One matching copy is enough. When the pack asks for a worn item, the same copy must both
        // match and be equipped.
        return item && item->Config() == Item && (!mustBeWorn || item->Equipped());
    });
}

Ref<Sprite> SpecialPackItemOfferProvider::GetMainIcon() const {
    return Item->Icon;
}

// Builds a new list on every call, with the item's copies first, and leaves the shared
// configuration's rewards unchanged.
std::vector<Ref<IReward>> SpecialPackItemOfferProvider::GetRewards() const {
    const auto* config = dynamic_cast<const SpecialPackItemOfferConfig*>(Config.Get());
    std::vector<Ref<IReward>> rewards{New<EquipmentItemReward>(Item, config ? config->ItemAmount : 0)};
    rewards.insert(rewards.end(), Config->Rewards.begin(), Config->Rewards.end());
    return rewards;
}

SpecialPackPetOfferProvider::SpecialPackPetOfferProvider(Ref<SpecialPackPetOfferConfig> config, Ref<PetConfig> pet)
    : SpecialPackOfferProvider(config, config->GetId(std::string(pet->AssetName()))), Pet(std::move(pet)) {}

bool SpecialPackPetOfferProvider::CanActivate(PlayerProfile& profile) const {
    if (!SpecialPackOfferProvider::CanActivate(profile)) {
        return false;
    }
    // Owning the pet is not enough: it must be the selected one, and with no pet selected the pack
    // is not offered.
    const Ref<PetItem> selected = profile.Pets().Selected();
    return selected && selected->GetConfig() == Pet;
}

Ref<Sprite> SpecialPackPetOfferProvider::GetMainIcon() const {
    return Pet->Icon;
}

// The pet's copies come first, followed by the configured rewards, in a list made anew for each
// call.
std::vector<Ref<IReward>> SpecialPackPetOfferProvider::GetRewards() const {
    const auto* config = dynamic_cast<const SpecialPackPetOfferConfig*>(Config.Get());
    std::vector<Ref<IReward>> rewards{New<PetReward>(Pet, config ? config->PetAmount : 0)};
    rewards.insert(rewards.end(), Config->Rewards.begin(), Config->Rewards.end());
    return rewards;
}

}
