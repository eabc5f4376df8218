#pragma once

#include "battle/runtime/core/Rarity.h"
#include "meta/payments/ConfigAssetWithInApp.h"
#include "meta/rewards/IReward.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

class IQuestCondition;

/// One real-money pack that a special-packs category can run: its price tier, discount, texts, how long it runs and
/// when it may run again, and what it grants. Its product id is its asset name. The plain kind yields no pack; the
/// three kinds below do.
class SpecialPackOfferConfig : public ConfigAssetWithInApp {
public:
    /// Run once when the pack starts.
    class IActivateAction : public virtual Object {
    public:
        virtual void Activate() = 0;
    };

    /// Sets a profile integer preference.
    class SetPrefsInt final : public IActivateAction {
    public:
        std::string Key;
        int32_t Value = 0;

        void Activate() override;
    };

    /// Removes a profile integer preference.
    class RemovePrefsInt final : public IActivateAction {
    public:
        std::string Key;

        void Activate() override;
    };

    int32_t PriceTier = 0;
    int32_t DiscountValue = 0;
    std::string Caption;
    std::string Description;
    Ref<IQuestCondition> Condition;  ///< None: met.
    int32_t DurationInHours = 0;
    bool IsOneTimeOffer = false;
    int32_t IntervalInHours = 0;  ///< Counted from the start; 0: no wait once the category let it go.
    Ref<IActivateAction> ActivateAction;
    std::vector<Ref<IReward>> Rewards;

    /// Grants a purchase that finished without the popup, through the current player's special packs.
    void CompleteUnhandledPurchase(const Purchaser::Purchase& purchase) override;
    void CheckContent() const;
};

/// A pack of its own rewards, with an icon of its own or that of its first reward.
class SpecialPackGeneralOfferConfig final : public SpecialPackOfferConfig {
public:
    Ref<Sprite> MainIcon;  ///< Optional.
};

/// One pack for every equipment item of a rarity: copies of that item first, then the pack's own rewards.
class SpecialPackItemOfferConfig final : public SpecialPackOfferConfig {
public:
    game::Rarity ItemRarity = game::Rarity::Common;
    int32_t ItemAmount = 0;
    bool Equipped = false;  ///< The owned item must also be worn.

    /// The pack id of the generated pack of that item.
    std::string GetId(const std::string& itemId) const;
};

/// One pack for every pet of a rarity: copies of that pet first, then the pack's own rewards.
class SpecialPackPetOfferConfig final : public SpecialPackOfferConfig {
public:
    game::Rarity PetRarity = game::Rarity::Common;
    int32_t PetAmount = 0;

    /// The pack id of the generated pack of that pet.
    std::string GetId(const std::string& petId) const;
};

}
