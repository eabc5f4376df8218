#include "meta/server_client/services/PublicHeroInfo.h"

#include "battle/runtime/hero/Hero.h"
#include "engine/object/Log.h"
#include "engine/reflect/Describe.h"
#include "engine/reflect/Serializer.h"
#include "meta/heroes/EquipmentItem.h"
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
    InitView({}, {}, 2, false);
    // TODO(feature): each equipped item applies itself at the level of its class, the DuplicateIfOne item twice,
    // then the pet (with applyPets) and the hero item of Id at Rank.
    return true;
}

void PublicHeroInfo::InitView(Handle<HeroView> view, Handle<Transform> heroWeaponsHolder, int maxWeaponsCount,
                              bool allEquiped) {
    // TODO(feature): EquipmentItemExtensions::ApplyTo dresses the view, with the equipment of the heroes feature.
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
