#include "meta/server_client/services/PublicHeroInfo.h"

#include "battle/runtime/hero/Hero.h"
#include "battle/runtime/hero/HeroWeaponsHolder.h"
#include "battle/units/unit/HeroView.h"
#include "engine/object/Log.h"
#include "engine/reflect/Describe.h"
#include "engine/reflect/Serializer.h"
#include "meta/heroes/EquipmentItem.h"
#include "meta/heroes/EquipmentItemExtensions.h"
#include "meta/heroes/HeroConfig.h"
#include "meta/heroes/HeroItem.h"
#include "meta/pets/PetItem.h"

#include <algorithm>

namespace game {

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
    Pet = data->Pet;
}

bool PublicHeroInfo::ApplyToHero(Hero& hero, bool applyTraits, bool applyEvolve, bool applyPets) {
    if (Levels.empty()) {
        Log::Error("Invalid hero info for battle");
        return false;
    }
    Attack = std::max(Attack, 1.0f);
    Health = std::max(Health, 1.0f);
    // TODO(feature): with applyEvolve, the evolve component adds its bonuses for Evolve to a copy of the stats.
    hero.Init(*this, nullptr);
    InitView(hero.Transform ? Cast<HeroView>(hero.Transform->View) : nullptr, {}, 2, false);
    // TODO(feature): each equipped item applies itself at the level of its class, the DuplicateIfOne item twice,
    // then the pet (with applyPets) and the hero item of Id at Rank.
    return true;
}

void PublicHeroInfo::InitView(Handle<HeroView> view, Handle<HeroWeaponsHolder> heroWeaponsHolder, int maxWeaponsCount,
                              bool allEquiped) {
    const Ref<HeroesConfig> heroes = HeroConfig::Config();
    const Ref<HeroConfig> config = heroes ? heroes->GetHeroOrFirst(Id) : nullptr;
    const Ref<HeroItem> hero = config ? HeroItem::Make(config) : nullptr;
    if (hero) {
        hero->Rank = Rank;
    }
    EquipmentItemExtensions::ApplyTo(Equip, hero.Get(), view.Get(), heroWeaponsHolder.Get(), maxWeaponsCount,
                                     allEquiped);
}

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
