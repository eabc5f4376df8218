#pragma once

#include "meta/rewards/IReward.h"
#include "meta/special_packs/SpecialPackOfferConfig.h"

#include <string>
#include <vector>

namespace game {

class EquipmentItemConfig;
class PetConfig;
class PlayerProfile;

/// One pack that a category can run: a pack configuration under the pack id that the category, the locks and the
/// purchase payload know it by.
class SpecialPackOfferProvider : public virtual Object {
public:
    SpecialPackOfferProvider(Ref<SpecialPackOfferConfig> config, std::string packId);

    Ref<SpecialPackOfferConfig> Config;
    std::string PackId;

    /// What the purchase facade carries back: the pack id.
    virtual std::string GetInAppPayload() const;
    /// The configuration's condition is met.
    virtual bool CanActivate(PlayerProfile& profile) const;
    /// Runs the configuration's activate action, when there is one.
    virtual void Activate();
    /// The icon of the first reward; none without rewards.
    virtual Ref<Sprite> GetMainIcon() const;
    virtual std::vector<Ref<IReward>> GetRewards() const;

    const Ref<SpecialPackOfferConfig>& GetInAppConfig() const { return Config; }
    int32_t GetPriceTier() const;
    /// "{0}%" of the discount.
    std::string GetDiscountText() const;
    std::string GetCaption() const;
    std::string GetDescription() const;
    /// Seconds.
    int32_t GetDuration() const;
    bool IsOneTimeOffer() const;
    /// Seconds from one start before the next may come.
    int32_t GetInterval() const;
};

/// A general pack: the configuration's own rewards, and its own icon when it has one.
class SpecialPackGeneralOfferProvider final : public SpecialPackOfferProvider {
public:
    explicit SpecialPackGeneralOfferProvider(Ref<SpecialPackGeneralOfferConfig> config);

    Ref<Sprite> GetMainIcon() const override;
};

/// The pack of one equipment item: offered while the player owns that item (and wears it, when the pack asks so).
class SpecialPackItemOfferProvider final : public SpecialPackOfferProvider {
public:
    SpecialPackItemOfferProvider(Ref<SpecialPackItemOfferConfig> config, Ref<EquipmentItemConfig> item);

    Ref<EquipmentItemConfig> Item;

    bool CanActivate(PlayerProfile& profile) const override;
    Ref<Sprite> GetMainIcon() const override;
    std::vector<Ref<IReward>> GetRewards() const override;
};

/// The pack of one pet: offered while that pet is the selected one.
class SpecialPackPetOfferProvider final : public SpecialPackOfferProvider {
public:
    SpecialPackPetOfferProvider(Ref<SpecialPackPetOfferConfig> config, Ref<PetConfig> pet);

    Ref<PetConfig> Pet;

    bool CanActivate(PlayerProfile& profile) const override;
    Ref<Sprite> GetMainIcon() const override;
    std::vector<Ref<IReward>> GetRewards() const override;
};

}
