/*
 * Answers for one held item by combining its own rank, copies and skin with its cached
 * configuration. While no configuration is cached, the methods fall back to neutral results: no
 * icon, empty text, class and rarity None, no traits, and nothing applied to a hero. Traits, tags
 * and the number of parts needed also read the game's catalogue, which can be absent.
 */
#include "meta/heroes/EquipmentItem.h"

#include "engine/reflect/Describe.h"
#include "meta/heroes/EquipmentItemConfig.h"
#include "meta/heroes/EquipmentsConfig.h"
#include "meta/profile/Game.h"
#include "meta/profile/GameConfig.h"
#include "meta/rewards/kinds/RewardVisuals.h"

#include <algorithm>

namespace game {

// The configuration is not among the fields, so a freshly loaded item knows only its Name until
// Config(catalogue) looks it up.
DESCRIBE(EquipmentItem) {
    FIELD(Name);
    FIELD(Rank);
    FIELD(Copy);
    FIELD(Slot);
    FIELD(Skin);
    FIELD(Skins);
}

Ref<EquipmentItem> EquipmentItem::Make(const Ref<EquipmentItemConfig>& config) {
    Ref<EquipmentItem> item = New<EquipmentItem>();
    item->SetConfig(config);
    return item;
}

const Ref<EquipmentItemConfig>& EquipmentItem::Config(const EquipmentsConfig& catalogue) {
    if (IsResolved()) {
        return CachedConfig();
    }
    // The current names are tried before the renamed ones, so a rename entry cannot take over an
    // item whose name is still in the catalogue.
    const Ref<EquipmentItemConfig> named = FindByName(catalogue.AllItems());
    if (!named) {
        if (const Ref<EquipmentItemConfig> renamed = catalogue.FindRenamedItem(Name)) {
            SetConfig(renamed);
            return CachedConfig();
        }
    }
    return ResolveConfig(named, catalogue.FirstMeleeWeapon());
}

void EquipmentItem::ApplyToHero(const EquipmentsConfig& catalogue, Hero& hero, const HeroItem* heroItem, int32_t level,
                                bool applyTraits) const {
    if (Config()) {
        Config()->ApplyToHero(catalogue, hero, heroItem, Rank, level, Skin, applyTraits);
    }
}

// With a rarity value of 3, a built item of rank 12 gives 312, while the same item as parts gives
// 299 - 100000 = -99701. Ranks must stay below 100 for rarity to outweigh them.
int32_t EquipmentItem::GetSortingOrder() const {
    const int32_t rarity = Config() ? static_cast<int32_t>(Config()->Rarity) : 0;
    const int32_t order = Rank + 100 * rarity;
    return Rank == -1 ? order - 100000 : order;
}

namespace {

/// The game's catalogue; none before the game configuration has one.
const EquipmentsConfig* Catalogue() {
    const Ref<GameConfig>& config = Game::Config();
    return config ? config->Equipments.Get() : nullptr;
}

}

EquipmentClass EquipmentItem::Class() const {
    return Config() ? Config()->Class : EquipmentClass::None;
}

Ref<Sprite> EquipmentItem::IconUI() const {
    if (!Config()) {
        return nullptr;
    }
    if (Config()->Skins.empty()) {
        return Config()->Icon;
    }
    // The empty list was handled above, because clamping needs an upper bound of at least 0. An
    // index past the end shows the last skin.
    const int32_t last = static_cast<int32_t>(Config()->Skins.size()) - 1;
    const Ref<Sprite>& icon = Config()->Skins[std::clamp(Skin, 0, last)].Icon;
    return icon ? icon : Config()->Icon;
}

Ref<Sprite> EquipmentItem::IconBackUI() const {
    return RewardVisuals::RarityBackground(RarityUI());
}

game::Rarity EquipmentItem::RarityUI() const {
    return Config() ? Config()->Rarity : game::Rarity::None;
}

std::string EquipmentItem::CaptionUI() const {
    return Config() ? Config()->Caption() : std::string();
}

std::string EquipmentItem::DescriptionUI() const {
    return Config() ? Config()->GetDescription() : std::string();
}

std::string EquipmentItem::AmountUI() const {
    return Rank == -1 ? std::string() : std::to_string(Copy);
}

// The mirror of AmountUI: Copy counts as parts only while Rank is -1, and a built item answers -1
// here.
int EquipmentItem::PartsCount() const {
    return Rank == -1 ? Copy : -1;
}

// A built item answers -1, as in PartsCount; parts answer 0 while there is no catalogue to ask.
int EquipmentItem::RequiredParts() const {
    const EquipmentsConfig* catalogue = Catalogue();
    if (Rank != -1) {
        return -1;
    }
    return catalogue ? catalogue->PartsForUnlock : 0;
}

std::vector<Trait> EquipmentItem::GetTraits() const {
    const EquipmentsConfig* catalogue = Catalogue();
    if (!Config() || !catalogue) {
        return {};
    }
    return Config()->GetTraits(*catalogue, Rank);
}

std::vector<std::string> EquipmentItem::GetTags() const {
    const EquipmentsConfig* catalogue = Catalogue();
    if (!Config() || !catalogue) {
        return {};
    }
    return Config()->GetTags(*catalogue, Rank);
}

std::vector<Handle<HeroWear>> EquipmentItem::GetWears() const {
    return Config() ? Config()->Wear : std::vector<Handle<HeroWear>>{};
}

}
