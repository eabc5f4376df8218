/*
 * Lets shop items be paid for with the copy counters of owned equipment, pets and heroes.
 * CopyPriceBase settles the payment: Consume compares PlayerAmount with Value and then calls
 * TakeCopies, and the subclasses answer both by going from the priced config to the owned entry
 * and its Copy counter. Caption, icon and rarity come from that same config. Two prices store no
 * config but work it out at each call, one from the player's items and one from the hero tables,
 * so their answers can change between calls. Without a current profile the amount held is 0.
 */
#include "meta/shop/CopyPrices.h"

#include "core/extensions/StringExtensions.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "meta/heroes/EquipComponent.h"
#include "meta/heroes/EquipmentItem.h"
#include "meta/heroes/EquipmentItemConfig.h"
#include "meta/heroes/EquipmentsConfig.h"
#include "meta/heroes/HeroItem.h"
#include "meta/heroes/HeroesComponent.h"
#include "meta/heroes/PetConfig.h"
#include "meta/pets/PetsComponent.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/rewards/kinds/ConfigFace.h"
#include "meta/rewards/kinds/RewardVisuals.h"
#include "meta/shop/WalletPrices.h"

namespace game {

// Content spells this field "Amount". In the class that name belongs to the method returning it,
// so the member is called Value.
DESCRIBE(CopyPriceBase, IPrice, IShopItemPrice) {
    FIELD_AS("Amount", Value);
}

DESCRIBE(EquipItemPriceBase, CopyPriceBase) {}

DESCRIBE(EquipItemPrice, EquipItemPriceBase) {
    FIELD(Config);
}

DESCRIBE(EquipItemMaxRankExchangePrice, EquipItemPriceBase) {
    FIELD(Rarity);
}

DESCRIBE(PetCopyPrice, CopyPriceBase) {
    FIELD(Config);
}

DESCRIBE(HeroCopyPriceBase, CopyPriceBase) {}

DESCRIBE(HeroCopyPrice, HeroCopyPriceBase) {
    FIELD(Config);
}

DESCRIBE(HeroBySeasonCopyPrice, HeroCopyPriceBase) {
    FIELD(Rarity);
    FIELD(Season);
}

using ConfigFace::IconOf;
using ConfigFace::RarityOf;
using ConfigFace::TextOf;

namespace {

/// The current player's pet of that kind; none without a profile or the pet.
Ref<PetItem> OwnedPet(const Ref<PetConfig>& config) {
    const Ref<PlayerProfile>& profile = IGetCurrentPlayer::Profile();
    if (!profile || !config) {
        return nullptr;
    }
    // Find takes the config by reference, so the null test above has to come first.
    return profile->Pets().Find(*config);
}

/// The current player's first equipment item of that configuration; none without a profile, the item or a catalogue.
Ref<EquipmentItem> OwnedEquipment(const Ref<EquipmentItemConfig>& config) {
    const Ref<PlayerProfile>& profile = IGetCurrentPlayer::Profile();
    if (!profile || !config) {
        return nullptr;
    }
    return profile->Equip().GetEquipment(config.Get());
}

/// The current player's first hero of that configuration; none without a profile or the hero.
Ref<HeroItem> OwnedHero(const Ref<HeroConfig>& config) {
    const Ref<PlayerProfile>& profile = IGetCurrentPlayer::Profile();
    if (!profile || !config) {
        return nullptr;
    }
    return profile->Heroes().GetItem(config.Get());
}

/// Takes copies from an owned entry; refused when there is none or it holds too few.
template <class Item>
bool TakeFrom(const Ref<Item>& item, int32_t count) {
    // An exact match is enough: 5 copies pay a count of 5 and leave 0, while a count of 6 is
    // refused and leaves all 5.
    if (!item || item->Copy < count) {
        return false;
    }
    item->Copy -= count;
    return true;
}

}

std::string CopyPriceBase::AmountUI() const {
    return StringExtensions::ToCurrenyString(Value);
}

std::string CopyPriceBase::AmountText() const {
    return HeldOfNeededText(PlayerAmount(), Value);
}

bool CopyPriceBase::CanBuy() const {
    return PlayerAmount() >= Value;
}

// The source plays no part in a payment by copies. The test here and the one in TakeFrom both run
// before the counter is touched, so a false result means nothing was spent.
bool CopyPriceBase::Consume(const std::string&) {
    if (PlayerAmount() < Value) {
        return false;
    }
    return TakeCopies(Value);
}

// A completion, when given, is called exactly once before this returns: with Resource after the
// copies are gone, with None when nothing was taken.
void CopyPriceBase::Consume(const std::string& source, Completion completion) {
    if (PlayerAmount() < Value) {
        if (completion) {
            completion(game::PriceConsumeType::None);
        }
        return;
    }
    // TakeCopies can still refuse after the amount test, as with a Value of 0 and no owned entry,
    // so the result decides what is reported.
    const bool paid = Consume(source);
    if (completion) {
        completion(paid ? game::PriceConsumeType::Resource : game::PriceConsumeType::None);
    }
}

std::string CopyPriceBase::PlayerAmountString() const {
    return StringExtensions::ToCurrenyString(PlayerAmount());
}

std::string EquipItemPriceBase::Caption() const {
    return TextOf(GetConfig(), &EquipmentItemConfig::Caption);
}

std::string EquipItemPriceBase::Description() const {
    return TextOf(GetConfig(), &EquipmentItemConfig::GetDescription);
}

Ref<Sprite> EquipItemPriceBase::Icon() const {
    return IconOf(GetConfig());
}

// Goes through the virtual RarityUI, so the background follows whichever config the subclass names
// at this moment.
Ref<Sprite> EquipItemPriceBase::IconBack() const {
    return RewardVisuals::RarityBackground(RarityUI());
}

game::Rarity EquipItemPriceBase::RarityUI() const {
    return RarityOf(GetConfig());
}

// An item the player does not own counts as 0 copies, the same as an owned one whose counter is
// empty.
int32_t EquipItemPriceBase::PlayerAmount() const {
    const Ref<EquipmentItem> item = OwnedEquipment(GetConfig());
    return item ? item->Copy : 0;
}

bool EquipItemPriceBase::TakeCopies(int32_t count) {
    return TakeFrom(OwnedEquipment(GetConfig()), count);
}

// Clones the price, unlike the Copy field of an owned item, which is a counter. The clone has its
// own Value, so SetAmount on it leaves this price alone.
Ref<IPriceWithAmount> EquipItemPrice::Copy() const {
    return New<EquipItemPrice>(*this);
}

// Runs through the player's items at each call, and one purchase calls it several times. A payment
// can change the next answer: with qualifying items at 7 and 5 copies, paying 4 leaves 3 and 5, so
// the second item is priced from then on.
Ref<EquipmentItemConfig> EquipItemMaxRankExchangePrice::GetConfig() const {
    // Only an item at the top rank of this rarity qualifies. Without one there is nothing to exchange, so the price
    // names no item and stays unpayable rather than spending copies of whatever the player owns first.
    const Ref<PlayerProfile>& profile = IGetCurrentPlayer::Profile();
    const Ref<EquipmentsConfig> catalogue = profile ? profile->Equip().Config() : nullptr;
    if (!catalogue) {
        return nullptr;
    }
    Ref<EquipmentItemConfig> best;
    // Starting below zero lets a qualifying item with 0 copies be chosen. The price then has a
    // caption and an icon although nothing can be spent yet.
    int32_t bestCopies = -1;
    for (const Ref<EquipmentItem>& item : profile->Equip().Items()) {
        const Ref<EquipmentItemConfig>& config = item->Config(*catalogue);
        const bool qualifies = config && config->Rarity == Rarity && item->Rank >= catalogue->RankMax;
        // The strict comparison keeps the earlier item on a tie: with 3, 7 and 7 copies the second
        // one wins.
        if (qualifies && item->Copy > bestCopies) {
            best = config;
            bestCopies = item->Copy;
        }
    }
    return best;
}

// The clone keeps the rarity and not the item found, so it makes its own choice when asked.
Ref<IPriceWithAmount> EquipItemMaxRankExchangePrice::Copy() const {
    return New<EquipItemMaxRankExchangePrice>(*this);
}

std::string PetCopyPrice::Caption() const {
    return TextOf(Config, &PetConfig::Caption);
}

std::string PetCopyPrice::Description() const {
    return TextOf(Config, &PetConfig::Description);
}

Ref<Sprite> PetCopyPrice::Icon() const {
    return IconOf(Config);
}

Ref<Sprite> PetCopyPrice::IconBack() const {
    return RewardVisuals::RarityBackground(RarityUI());
}

game::Rarity PetCopyPrice::RarityUI() const {
    return RarityOf(Config);
}

int32_t PetCopyPrice::PlayerAmount() const {
    const Ref<PetItem> pet = OwnedPet(Config);
    return pet ? pet->Copy : 0;
}

// Looks the pet up again instead of reusing what PlayerAmount found; TakeFrom repeats the test on
// the entry it is about to change.
bool PetCopyPrice::TakeCopies(int32_t count) {
    return TakeFrom(OwnedPet(Config), count);
}

Ref<IPriceWithAmount> PetCopyPrice::Copy() const {
    return New<PetCopyPrice>(*this);
}

std::string HeroCopyPriceBase::Caption() const {
    return TextOf(Hero(), &HeroConfig::Caption);
}

std::string HeroCopyPriceBase::Description() const {
    return TextOf(Hero(), &HeroConfig::Description);
}

Ref<Sprite> HeroCopyPriceBase::Icon() const {
    return IconOf(Hero());
}

Ref<Sprite> HeroCopyPriceBase::IconBack() const {
    return RewardVisuals::RarityBackground(RarityUI());
}

game::Rarity HeroCopyPriceBase::RarityUI() const {
    return RarityOf(Hero());
}

// Hero() is virtual, so a fixed hero and a seasonal one are counted the same way. A null hero
// gives 0.
int32_t HeroCopyPriceBase::PlayerAmount() const {
    const Ref<HeroItem> hero = OwnedHero(Hero());
    return hero ? hero->Copy : 0;
}

bool HeroCopyPriceBase::TakeCopies(int32_t count) {
    return TakeFrom(OwnedHero(Hero()), count);
}

Ref<IPriceWithAmount> HeroCopyPrice::Copy() const {
    return New<HeroCopyPrice>(*this);
}

// Rarity and Season together select the hero from the reward table. The result is not stored, so
// the display, the amount and the payment each ask the table again.
Ref<HeroConfig> HeroBySeasonCopyPrice::Hero() const {
    const Ref<HeroesConfig> heroes = HeroConfig::Config();
    // Either table may be absent. The null hero then makes OwnedHero return nothing, and
    // TakeCopies refuses.
    if (!heroes || !heroes->HeroRewardBySeason) {
        return nullptr;
    }
    return heroes->HeroRewardBySeason->GetHeroForSeason(Rarity, static_cast<int>(Season));
}

Ref<IPriceWithAmount> HeroBySeasonCopyPrice::Copy() const {
    return New<HeroBySeasonCopyPrice>(*this);
}

}
