/*
 * Describes the authored fields of the special packs and holds the little behaviour that the
 * configurations have themselves. The activate actions write to or remove from the current
 * player's preferences. A purchase that finished without the popup is passed to that player's
 * special packs by its payload, and the rewards that come back are shown. The item and pet kinds
 * build one pack id for each item or pet.
 */
#include "meta/special_packs/SpecialPackOfferConfig.h"

#include "engine/object/Error.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "meta/menu/UI.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/PrefsComponent.h"
#include "meta/quests/IQuestCondition.h"
#include "meta/rewards/ReceivedRewards.h"
#include "meta/special_packs/SpecialPacksComponent.h"
#include "presentation/localisation/TextTables.h"

namespace game {

DESCRIBE(SpecialPackOfferConfig::IActivateAction) {}

DESCRIBE(SpecialPackOfferConfig::SetPrefsInt, SpecialPackOfferConfig::IActivateAction) {
    FIELD(Key);
    FIELD(Value);
}

DESCRIBE(SpecialPackOfferConfig::RemovePrefsInt, SpecialPackOfferConfig::IActivateAction) {
    FIELD(Key);
}

DESCRIBE(SpecialPackOfferConfig, ConfigAssetWithInApp) {
    FIELD(PriceTier);
    FIELD(DiscountValue);
    FIELD(Caption);
    FIELD(Description);
    FIELD(Condition).Optional();
    FIELD(DurationInHours);
    FIELD(IsOneTimeOffer);
    FIELD(IntervalInHours);
    FIELD(ActivateAction).Optional();
    FIELD(Rewards);
}

DESCRIBE(SpecialPackGeneralOfferConfig, SpecialPackOfferConfig) {
    FIELD(MainIcon).Optional();
}

DESCRIBE(SpecialPackItemOfferConfig, SpecialPackOfferConfig) {
    FIELD(ItemRarity);
    FIELD(ItemAmount);
    FIELD(Equipped);
}

DESCRIBE(SpecialPackPetOfferConfig, SpecialPackOfferConfig) {
    FIELD(PetRarity);
    FIELD(PetAmount);
}

// Without a current player the action does nothing.
void SpecialPackOfferConfig::SetPrefsInt::Activate() {
    const Ref<PlayerProfile>& profile = IGetCurrentPlayer::Profile();
    if (profile) {
        profile->Prefs().SetInt(Key, Value);
    }
}

void SpecialPackOfferConfig::RemovePrefsInt::Activate() {
    const Ref<PlayerProfile>& profile = IGetCurrentPlayer::Profile();
    if (profile) {
        profile->Prefs().RemoveInt(Key);
    }
}

void SpecialPackOfferConfig::CompleteUnhandledPurchase(const Purchaser::Purchase& purchase) {
    const Ref<PlayerProfile>& profile = IGetCurrentPlayer::Profile();
    if (!profile) {
        return;
    }
    // The payload is the pack id that SpecialPackOfferProvider::GetInAppPayload returns, so it
    // tells apart the generated packs that share this one configuration.
    const Ref<ReceivedRewards> received = profile->SpecialPacks().CompleteUnhandledPurchase(purchase.Payload);
    // Null means that nothing was granted, so no rewards window opens.
    if (received) {
        UI::ShowRewards(received.Get());
    }
}

void SpecialPackOfferConfig::CheckContent() const {
    if (PriceTier == 0) {
        Throw("A special pack needs a price tier");
    }
    // The duration is in whole hours, so 1 is the shortest run; 0 would make the pack end in the
    // second it starts.
    if (DurationInHours < 1) {
        Throw("A special pack needs to run for at least an hour");
    }
    TextTables::RequireKey(Caption);
    TextTables::RequireKey(Description);
}

// Asset name and item id are joined without a separator: "Pack" and "Sword" give "PackSword".
// Saved records and locks use this id, so renaming either asset makes SpecialPacksComponent drop
// them on load.
std::string SpecialPackItemOfferConfig::GetId(const std::string& itemId) const {
    return std::string(AssetName()) + itemId;
}

std::string SpecialPackPetOfferConfig::GetId(const std::string& petId) const {
    return std::string(AssetName()) + petId;
}

}
