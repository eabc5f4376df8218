/*
 * Turns a published hero record into a battle hero or a dressed view, and reads and merges such
 * records. ApplyToHero leads the battle path: it checks the levels, then sets stats, view,
 * equipment and pet in turn, and gives the pet's unit to the hero item last. The equipment classes
 * take their strength from Levels, so a record must have received them through Sync or Parse
 * before a battle. InitView does not need them and also works alone.
 */
#include "meta/server_client/services/PublicHeroInfo.h"

#include "battle/runtime/hero/Hero.h"
#include "battle/runtime/hero/HeroWeaponsHolder.h"
#include "battle/units/unit/HeroView.h"
#include "engine/object/Log.h"
#include "engine/reflect/Describe.h"
#include "engine/reflect/Serializer.h"
#include "meta/evolve/EvolveComponent.h"
#include "meta/heroes/EquipmentItem.h"
#include "meta/heroes/EquipmentItemConfig.h"
#include "meta/heroes/EquipmentItemExtensions.h"
#include "meta/heroes/EquipmentsConfig.h"
#include "meta/heroes/HeroConfig.h"
#include "meta/heroes/HeroItem.h"
#include "meta/pets/PetItem.h"
#include "meta/profile/Game.h"
#include "meta/profile/GameConfig.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"

#include <algorithm>

namespace game {

// SyncTimestamp and the update event are left out: they belong to this device, and a parsed hero
// starts with a stamp of 0.
DESCRIBE(PublicHeroInfo) {
    FIELD(Health);
    FIELD(Defence);
    FIELD(Attack);
    FIELD(PlayfabId);
    FIELD(Id);
    FIELD(Rank);
    FIELD(Evolve);
    FIELD(Levels);
    FIELD(Equip).Optional();
    FIELD(Pet).Optional();
}

void PublicHeroInfo::Sync(const PublicHeroInfo* data) {
    if (!data) {
        return;
    }
    // A copy without levels leaves the known ones in place, so a record that was ready for battle
    // stays so. The other values are taken as they come.
    if (!data->Levels.empty()) {
        Levels = data->Levels;
    }
    Id = data->Id;
    Health = data->Health;
    Defence = data->Defence;
    Attack = data->Attack;
    Rank = data->Rank;
    Evolve = data->Evolve;
    Equip = data->Equip;
    // A pet without a name is how a hero without a pet is written.
    Pet = data->Pet && !data->Pet->Name.empty() ? data->Pet : Ref<PetItem>{};
}

bool PublicHeroInfo::ApplyToHero(Hero& hero, bool applyTraits, bool applyEvolve, bool applyPets) {
    // Tested before the hero is touched, so a refusal leaves it unchanged.
    if (Levels.empty()) {
        Log::Error("Invalid hero info for battle");
        return false;
    }
    // Attack and health are raised to at least 1 in the record itself, so a published health of 0
    // enters the battle as 1. InitStats reads them next, so this has to come first.
    Attack = std::max(Attack, 1.0f);
    Health = std::max(Health, 1.0f);
    InitStats(hero, applyEvolve);
    // A hero without a transform gives a null view here.
    InitView(hero.Transform ? Cast<HeroView>(hero.Transform->View) : nullptr, {}, 2, false);
    const Ref<HeroItem> heroItem = MakeHeroItem();
    ApplyEquipment(hero, heroItem.Get(), applyTraits);
    const bool hasPet = Pet && !Pet->Name.empty();
    // Without a pet, or with pets turned off, the unit is null and the hero item is applied
    // without one.
    const Ref<Unit> petUnit = applyPets && hasPet ? Pet->ApplyToHero(hero) : nullptr;
    if (heroItem) {
        heroItem->ApplyToHero(hero, petUnit.Get());
    }
    return true;
}

/// With the evolve bonuses the viewing player's evolve track turns the owner's evolve level into percents; the record's
/// own stats stay as they were published.
void PublicHeroInfo::InitStats(Hero& hero, bool applyEvolve) const {
    const Ref<PlayerProfile> profile = IGetCurrentPlayer::Profile();
    // The record serves as the stats directly when no evolve bonuses are wanted or there is no
    // profile to compute them.
    if (!applyEvolve || !profile) {
        hero.Init(*this, nullptr);
        return;
    }
    const EvolveComponent& evolve = profile->Evolve();
    // The bonuses are added to a copy, because the record is shared and adding them in place would
    // pile them up with each battle.
    const Ref<HeroStatsFromMeta> stats = New<HeroStatsFromMeta>();
    stats->Health = Health;
    stats->Defence = Defence;
    stats->Attack = Attack;
    evolve.AddBonusesToStats(*stats, Evolve);
    const Ref<DamageAndDefenceBonusesFromMeta> bonuses = evolve.GetDamageAndDefenceBonuses(stats);
    // Without an evolve track there are no conditions for the bonuses to test in battle.
    hero.Init(*stats, evolve.Config() ? bonuses.Get() : nullptr);
    evolve.ApplyToHero(hero, Evolve);
}

/// Each worn item at the level of its class; a hero that wears nothing but the one item made to be worn alone gets it
/// twice.
void PublicHeroInfo::ApplyEquipment(Hero& hero, const HeroItem* heroItem, bool applyTraits) {
    const Ref<EquipmentsConfig> catalogue = Game::Config() ? Game::Config()->Equipments : nullptr;
    if (!catalogue) {
        return;
    }
    int applied = 0;
    Ref<EquipmentItem> last;
    for (const Ref<EquipmentItem>& item : Equip) {
        // Skips empty entries, items that are not worn and items the catalogue has no
        // configuration for; none of them counts towards the rule of the single item below.
        if (!item || !item->Equipped() || !item->Config(*catalogue)) {
            continue;
        }
        item->ApplyToHero(*catalogue, hero, heroItem, ClassLevel(item->Config()->Class), applyTraits);
        applied += 1;
        last = item;
    }
    // With that one item alone, applied is 1 and it is applied a second time; with any other worn
    // item beside it applied is 2 and each counts once. A catalogue that names no such item turns
    // the rule off.
    if (applied == 1 && catalogue->DuplicateIfOne && last->Config() == catalogue->DuplicateIfOne) {
        last->ApplyToHero(*catalogue, hero, heroItem, ClassLevel(last->Config()->Class), applyTraits);
    }
}

int PublicHeroInfo::ClassLevel(EquipmentClass equipmentClass) const {
    // The class value is the index into Levels: with three levels, classes 0 to 2 read theirs and
    // class 3 gets 0.
    const auto index = static_cast<size_t>(equipmentClass);
    return index < Levels.size() ? Levels[index] : 0;
}

// Builds a new item on each call, so changes made to it do not reach the record.
Ref<HeroItem> PublicHeroInfo::MakeHeroItem() const {
    const Ref<HeroesConfig> heroes = HeroConfig::Config();
    const Ref<HeroConfig> config = heroes ? heroes->GetHeroOrFirst(Id) : nullptr;
    const Ref<HeroItem> hero = config ? HeroItem::Make(config) : nullptr;
    if (hero) {
        hero->Rank = Rank;
    }
    return hero;
}

void PublicHeroInfo::InitView(Handle<HeroView> view, Handle<HeroWeaponsHolder> heroWeaponsHolder, int maxWeaponsCount,
                              bool allEquiped) {
    const Ref<HeroItem> hero = MakeHeroItem();
    EquipmentItemExtensions::ApplyTo(Equip, hero.Get(), view.Get(), heroWeaponsHolder.Get(), maxWeaponsCount,
                                     allEquiped);
}

// Text that is valid JSON but not an object gives null silently; a parse or read error gives null
// with a warning.
Ref<PublicHeroInfo> PublicHeroInfo::Parse(std::string_view text) {
    try {
        const Json json = Json::Parse(text);
        if (!json.IsObject()) {
            return {};
        }
        auto hero = New<PublicHeroInfo>();
        Serializer::Read(*hero, json);
        return hero;
    } catch (const std::exception& exception) {
        Log::Warning(std::string("[HeroRequests] A hero text does not read: ") + exception.what());
        return {};
    }
}

}
