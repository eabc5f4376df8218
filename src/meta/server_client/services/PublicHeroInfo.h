#pragma once

#include "battle/units/unit/HeroStatsFromMeta.h"
#include "engine/object/Event.h"

#include <string>
#include <string_view>
#include <vector>

namespace game {

class EquipmentItem;
enum class EquipmentClass;
class HeroItem;
class Hero;
class HeroView;
class HeroWeaponsHolder;
class PetItem;

/// A player's published hero: which hero, its rank and evolve level, the levels of the equipment classes and its base
/// stats. Every hero of a PvP or clan-war battle is set up from one. One record stands for one player and is shared.
class PublicHeroInfo final : public HeroStatsFromMetaBase {
public:
    std::string PlayfabId;
    std::string Id;  ///< The hero configuration's name.
    int Rank = 0;
    int Evolve = -1;
    std::vector<int> Levels;                ///< By equipment class; empty until the owner's copy arrives.
    std::vector<Ref<EquipmentItem>> Equip;  ///< The worn items.
    Ref<PetItem> Pet;                       ///< The selected pet, or none.

    /// Server time after which the hero may be asked for again.
    int SyncTimestamp = 0;
    /// Raised whenever a server copy of the hero arrived; views add and remove their own handlers.
    Event<const Ref<PublicHeroInfo>&> OnUpdateCompleted;

    /// Takes the server's copy, all but the owner's id.
    void Sync(const PublicHeroInfo* data);
    /// Sets the battle hero up from this record; false when the record has no levels yet.
    bool ApplyToHero(Hero& hero, bool applyTraits, bool applyEvolve, bool applyPets);
    /// Dresses a hero view, and the views of its weapons, in the hero's equipment; either may be none.
    void InitView(Handle<HeroView> view, Handle<HeroWeaponsHolder> heroWeaponsHolder, int maxWeaponsCount,
                  bool allEquiped);

    /// Null when the text is no hero, so that one bad text never gets further.
    static Ref<PublicHeroInfo> Parse(std::string_view text);

private:
    void InitStats(Hero& hero, bool applyEvolve) const;
    void ApplyEquipment(Hero& hero, const HeroItem* heroItem, bool applyTraits);
    /// The level of that equipment class, 0 beyond the published levels.
    int ClassLevel(EquipmentClass equipmentClass) const;
    /// The hero of Id at Rank, or the first hero when the configuration lacks it; none without heroes.
    Ref<HeroItem> MakeHeroItem() const;
};

}
