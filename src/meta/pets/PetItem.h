#pragma once

#include "meta/heroes/Trait.h"
#include "meta/menu/IIconUIData.h"
#include "meta/profile/ProfileObjectWithConfig.h"

#include <cstdint>
#include <set>
#include <string>

namespace game {

class Hero;
class PetConfig;
class Unit;

/// A pet that the player owns: its kind by name, the nick the player gave it, its level and the copies not yet
/// spent. Held by shared ownership while the collection grows.
class PetItem final : public IIconUIData,
                      public ITraitsList,
                      public ITagList,
                      public ProfileObjectWithConfig<PetConfig> {
public:
    std::string Nick;  ///< Empty: the kind's caption is shown.
    int32_t Level = 1;
    int32_t Copy = 0;

    PetItem() = default;
    PetItem(Ref<PetConfig> config, int32_t copy);

    /// The kind of Name; an unknown name stays, standing in as the first pet.
    Ref<PetConfig> GetConfig() const;
    /// The nick, or the kind's caption when there is none.
    std::string DisplayName() const;

    Ref<Sprite> IconUI() const override;
    Ref<Sprite> IconBackUI() const override;
    game::Rarity RarityUI() const override;
    std::string CaptionUI() const override;
    std::string DescriptionUI() const override;
    std::string AmountUI() const override;
    std::vector<Trait> GetTraits() const override;
    std::vector<std::string> GetTags() const override;

    /// Spawns the pet beside the hero in a real battle and lets its traits act; none behind the main menu.
    Ref<Unit> ApplyToHero(Hero& hero) const;
};

}
